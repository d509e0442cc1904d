/*
 * Drives the wizard pages on which a chip card is chosen and its PIN is typed or entered on a
 * keypad. A test prepares a practice card, a fake reader or a fake medium, starts the wizard on
 * one page and then acts as the user, answering each message box before it goes on. The outcome is
 * read from the page shown, from the wizard's shared state (PIN and page history) and from the
 * calls the medium has recorded. A refused PIN must leave no trace in that state, and must not be
 * sent again by a hasty second click.
 */
#include "res/ids/NewContact.h"
#include "res/ids/NewContactMedia.h"
#include "res/ids/Online.h"
#include "tests/harness/Practice.h"
#include "tests/wizards/FakeReader.h"
#include "tests/wizards/WizardRun.h"

namespace {

// At least five characters, at most five, digits only: "1234" keeps Next disabled, and of
// "12345678" the edit field keeps "12345".
constexpr PinRules kDdvRules{5, 5, true};

void ChooseChipCard(User& user)
{
    user.Click(IDC_SELECT_CHIP_CARD);
    user.Next();
}

void TypeTwice(User& user, const std::string& pin)
{
    user.Type(IDC_CARD_PIN, pin);
    user.Type(IDC_CARD_PIN_REPETITION, pin);
}

/// Counts every PIN that reaches the card, also one that it refuses: each of those brings its lock nearer.
class CountingCard : public FakeMedium {
public:
    int pinsSent = 0;

    HRESULT STDMETHODCALLTYPE Open(BSTR location, BSTR pin) override
    {
        // Counted before the call is passed on, so the outcome of Open makes no difference to the
        // number.
        ++pinsSent;
        return FakeMedium::Open(location, pin);
    }
};

bool TakesDigitsOnly(HWND edit)
{
    // Windows keeps the restriction to digits as a style bit of the edit control, so the test
    // reads it there.
    return (GetWindowLongPtrA(edit, GWL_STYLE) & ES_NUMBER) != 0;
}

TEST(WizSelectCard, UsesTheKeypadOnlyWhenThereIsOneAndItIsWanted)
{
    const struct {
        PracticeCard card;
        Keypad keypad;
        const char* class2;
        // The keypad page needs both a keypad and the setting "1"; if either is missing, the PIN
        // is typed on the entry page. A card without a PIN goes to the page that sets one,
        // whatever the keypad and the setting say.
        PageId page;
    } cases[] = {
        {PracticeCard::Ddv, Keypad::Present, "1", IDD_WIZ_PIN_CLASS2},
        {PracticeCard::Ddv, Keypad::Present, "0", IDD_WIZ_PIN_ENTRY},
        {PracticeCard::Ddv, Keypad::Absent, "1", IDD_WIZ_PIN_ENTRY},
        {PracticeCard::RdhWithoutPin, Keypad::Present, "1", IDD_WIZ_CHIPCARD},
    };
    for (const auto& example : cases) {
        InsertPracticeCard(example.card, example.keypad);
        TheSandbox().SetUserValue("CardReaderClass2", example.class2);
        WizardRun run;
        User user = run.StartOn(IDD_WIZ_SELECT);
        ChooseChipCard(user);
        user.SeesPage(example.page);
        // Back must lead to the choice again from whichever page the card led to.
        user.Back();
        user.SeesPage(IDD_WIZ_SELECT);
        user.Click(IDCANCEL);
    }
}

TEST(WizSelectCard, SaysWhatIsWrongAndStays)
{
    const InstalledReader reader;
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_SELECT);
    // Sends the same choice again and expects one error box and no change of page, so the cases
    // below can follow each other in a single run.
    const auto isRefusedWith = [&](UINT message) {
        ChooseChipCard(user);
        user.Answer(message, IDOK, MB_ICONERROR);
        user.SeesPage(IDD_WIZ_SELECT);
    };

