#include "online/Synchronise.h"

#include "accounts/AccountFields.h"
#include "applet/CPlApplet.h"
#include "res/ids/Accounts.h"
#include "res/ids/Online.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"

#include <cpl.h>

namespace {

using testing::EndsWith;
using testing::StartsWith;

User Start(const qor::Contact& contact)
{
    return User([contact] { Synchronise(contact, nullptr); });
}

/// As a home-banking program starts the applet.
LONG_PTR StartApplet(const std::string& parameters)
{
    return CPlApplet(nullptr, CPL_STARTWPARMSA, 0, reinterpret_cast<LPARAM>(parameters.c_str()));
}

/// As another program finds them.
std::vector<std::string> StoredAccountNumbers()
{
    const qor::Segments accounts = qor::CreateBankingObject().GetContacts().GetItem(0).GetUpd().GetAccounts();
    std::vector<std::string> numbers;
    numbers.reserve(accounts.GetCount());
    for (int index = 0; index < accounts.GetCount(); ++index)
        numbers.push_back(hiupd::kAccountNumber.Read(accounts.GetItem(index)));
    return numbers;
}

TEST(PracticeSynchronisation, SwitchesANewContactToTwoStepAndRefreshesItsSepaData)
{
    const qor::Contact contact = NewPinTanContact(kTwoStepBank);
    User user = Start(contact);
    EnterPin(user);
    EXPECT_EQ(user.Text(IDC_ONLINE_CONTACT), "anna");
    const std::vector<std::string> log = CloseOnlineWindow(user);
    user.IsDone();

    EXPECT_THAT(log,
                ElementsAre(kWarningLine + "Der Kontakt wurde auf ein Zwei-Schritt-TAN Verfahren umgestellt.",
                            "SEPA Kontoinformationen werden aktualisiert..."));
    EXPECT_THAT(contact.GetProperty(prop::kITANVerfahren), HasSubstr("900"));
    EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));
    EXPECT_EQ(StoredAccountNumbers().size(), 2U);
}

TEST(PracticeSynchronisation, GivesUpAfterOneWrongPin)
{
    const qor::Contact contact = SynchronisedPinTanContact(kTwoStepBank);
    User user = Start(contact);
    EnterPin(user, "54321");
    EXPECT_THAT(CloseOnlineWindow(user), ElementsAre(AllOf(StartsWith(kErrorLine), EndsWith("(9942)")),
                                                     "Die Synchronisation wurde abgebrochen"));
    EXPECT_EQ(contact.GetProperty(prop::kCustomerSystemID), "");
}

TEST(PracticeSynchronisation, GetsAKeyFileThroughWithTheOlderHkvvb)
{
    User user = Start(NewKeyFileContact());
    EnterPin(user);
    EXPECT_THAT(CloseOnlineWindow(user), ElementsAre(EndsWith("(9120)"), StartsWith("Erneuter Versuch"),
                                                     EndsWith("erfolgreich abgeschlossen.")));
    EXPECT_EQ(StoredAccountNumbers().size(), 1U);
}

TEST(PracticeSynchronisation, FetchesTheAccountsOfADdvCardInAPlainDialog)
{
    User user = Start(NewCardContact(PracticeCard::Ddv));
    EnterPin(user);
    EXPECT_THAT(CloseOnlineWindow(user), IsEmpty());
    EXPECT_EQ(StoredAccountNumbers().size(), 1U);
}

TEST(PracticeSynchronisation, OffersToEnterAccountsByHandUntilTheUserCancels)
{
    const qor::Contact contact = NewPinTanContact(kClassicBank);
    User user = Start(contact);
    EnterPin(user);
    CloseOnlineWindow(user);

    user.Answer(IDS_OFFER_MANUAL_ACCOUNT, IDYES, MB_YESNO | MB_ICONQUESTION);
    for (const char* number : {"4711", "4712"}) {
        user.Type(IDC_ACCOUNT_NUMBER, number);
        user.Click(IDOK);
        user.Answer(IDS_OFFER_ANOTHER_ACCOUNT, IDYES, MB_YESNO | MB_ICONQUESTION);
    }
    user.Click(IDCANCEL);
    user.IsDone();

    EXPECT_THAT(StoredAccountNumbers(), ElementsAre("4711", "4712"));
    EXPECT_TRUE(contact.IsSet(prop::kManualUPD));
}

TEST(PracticeSynchronisation, IsStartedByAProgramWithTheAddressOfTheContact)
{
    const qor::Contact contact = NewPinTanContact(kTwoStepBank);
    const auto address = reinterpret_cast<INT_PTR>(contact.get());
    for (const std::string& start : {Format("S0x%llX", address), Format("S%lld", address)}) {
        LONG_PTR result = -1;
        User user([&] { result = StartApplet(start); });
        EnterPin(user);
        EXPECT_EQ(user.Text(IDC_ONLINE_CONTACT), "anna") << start;
        CloseOnlineWindow(user);
        user.IsDone();
        EXPECT_EQ(result, 0);
    }
    EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));
    EXPECT_EQ(StoredAccountNumbers().size(), 2U);

    for (const char* start : {"S", "S0", "Sx12", "s1"}) {
        User user([&] { EXPECT_EQ(StartApplet(start), 0); });
        user.IsDone();
    }

    const qor::Upd notAContact = contact.GetUpd();
    User user([&] { StartApplet(Format("S%lld", reinterpret_cast<INT_PTR>(notAContact.get()))); });
    user.Answer("", IDOK, MB_ICONERROR);
    user.IsDone();
}

} // namespace
