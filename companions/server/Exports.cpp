// What COM and regsvr32 call.
#include "companions/server/Classes.h"
#include "companions/server/Results.h"
#include "framework/Resources.h"

#include <olectl.h>

using namespace practice;

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object)
{
    return Guard([&] {
        Out(object) = nullptr;
        for (const Class& served : Classes()) {
            if (served.id == classId)
                return Make<ClassFactory>(served.make)->QueryInterface(id, object);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    });
}

STDAPI DllCanUnloadNow()
{
    return liveObjects == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    return Guard([] {
        char path[MAX_PATH]{};
        const DWORD length = GetModuleFileNameA(ThisModule(), path, MAX_PATH);
        if (length == 0 || length == MAX_PATH)
            throw Error("Der Pfad der Übungskomponenten ist zu lang.", SELFREG_E_CLASS);
        RegisterClasses(path);
    });
}

STDAPI DllUnregisterServer()
{
    return Guard(UnregisterClasses);
}