    reader->failures = {{"Connect", E_FAIL}};
    isRefusedWith(IDS_READER_DRIVER_MISSING);
    // The assignment replaces the whole set, so Connect works again. No application has been given
    // yet, which is why the card counts as unsupported before its PIN state matters.
    reader->failures = {{"0020", E_FAIL}};
    isRefusedWith(IDS_CARD_NOT_SUPPORTED);
    reader->GiveCardApplication(kGdApplication);
    // Now the card is recognised, and the failure still set for 0020 surfaces as trouble with the
    // reader.
    isRefusedWith(IDS_READER_TROUBLE);
    const ReplacedClass missing(clsid::kSecurityRdhCard);
    // That failure is still in place, so this message also shows that the missing class is noticed
    // ahead of it.
    isRefusedWith(IDS_COMPONENTS_MISSING);

    EXPECT_THAT(run.state.PageHistory, IsEmpty());
    user.Click(IDCANCEL);
}

TEST(WizSelectCard, ForgetsThePinRulesOfTheCardBefore)
{
    InsertPracticeCard(PracticeCard::Ddv);
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_SELECT);
    ChooseChipCard(user);
    user.Type(IDC_CARD_PIN, "12345678");
    // The typed text is longer than the rules allow, so what remains shows the limit that the page
    // has set on the field.
    EXPECT_EQ(user.Text(IDC_CARD_PIN), "12345");
    EXPECT_TRUE(TakesDigitsOnly(user.Control(IDC_CARD_PIN)));

    user.Back();
    InsertPracticeCard(PracticeCard::RdhWithTransportPin);
    // The choice of medium is still ticked, so Next is enough to have the new card examined. Its
    // rules must replace the old length limit and the digit style, and the PIN typed for the first
    // card must not reappear.
    user.Next();
    EXPECT_EQ(user.Text(IDC_CARD_PIN), "");
    user.Type(IDC_CARD_PIN, "12345678");
    EXPECT_EQ(user.Text(IDC_CARD_PIN), "12345678");
    EXPECT_FALSE(TakesDigitsOnly(user.Control(IDC_CARD_PIN)));
    user.Click(IDCANCEL);
}

TEST(WizChipcard, WantsTheSameDigitsTwice)
{
    WizardRun run;
    run.state.CardPinRules = kDdvRules;
    User user = run.StartOn(IDD_WIZ_CHIPCARD);
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Click(IDHELP);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("ChipkartenPIN.htm"));
    TypeTwice(user, "1234");
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Type(IDC_CARD_PIN, "12345");
    // Both entries have the right length here and differ in the last digit, so only the comparison
    // can keep Next disabled.
    user.Type(IDC_CARD_PIN_REPETITION, "12346");
    EXPECT_FALSE(user.CanUse(kWizardNext));

    // Five characters typed alike enable Next; the letter is noticed when the page is left.
    TypeTwice(user, "1234x");
    user.Next();
    user.Answer(IDS_PIN_DIGITS_ONLY, IDOK, MB_ICONERROR);

    TypeTwice(user, "12345");
    user.Next();
    user.SeesPage(IDD_WIZ_BANK_ID);
    // The journal writes location and PIN with a comma between them, and the location is empty. A
    // single entry means that "1234x" did not reach the card.
    EXPECT_THAT(run.medium->journal, ElementsAre("Open ,12345"));
    EXPECT_EQ(run.state.Pin, "12345");
    user.Click(IDCANCEL);
}

TEST(WizChipcard, AsksBeforeAnEmptyPinOrOneWithLetters)
{
    WizardRun run;
    // With a minimum of zero, Next can be used on empty fields, and without the digit rule letters
    // are a matter of confirmation. Cancel is the default button in both questions, so a stray
    // Enter sends nothing.
    run.state.CardPinRules = {0, 8};
    User user = run.StartOn(IDD_WIZ_CHIPCARD);
    user.Next();
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDCANCEL, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);

    TypeTwice(user, "ab12");
    user.Next();
    user.Answer(IDS_CONFIRM_NON_DIGIT_PIN, IDCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    // The two texts are joined, so one comparison shows that both fields were emptied.
    EXPECT_EQ(user.Text(IDC_CARD_PIN) + user.Text(IDC_CARD_PIN_REPETITION), "");

    TypeTwice(user, "ab12");
    user.Next();
    user.Answer(IDS_CONFIRM_NON_DIGIT_PIN, IDOK);
    EXPECT_THAT(run.medium->journal, ElementsAre("Open ,ab12"));
    user.Click(IDCANCEL);
}

