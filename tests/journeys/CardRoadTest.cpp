/*
 * Walks the new-contact wizard with practice chip cards: one that needs no key exchange, one
 * without a PIN, and one with a transport PIN that is replaced on the keyboard or on the reader's
 * keypad. The fixture starts the wizard and takes the contact it returns. Each test inserts a
 * card, deals with its PIN, fills the second slot, finishes, and lets the fixture check the stored
 * properties and a synchronisation.
 */
#include "res/ids/Online.h"
#include "tests/journeys/NewContactSteps.h"
#include "wizards/newcontact/NewWizard.h"

namespace {

struct CardRoad : testing::Test {
    void Insert(PracticeCard card, Keypad keypad = Keypad::Absent)
    {
        InsertPracticeCard(card, keypad);
        ChooseProcedure(user, IDC_SELECT_CHIP_CARD);
    }

    void TypePin(const std::string& pin)
    {
        user.Type(IDC_CARD_PIN, pin);
        user.Next();
    }

    void FillSecondSlot()
    {
        user.SeesPage(IDD_WIZ_SEL_CONTACT);
        // Rows count from zero, so this is the second slot, the "2" that ExpectUsableContact looks
        // for.
        user.ClickRow(IDC_SLOT_LIST, 1);
        user.Next();
        EnterBankAndUser(user, kKeyBank);
    }

    void ExchangeKeysAndFinish()
    {
        FetchBankKeys(user);
        SubmitUserKeys(user);
        NameContact(user);
        user.Finish();
    }

    void ExpectUsableContact(const char* progId, const std::string& pin)
    {
        user.IsDone();
        // Ends this user before Synchronises brings in its own. `user` refers into `driver` and
        // must not be used afterwards, so this check comes last in a test.
        driver.reset();
        EXPECT_EQ(contact.GetMediaType(), MediaType::ChipCard);
        EXPECT_EQ(contact.GetProperty(prop::kSecurityProgID), progId);
        EXPECT_EQ(contact.GetProperty(prop::kSecurityMediaID), "2");
        EXPECT_EQ(contact.OpenSecurity(pin).GetProperty(prop::kUserID), "anna");
        EXPECT_TRUE(Synchronises(contact, pin));
    }

    // The order of these three matters: the wizard's result is assigned to `contact`, which must
    // exist before `driver` and outlive it, and `user` is bound to what `driver` holds.
    qor::Customer contact;
    std::optional<User> driver{[this] { contact = CNewWizard::RunNewContactWizard(nullptr); }};
    User& user = *driver;
};

TEST_F(CardRoad, OnADdvCardExchangesNoKeys)
{
    Insert(PracticeCard::Ddv);
    TypePin(kPracticePin);
    FillSecondSlot();
    NameContact(user);
    SynchroniseLater(user);
    user.Finish();
    ExpectUsableContact(progid::kSecurityDdvCard, kPracticePin);
}

TEST_F(CardRoad, GivesACardItsFirstPin)
{
    Insert(PracticeCard::RdhWithoutPin);
    // Typed first because TypePin presses Next, which needs both fields filled.
    user.Type(IDC_CARD_PIN_REPETITION, kPracticeRdhCardPin);
    TypePin(kPracticeRdhCardPin);
    FillSecondSlot();
    ExchangeKeysAndFinish();
    ExpectUsableContact(progid::kSecurityRdhCard, kPracticeRdhCardPin);
}

TEST_F(CardRoad, ReplacesATransportPinOnTheKeyboard)
{
    Insert(PracticeCard::RdhWithTransportPin);
    TypePin(kPracticePin);
    ReplaceTransportPin(user);
    // The transport PIN must not stay in the field after the change; the new one is typed afresh.
    EXPECT_EQ(user.Text(IDC_CARD_PIN), "");

    TypePin(kPracticeRdhCardPin);
    FillSecondSlot();
    ExchangeKeysAndFinish();
    ExpectUsableContact(progid::kSecurityRdhCard, kPracticeRdhCardPin);
}

TEST_F(CardRoad, ReplacesATransportPinOnTheKeypad)
{
    TheSandbox().SetUserValue("CardReaderClass2", "1");
    Insert(PracticeCard::RdhWithTransportPin, Keypad::Present);
    // No PIN is typed on this page, since with the setting above it is asked for in a window of
    // its own.
    user.Next();
    EnterPin(user, kPracticePin);
    user.Answer(IDS_TRANSPORT_PIN, IDYES);
    // The old PIN once, then the new one and its repetition.
    for (const std::string& pin : {kPracticePin, kPracticeRdhCardPin, kPracticeRdhCardPin})
        EnterPin(user, pin);
    user.Answer(IDS_TRANSPORT_PIN_CHANGED, IDOK, MB_ICONINFORMATION);

    user.SeesPage(IDD_WIZ_PIN_CLASS2);
    user.Next();
    EnterPin(user, kPracticeRdhCardPin);
    FillSecondSlot();
    ExchangeKeysAndFinish();
    ExpectUsableContact(progid::kSecurityRdhCard, kPracticeRdhCardPin);
}

} // namespace
