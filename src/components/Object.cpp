#include "components/Object.h"

#include "framework/Text.h"

namespace qor {

CLSID ClassOf(const std::string& progId)
{
    CLSID classId{};
    const std::wstring name = ToWide(progId);
    ThrowIfFailed(name.starts_with(L'{') ? CLSIDFromString(name.c_str(), &classId)
                                         : CLSIDFromProgID(name.c_str(), &classId));
    return classId;
}

bool IsRegistered(const std::string& progId)
{
    return IgnoreComErrors([&] { (void)ClassOf(progId); });
}

Unknown CreateUnknown(REFCLSID classId, DWORD context)
{
    Unknown object;
    const HRESULT created =
        CoCreateInstance(classId, nullptr, context, IID_IUnknown, reinterpret_cast<void**>(object.put()));
    if (created == E_NOINTERFACE)
        return {};
    ThrowIfFailed(created);

    // A server in a process of its own may have to be started before it shows its interfaces.
    if (context & (CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER))
        ThrowIfFailed(OleRun(object.get()));
    return object;
}

} // namespace qor
