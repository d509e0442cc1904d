#pragma once

#include "companions/server/Classes.h"
#include "components/Banking.h"
#include "contactsheet/EditContactSheet.h"
#include "res/ids/ContactSheet.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

#include <deque>

using StartOn = CEditContactSheet::StartOn;
using Properties = decltype(Recorder::properties);

[[nodiscard]] inline User OpenSheet(const qor::Customer& contact, StartOn start = StartOn::Contact)
{
    return User([=] { CEditContactSheet(contact, nullptr, start).DoModal(); });
}

/// A practice contact as the banking component has stored it.
[[nodiscard]] inline qor::Customer StoredContact(std::string_view name)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    return contacts.GetItem(contacts.IndexOfName(name));
}

/// A fake key-file contact with its medium and parameter data, and whatever properties a test wants to be
/// different.
struct SheetRun {
    explicit SheetRun(const Properties& differences = {})
    {
        contact->properties = differences;
        contact->properties.insert({{"Contact", "Hausbank"},
                                    {"HBCIVersion", "300"},
                                    {"BankCode", "12345678"},
                                    {"UserID", "anna"},
                                    {"CustomerID", "4711"},
                                    {"SecurityMediaType", "0"},
                                    {"SecurityMediaID", R"(C:\anna.rdh)"},
                                    {"SecurityProgID", progid::kSecurityKeyFile},
                                    {"CommunicationsService", "2"},
                                    {"CommunicationsAddress", "hbci.bank.example"},
                                    {"CommunicationsAddressSuffix", "3000"}});
        contact->medium = medium->Wrapped();
        contact->upd = upd->Wrapped();
        contact->bpd = bpd->Wrapped();
    }

    [[nodiscard]] User Open(StartOn start = StartOn::Contact) const
    {
        return OpenSheet(contact->Wrapped(), start);
    }

    ComPtr<FakeContact> contact = Make<FakeContact>();
    ComPtr<FakeMedium> medium = Make<FakeMedium>();
    ComPtr<FakeUpd> upd = Make<FakeUpd>();
    ComPtr<FakeBpd> bpd = Make<FakeBpd>();
};

/// While it lives, the components that are made are the practice ones linked into the test, whose calls
/// `practice::beforeEveryCall` can make fail. Objects made before keep to the installed components.
class LinkedInPractice : NonCopyable {
public:
    LinkedInPractice()
    {
        for (const practice::Class& served : practice::Classes())
            classes_.emplace_back(served.id, served.make);
    }

    ~LinkedInPractice() { practice::beforeEveryCall = nullptr; }

private:
    std::deque<ReplacedClass> classes_;
};
