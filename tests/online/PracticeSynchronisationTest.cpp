/*
 * Drives whole synchronisations against the practice banks and checks what stays stored
 * afterwards. A test makes a contact, lets Start or StartApplet run the work inside a User, and
 * plays the person at the screen by entering the PIN, answering boxes and closing the online
 * window, which yields the log. The accounts are then read through a newly created banking object,
 * not the one behind the test's own contact. The last two tests take a snapshot before the run and
 * compare it with a second one after it.
 */
#include "online/Synchronise.h"

#include "accounts/AccountFields.h"
#include "applet/CPlApplet.h"
#include "res/ids/Accounts.h"
#include "res/ids/Online.h"
#include "res/ids/Strings.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"

#include <cpl.h>

namespace {

using testing::EndsWith;
using testing::StartsWith;

// The lambda copies the contact because a caller may pass a temporary, as the key file test does,
// and the User outlives that.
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
    // Looks only at the first contact, so a test that checks these numbers relies on its own
    // contact being at index 0.
    const qor::Segments accounts = qor::CreateBankingObject().GetContacts().GetItem(0).GetUpd().GetAccounts();
    std::vector<std::string> numbers;
    numbers.reserve(accounts.GetCount());
    for (int index = 0; index < accounts.GetCount(); ++index)
        numbers.push_back(hiupd::kAccountNumber.Read(accounts.GetItem(index)));
    return numbers;
}

/// The contact as another program finds it.
qor::Customer Stored(const qor::Contact& contact)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    // Country, bank code and user id together pick the contact, which is why the test with three
    // contacts gives each its own user id.
    return contacts.GetItem(contacts.IndexOf(kCountryGermany, contact.GetBankCode(), contact.GetUserID()));
}

using Accounts = std::vector<std::vector<std::string>>;

/// The name and every field of the UPD's segments, HIUPA first.
Accounts StoredAccounts(const qor::Contact& contact)
{
    const qor::Upd upd = Stored(contact).GetUpd();
    Accounts accounts;
    // A missing HIUPA adds no row, so a UPD with two accounts gives three rows with it and two
    // without.
    if (const qor::Segment general = upd.GetHiupa()) {
        accounts.push_back({general.GetName(), hiupa::kUserId.Read(general), hiupa::kVersion.Read(general),
                            hiupa::kUsage.Read(general)});
    }
    const qor::Segments list = upd.GetAccounts();
    for (int index = 0; index < list.GetCount(); ++index) {
        const qor::Segment account = list.GetItem(index);
        std::vector<std::string>& fields = accounts.emplace_back(1, account.GetName());
        for (const UpdField& field :
             {hiupd::kCountry, hiupd::kBankCode, hiupd::kAccountNumber, hiupd::kCustomerId, hiupd::kCurrency,
              hiupd::kName1, hiupd::kName2, hiupd::kProductName})
            fields.push_back(field.Read(account));
    }
    return accounts;
}

/// "ManualUPD", "ITANVerfahren" and "Sicherheitsfunktion".
std::vector<std::string> StoredChoices(const qor::Contact& contact)
{
    const qor::Customer stored = Stored(contact);
    return {stored.GetProperty(prop::kManualUPD), stored.GetProperty(prop::kITANVerfahren),
            stored.GetProperty(prop::kSicherheitsfunktion)};
}

/// Two, in place of the bank's, as the account dialog stores them.
void EnterAccountsByHand(const qor::Contact& contact)
{
    const qor::Banking banking = qor::CreateBankingObject();
    const HbciVersionCode version = ParseHbciVersion(contact.GetProperty(prop::kHBCIVersion));
    const qor::Upd upd = contact.GetUpd();
    // Without the reset the bank's accounts would stay beside the two new ones and exceed the
    // three rows that the refusal test demands.
    upd.Reset();

    const qor::Segment general = banking.CreateSegment("HIUPA", version);
    hiupa::kUserId.Write(general, contact.GetUserID());
    hiupa::kVersion.Write(general, 0);
    hiupa::kUsage.Write(general, 1);
    upd.SetHiupa(general);
    for (const auto& [number, product] : {std::pair{"4711", "Girokonto"}, {"4712", "Sparbuch"}}) {
        const qor::Segment account = banking.CreateSegment("HIUPD", version);
        hiupd::kCountry.Write(account, "280");
        hiupd::kBankCode.Write(account, contact.GetBankCode());
        hiupd::kAccountNumber.Write(account, number);
        hiupd::kCustomerId.Write(account, contact.GetUserID());
        hiupd::kCurrency.Write(account, kEuro);
        hiupd::kName1.Write(account, "Anna");
        hiupd::kName2.Write(account, "Beispiel");
        hiupd::kProductName.Write(account, product);
        upd.AddAccount(account);
    }
    upd.Store();
    contact.PutProperty(prop::kManualUPD, "1");
}

/// With the last of the two-step procedures that the bank allows.
void ChooseTwoStepProcedure(const qor::Contact& contact)
{
    const std::string codes = contact.GetProperty(prop::kITANVerfahren);
    // For "900,901" the last comma is at 3, so "901" is stored. Without a comma rfind gives npos,
    // npos + 1 wraps to 0 and the whole text would be taken.
    ASSERT_THAT(codes, HasSubstr(","));
    contact.PutProperty(prop::kSicherheitsfunktion, codes.substr(codes.rfind(',') + 1));
}