TEST(WizPinEntry, StaysUntilTheCardTakesThePin)
{
    WizardRun run;
    run.state.CardPinRules = kDdvRules;
    // The failure is tied to this one PIN.
    run.medium->failures["Open ,11111"] = E_FAIL;
    User user = run.StartOn(IDD_WIZ_PIN_ENTRY);
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.WaitsUntil([&] { return user.CanUse(IDHELP); });
    user.Click(IDHELP);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("ChipkartenPIN.htm"));

    user.Type(IDC_CARD_PIN, "1234x");
    user.Next();
    user.Answer(IDS_PIN_DIGITS_ONLY, IDOK, MB_ICONERROR);
    user.Type(IDC_CARD_PIN, "11111");
    user.Next();
    user.Answer(kFakeFailure);
    user.SeesPage(IDD_WIZ_PIN_ENTRY);
    EXPECT_EQ(run.state.Pin, "");
    // An Open that fails is not recorded by the fake, so an empty journal means that no PIN was
    // accepted.
    EXPECT_THAT(run.medium->journal, IsEmpty());
    user.Click(IDCANCEL);
}

TEST(WizPinEntry, GoesNoFurtherWithATransportPinThatIsNotChanged)
{
    WizardRun run;
    // Open reports the active transport PIN for whatever PIN is sent, so each Next brings the
    // question again. The refusal of ChangePin matters only after the answer Yes.
    run.medium->failures = {{"Open", kTransportPinActive}, {"ChangePin", E_FAIL}};
    User user = run.StartOn(IDD_WIZ_PIN_ENTRY);
    user.Type(IDC_CARD_PIN, "12345");
    user.Next();
    user.Answer(IDS_TRANSPORT_PIN, IDNO, MB_YESNO | MB_ICONQUESTION);
    user.SeesPage(IDD_WIZ_PIN_ENTRY);

    // A change that the card refuses keeps the card and the page, for the user to try again.
    user.Next();
    user.Answer(IDS_TRANSPORT_PIN, IDYES);
    user.Type(IDC_CHANGE_PIN_OLD, "12345");
    user.Type(IDC_CHANGE_PIN_NEW, "654321");
    user.Type(IDC_CHANGE_PIN_REPETITION, "654321");
    user.Click(IDOK);
    user.Answer(kFakeFailure);
    user.SeesPage(IDD_WIZ_PIN_ENTRY);
    EXPECT_EQ(user.Text(IDC_CARD_PIN), "");
    EXPECT_EQ(run.state.Pin, "");

    user.Type(IDC_CARD_PIN, "12345");
    user.Next();
    user.Answer(IDS_TRANSPORT_PIN, IDYES);
    user.Sees("Ändern der PIN (Passwort)");
    user.Click(IDCANCEL);
    // Breaking off the change gives up the card, unlike a change that the card refuses: the wizard
    // returns to the choice of medium and leaves no page to go back to.
    user.SeesPage(IDD_WIZ_SELECT);
    EXPECT_THAT(run.state.PageHistory, IsEmpty());
    user.Click(IDCANCEL);
}

