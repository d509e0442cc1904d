#pragma once

#include "contactsheet/EditContactSheet.h"
#include "res/ids/ContactSheet.h"
#include "tests/harness/Harness.h"

using StartOn = CEditContactSheet::StartOn;
using Properties = decltype(Recorder::properties);

[[nodiscard]] inline User OpenSheet(const qor::Customer& contact, StartOn start = StartOn::Contact)
{
    return User([=] { CEditContactSheet(contact, nullptr, start).DoModal(); });
}

/// A fake key-file contact with its medium, and whatever properties a test wants to be different.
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
                                    {"CommunicationsService", "2"},
                                    {"CommunicationsAddress", "hbci.bank.example"},
                                    {"CommunicationsAddressSuffix", "3000"}});
        contact->medium = medium->Wrapped();
    }

    [[nodiscard]] User Open(StartOn start = StartOn::Contact) const
    {
        return OpenSheet(contact->Wrapped(), start);
    }

    ComPtr<FakeContact> contact = Make<FakeContact>();
    ComPtr<FakeMedium> medium = Make<FakeMedium>();
};
