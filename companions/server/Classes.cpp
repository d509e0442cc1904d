#include "companions/server/Classes.h"

#include "companions/banks/Directory.h"
#include "companions/contacts/Banking.h"
#include "companions/contacts/ContactList.h"
#include "companions/contacts/Customer.h"
#include "companions/security/Media.h"
#include "companions/segments/SegmentObjects.h"
#include "companions/segments/Syntax.h"
#include "framework/ComError.h"
#include "framework/Guid.h"
#include "framework/Registry.h"

namespace practice {

namespace {

ComPtr<IUnknown> MakeEmptySegments()
{
    return AsUnknown(MakeSegmentsObject(Segments()));
}

ComPtr<IUnknown> MakeEmptySegment()
{
    return AsUnknown(MakeSegmentObject(Segment("", 0)));
}

constexpr Class kClasses[] = {
    {clsid::kBanking, "Qor Banking", MakeBanking, progid::kBanking, progid::kBankingAnyVersion},
    {clsid::kCustomer, "Qor Kontaktdaten", MakeFreeCustomer, progid::kCustomer},
    {clsid::kSegments, "Qor Segmente", MakeEmptySegments, progid::kSegments},
    {clsid::kSegment, "Qor Segment", MakeEmptySegment, progid::kSegment},
    {clsid::kSyntax, "Qor Syntax", MakeSyntax, progid::kSyntax},
    {clsid::kBankDirectory, "Qor Bankverzeichnis", MakeBankDirectory},
    {clsid::kContactList, "Qor Kontaktliste", MakeContactList},
    {clsid::kSecurityKeyFile, "Qor Schlüsseldatei", MakeKeyFile, progid::kSecurityKeyFile},
    {clsid::kSecurityDdvCard, "Qor DDV-Chipkarte", MakeDdvCard, progid::kSecurityDdvCard},
    {clsid::kSecurityRdhCard, "Qor RDH-Chipkarte", MakeRdhCard, progid::kSecurityRdhCard},
    {clsid::kSecurityPinTan, "Qor PIN/TAN", MakePinTanMedium, progid::kSecurityPinTan},
    {clsid::kCardTerminalManager, "Qor Kartenleser", MakeCardTerminalManager, progid::kCardTerminalManager},
};

std::string ClassKey(const Class& served)
{
    return R"(CLSID\)" + GuidToText(served.id);
}

std::string MachineKey(const std::string& key)
{
    return R"(Software\Classes\)" + key;
}

void Write(const std::string& key, const std::string& text, const char* name = nullptr)
{
    WriteRegistryText(HKEY_LOCAL_MACHINE, MachineKey(key), name, text);
}

void Delete(const std::string& key)
{
    const DWORD status = SHDeleteKeyA(HKEY_LOCAL_MACHINE, MachineKey(key).c_str());
    if (status != ERROR_FILE_NOT_FOUND)
        ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

void RegisterProgId(const Class& served, const char* progId, const std::string& role)
{
    if (!progId)
        return;
    Write(ClassKey(served) + '\\' + role, progId);
    Write(progId, served.description);
    Write(progId + std::string(R"(\CLSID)"), GuidToText(served.id));
}

} // namespace

std::span<const Class> Classes() noexcept
{
    return kClasses;
}

void RegisterClasses(const std::string& modulePath)
{
    for (const Class& served : kClasses) {
        const std::string server = ClassKey(served) + R"(\InprocServer32)";
        Write(ClassKey(served), served.description);
        Write(server, modulePath);
        Write(server, "Apartment", "ThreadingModel");
        RegisterProgId(served, served.progId, "ProgID");
        RegisterProgId(served, served.versionIndependentProgId, "VersionIndependentProgID");
    }
}

void UnregisterClasses()
{
    for (const Class& served : kClasses) {
        Delete(ClassKey(served));
        for (const char* progId : {served.progId, served.versionIndependentProgId}) {
            if (progId)
                Delete(progId);
        }
    }
}

} // namespace practice