TEST(WizPinEntry, SendsTheUserBackToTheChoiceOfMediumAsOftenAsNeededWithOneWayBack)
{
    InsertPracticeCard(PracticeCard::RdhWithTransportPin);
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_WELCOME);
    user.Next();
    // One round would not show a history that grows. After each return it must hold just the
    // welcome page, or Back would lead through leftovers of earlier rounds.
    for (int round = 1; round <= 3; ++round) {
        ChooseChipCard(user);
        user.Type(IDC_CARD_PIN, kPracticePin);
        user.Next();
        user.Answer(IDS_TRANSPORT_PIN, IDYES);
        user.Click(IDCANCEL); // the change of the transport PIN
        user.SeesPage(IDD_WIZ_SELECT);
        EXPECT_THAT(run.state.PageHistory, ElementsAre(IDD_WIZ_WELCOME)) << round;
        user.Back();
        user.SeesPage(IDD_WIZ_WELCOME);
        user.Next();
    }

    ChooseChipCard(user);
    // After an ordinary choice there are two steps back, first to the choice and then to the
    // welcome page.
    for (const int page : {IDD_WIZ_SELECT, IDD_WIZ_WELCOME}) {
        user.Back();
        user.SeesPage(page);
    }
    user.Click(IDCANCEL);
}

TEST(WizPinClass2, StaysUntilTheKeypadHasTakenAPin)
{
    InsertPracticeCard(PracticeCard::RdhWithTransportPin, Keypad::Present);
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_PIN_CLASS2);
    user.PressF1(kWizardNext); // the page has no Help button
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("ChipkartenPIN.htm"));
    user.Next();
    user.SeesPage(IDD_WIZ_PIN_CLASS2); // this medium has no keypad

    // Replaces the fake medium with one made through the class factory, which works with the
    // practice card and its keypad inserted above. From here on Next opens the PIN entry.
    run.state.SecurityMedium = qor::Create<qor::Security>(progid::kSecurityRdhCard);
    user.Next();
    // Closes the PIN entry, not the wizard, which is still there on the next line.
    user.Click(IDCANCEL);
    user.SeesPage(IDD_WIZ_PIN_CLASS2);

    user.Next();
    EnterPin(user, "99999");
    user.Answer("PIN", IDOK, MB_ICONERROR);
    user.SeesPage(IDD_WIZ_PIN_CLASS2);

    // A change that is broken off on the keypad is not reported as done.
    user.Next();
    EnterPin(user);
    user.Answer(IDS_TRANSPORT_PIN, IDYES);
    user.Click(IDCANCEL);
    user.SeesPage(IDD_WIZ_PIN_CLASS2);

    user.Next();
    EnterPin(user);
    // Declining the change lets the wizard go on here, whereas the page for a typed PIN stays
    // where it is.
    user.Answer(IDS_TRANSPORT_PIN, IDNO);
    user.SeesPage(IDD_WIZ_SEL_CONTACT);
    // The PIN was entered on the keypad, so the wizard's state has none to keep.
    EXPECT_EQ(run.state.Pin, "");
    user.Click(IDCANCEL);
}

TEST(CardPinPages, SendTheCardAPinThatItRefusedNoSecondTime)
{
    const struct {
        PageId page;
        // The pages differ in their number of PIN fields, so each case brings its own way to fill
        // them. The lambdas capture nothing and therefore convert to a plain function pointer.
        void (*enter)(User&);
    } cases[] = {
        {IDD_WIZ_CHIPCARD, [](User& user) { TypeTwice(user, "11111"); }},
        {IDD_WIZ_PIN_ENTRY, [](User& user) { user.Type(IDC_CARD_PIN, "11111"); }},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.page);
        WizardRun run;
        const auto card = Make<CountingCard>();
        card->failures["Open"] = E_FAIL;
        run.state.SecurityMedium = card->Wrapped();
        run.state.CardPinRules = kDdvRules;

        User user = run.StartOn(example.page);
        example.enter(user);
        user.Next();
        // The second click lands on the page while the error box is still open. If the page acted
        // on it, the same wrong PIN would be sent again and the count would be 2.
        user.ClickBehind(kWizardNext);
        user.Answer(kFakeFailure);

        user.SeesPage(example.page);
        EXPECT_EQ(card->pinsSent, 1);
        EXPECT_EQ(run.state.Pin, "");
        EXPECT_THAT(run.state.PageHistory, IsEmpty());
        user.Click(IDCANCEL);
    }
}

} // namespace