/// With a DDV card, whose medium needs no system id, and with the two-step procedures of an earlier medium.
/// The bank has locked its keys since its first synchronisation.
qor::Contact DdvContactWithLockedKeys(const std::string& userId)
{
    qor::Contact contact = NewCardContact(PracticeCard::Ddv, userId);
    // Fills the UPD and has to come before the keys are locked, since the bank refuses a
    // synchronisation after that.
    SynchroniseQuietly(contact);
    const qor::Dialog dialog = qor::CreateBankingObject().CreateDialog(contact, {});
    (void)dialog.Open(DialogKind::LockKeysWithoutMedium, "");
    (void)dialog.SendPredefined(PredefinedRequest::LockKeys);
    dialog.Close();
    // ChooseTwoStepProcedure demands a comma in this list and will pick "901" from it.
    contact.PutProperty(prop::kITANVerfahren, "900,901");
    return contact;
}

// ElementsAre allows no further line, so a refusal or a second switch would show up in the log.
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

// A second try with the same PIN would add a second error line. The system id from the earlier
// synchronisation is emptied by the failure.
TEST(PracticeSynchronisation, GivesUpAfterOneWrongPin)
{
    const qor::Contact contact = SynchronisedPinTanContact(kTwoStepBank);
    User user = Start(contact);
    EnterPin(user, "54321");
    EXPECT_THAT(CloseOnlineWindow(user), ElementsAre(AllOf(StartsWith(kErrorLine), EndsWith("(9942)")),
                                                     "Die Synchronisation wurde abgebrochen"));
    EXPECT_EQ(contact.GetProperty(prop::kCustomerSystemID), "");
}

// The refusal with 9120, the retry and the success all belong to one run with a single entry of
// the PIN.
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

// Saying yes after "4712" opens a third account dialog, which is cancelled. The two accounts
// entered before it must remain, and the contact must be marked as filled by hand.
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

// The address may be written in hex with 0x or in decimal. The contact has to stay alive during
// the call, as the text holds its address but no reference to it.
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

    // No digits, a null address, hex digits without the leading zero and a small s all return 0,
    // and nothing appears that would need an answer.
    for (const char* start : {"S", "S0", "Sx12", "s1"}) {
        User user([&] { EXPECT_EQ(StartApplet(start), 0); });
        user.IsDone();
    }

    // A live object of another type: the address is valid, but the run has to end with an error
    // box instead of an online window.
    const qor::Upd notAContact = contact.GetUpd();
    User user([&] { StartApplet(Format("S%lld", reinterpret_cast<INT_PTR>(notAContact.get()))); });
    user.Answer("", IDOK, MB_ICONERROR);
    user.IsDone();
}

// Covers the bank's own accounts, accounts entered by hand, and the latter on a card with locked
// keys. The PIN/TAN contacts get a wrong PIN; the card gets the right one and is refused for its
// keys. Only the PIN/TAN runs log the line about the abort.
TEST(PracticeSynchronisation, KeepsTheAccountsAndTheProcedureWhenTheBankRefuses)
{
    const struct {
        std::string userId;
        bool byHand;
        bool plainDialog;
    } cases[] = {{"anna", false, false}, {"bert", true, false}, {"carla", true, true}};
    for (const auto& [userId, byHand, plainDialog] : cases) {
        SCOPED_TRACE(userId);
        const qor::Contact contact =
            plainDialog ? DdvContactWithLockedKeys(userId) : SynchronisedPinTanContact(kTwoStepBank, userId);
        ChooseTwoStepProcedure(contact);
        if (byHand)
            EnterAccountsByHand(contact);
        const Accounts accounts = StoredAccounts(contact);
        const std::vector<std::string> choices = StoredChoices(contact);
        // HIUPA and two accounts. Without this check two empty snapshots would compare as equal
        // and prove nothing.
        ASSERT_EQ(accounts.size(), 3U);

        User user = Start(contact);
        if (byHand)
            user.Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDYES);
        EnterPin(user, plainDialog ? kPracticePin : "54321");
        const std::vector<std::string> log = CloseOnlineWindow(user);
        user.IsDone();

        const auto refusal = AllOf(StartsWith(kErrorLine), EndsWith(plainDialog ? "(9330)" : "(9942)"));
        if (plainDialog)
            EXPECT_THAT(log, ElementsAre(refusal));
        else
            EXPECT_THAT(log, ElementsAre(refusal, "Die Synchronisation wurde abgebrochen"));
        EXPECT_EQ(StoredAccounts(contact), accounts);
        EXPECT_EQ(StoredChoices(contact), choices);
    }
}

// The bank's accounts are noted before the entries by hand replace them, so equality afterwards
// shows that the listed fields of the whole UPD came back.
TEST(PracticeSynchronisation, BringsTheBanksAccountsInPlaceOfThoseEnteredByHand)
{
    const qor::Contact contact = SynchronisedPinTanContact(kTwoStepBank);
    const Accounts banks = StoredAccounts(contact);
    EnterAccountsByHand(contact);

    User user = Start(contact);
    user.Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDYES);
    EnterPin(user);
    CloseOnlineWindow(user);
    user.IsDone();

    EXPECT_EQ(StoredAccounts(contact), banks);
    EXPECT_EQ(StoredChoices(contact)[0], "");
}

} // namespace
