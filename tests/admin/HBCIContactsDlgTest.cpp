/*
 * Tests the contacts page of the administration sheet with contacts made through the banking
 * component and a simulated user who clicks, types and answers boxes. A test usually makes its
 * contacts, opens the sheet as an Administrator, and then compares the list, the usable buttons
 * and what the component has stored. A timer on the page gives a notice when a contact needs
 * synchronisation, so tests with such a contact acknowledge it, fire the timer themselves or hold
 * it back. The final test looks at the sheet as a whole: its icon, the fit of its pages and its
 * result.
 */
#include "admin/HBCIAdminDlg.h"
#include "customization/Pictures.h"
#include "res/ids/About.h"
#include "res/ids/Admin.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Wizards.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"
#include "tests/harness/Windows.h"

#include <algorithm>

namespace {

// The buttons that need a selected row, so "Neu" is not among them. They stand in the same order
// as in Administrator::Buttons, because the tests compare the two lists element by element.
constexpr UINT kActions[] = {IDC_CONTACTS_REMOVE,     IDC_CONTACTS_EDIT, IDC_CONTACTS_SYNCHRONISE,
                             IDC_CONTACTS_CHANGE_PIN, IDC_CONTACTS_LOCK, IDC_CONTACTS_MORE_ACTIONS};
// The second button, No, is the default, so pressing Enter by mistake removes nothing.
constexpr UINT kRemoveQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
// Has to equal the id that the page gives its timer, since the helpers below stop the timer and
// imitate its message by this number.
constexpr UINT_PTR kNoticeTimer = 1;

/// Made the way a home-banking program leaves a contact, and synchronised unless the test says otherwise.
qor::Customer MakeContact(const std::string& name, const std::string& bankCode, const std::string& userId,
                          const std::string& mediaType = "4")
{
    qor::Customer contact = qor::CreateBankingObject().CreateContact(kCountryGermany, bankCode, userId);
    contact.PutProperty(prop::kContact, name);
    contact.PutProperty(prop::kSecurityMediaType, mediaType);
    // An empty value takes the mark off a new contact. Otherwise the notice would come up in tests
    // that do not expect it; those that want it set "1" afterwards.
    contact.PutProperty(prop::kNeedSynchronisation, "");
    return contact;
}

/// Listed in this order, at one bank.
void MakeAnnaAndBert()
{
    MakeContact("Anna", kTwoStepBank, "anna");
    MakeContact("Bert", kTwoStepBank, "bert");
}

std::string StoredName(const std::string& bankCode, const std::string& userId)
{
    // Asks a banking object of its own, so the answer is what has been stored and not what the
    // list displays.
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    return contacts.GetItem(contacts.IndexOf(kCountryGermany, bankCode, userId)).GetProperty(prop::kContact);
}

std::vector<std::string> Column(const User::Table& rows, size_t column)
{
    std::vector<std::string> cells;
    for (const std::vector<std::string>& row : rows)
        cells.push_back(row.at(column));
    return cells;
}

/// Somebody with the administration sheet open on the contacts.
struct Administrator : User {
    // The result is filled in only when DoModal has returned. Tests that want it therefore call
    // IsDone first and then look.
    explicit Administrator(int* result = nullptr)
        : User([result] {
              const int ended = CHBCIAdminDlg(nullptr).DoModal();
              if (result)
                  *result = ended;
          })
    {}

    [[nodiscard]] Table Contacts() const { return Rows(IDC_CONTACTS_LIST); }
    [[nodiscard]] std::vector<std::string> Names() const { return Column(Contacts(), 0); }

    /// "&Neu..." and whichever actions can be used.
    [[nodiscard]] std::vector<UINT> Buttons() const
    {
        std::vector<UINT> usable;
        for (const UINT id :
             {IDC_CONTACTS_NEW, IDC_CONTACTS_REMOVE, IDC_CONTACTS_EDIT, IDC_CONTACTS_SYNCHRONISE,
              IDC_CONTACTS_CHANGE_PIN, IDC_CONTACTS_LOCK, IDC_CONTACTS_MORE_ACTIONS}) {
            if (CanUse(id))
                usable.push_back(id);
        }
        return usable;
    }

    /// Waits for the notice that contacts need synchronisation, which the page gives a second after it opens.
    void AcknowledgesNotice()
    {
        WaitsUntil([this] { return Reads(LoadText(IDS_SYNCHRONISATION_NOTICE)); });
        Answer(IDS_SYNCHRONISATION_NOTICE, IDOK, MB_ICONEXCLAMATION);
    }

    /// The notice then comes only when the test lets the timer fire.
    void HoldsTimerBack()
    {
        // Looked up now, while the sheet is in front, so that LetTimerFire can still reach the
        // page when a box covers it.
        timersPage_ = GetParent(Control(IDC_CONTACTS_LIST));
        Do("hold the timer back", [page = timersPage_] { KillTimer(page, kNoticeTimer); });
    }

    /// What the page's timer does, without waiting for it; also while a box is in front, once the timer is
    /// held back.
    void LetTimerFire()
    {
        Do("let the timer fire", [page = timersPage_ ? timersPage_ : GetParent(Control(IDC_CONTACTS_LIST))] {
            SendMessageA(page, WM_TIMER, kNoticeTimer, 0);
        });
    }

    void PressKey(WPARAM key)
    {
        Do("press a key in the list", [list = Control(IDC_CONTACTS_LIST), key] {
            SetFocus(list);
            SendMessageA(list, WM_KEYDOWN, key, 0);
            SendMessageA(list, WM_KEYUP, key, 0);
        });
    }

    // Without a match the result is the number of rows: with Anna and Bert listed, an unknown name
    // gives 2, which is no valid row.
    [[nodiscard]] int RowNamed(const std::string& name) const
    {
        const std::vector<std::string> names = Names();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // The row counts from 0 in the order now displayed, so the number of a contact can change when
    // the list is sorted.
    void Remove(int row, int answer)
    {
        ClickRow(IDC_CONTACTS_LIST, row);
        Click(IDC_CONTACTS_REMOVE);
        Answer(IDS_CONFIRM_REMOVE_CONTACT, answer, kRemoveQuestion);
    }

private:
    HWND timersPage_ = nullptr;
};

std::vector<UINT> NewAndAllActions()
{
    std::vector<UINT> buttons{IDC_CONTACTS_NEW};
    buttons.insert(buttons.end(), std::begin(kActions), std::end(kActions));
    return buttons;
}

TEST(HBCIContactsDlg, ListsEveryNamedAndReadableContactByNameWithItsMediumAndMarksThoseToSynchronise)
{
    // The component hands them out by bank code and user id, which is not the order of their names.
    MakeContact("Privat", kTwoStepBank, "anna", "4");
    MakeContact("Geschäft", kClassicBank, "bert", "1").PutProperty(prop::kNeedSynchronisation, "1");
    // Has no name and so must be missing from the list.
    MakeContact("", kClassicBank, "otto");
    // Has no medium but is listed all the same, with image 0 and no mark.
    MakeContact("Ohne Medium", kKeyBank, "paul", "");
    (void)NewKeyFileContact("zora").PutProperty(prop::kContact, "Aktien");
    // One contact file that cannot be read must not keep the others from being listed.
    TheSandbox().WriteFile(R"(AppData\Tallisvane\TVQOR\Contacts\280_90000002_kaputt.contact)",
                           "0000\r\nTVQOR:1+");

    Administrator user;
    user.AcknowledgesNotice();
    EXPECT_THAT(user.Contacts(), ElementsAre(ElementsAre("Aktien", kKeyBank, "zora"),
                                             ElementsAre("Geschäft", kClassicBank, "bert"),
                                             ElementsAre("Ohne Medium", kKeyBank, "paul"),
                                             ElementsAre("Privat", kTwoStepBank, "anna")));
    // The image follows the medium: type "1" gives 1, type "4" gives 4, and a key file or no
    // medium gives 0. The second number is 3 for a contact to be synchronised and 0 for the rest.
    const std::pair<int, int> imageAndMark[] = {{0, 3}, {1, 3}, {0, 0}, {4, 0}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(user.RowImage(IDC_CONTACTS_LIST, row), imageAndMark[row].first) << row;
        EXPECT_EQ(user.RowStateImage(IDC_CONTACTS_LIST, row), imageAndMark[row].second) << row;
    }
    EXPECT_THAT(user.Buttons(), ElementsAre(IDC_CONTACTS_NEW));
    user.Click(IDHELP);
    user.PressF1(IDOK); // a button of the sheet itself
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("KontakteAdministrator.htm", "Willkommen.htm"));
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, GivesTheNoticeOfContactsToSynchroniseOnceASheet)
{
    (void)NewPinTanContact(kClassicBank, "anna");
    // Not marked, so it can be removed and the list filled anew while the marked contact is still
    // there.
    MakeContact("Bert", kClassicBank, "bert");
    // Two sheets in a row, because the notice is held back only within one sheet and has to come
    // again in the next.
    for (int sheet = 0; sheet < 2; ++sheet) {
        Administrator user;
        user.AcknowledgesNotice();
        // The timer fires again, but no second notice is answered here: if one came, it would
        // stand in the way of the removal.
        user.LetTimerFire();
        // Listed anew, with the contact still to be synchronised.
        user.Remove(user.RowNamed("Bert"), IDYES);
        EXPECT_EQ(user.RowStateImage(IDC_CONTACTS_LIST, 0), 3);
        user.LetTimerFire();
        user.Click(IDOK);
        user.IsDone();
        // Puts back what this round removed, so the next one finds the same contacts. The one left
        // over at the end is unmarked and calls for no notice.
        MakeContact("Bert", kClassicBank, "bert");
    }

    // With the marked contact gone, the timer has nothing to report even in a new sheet.
    qor::CreateBankingObject().RemoveContact(kCountryGermany, kClassicBank, "anna");
    Administrator user;
    user.LetTimerFire();
    user.Click(IDCANCEL);
    user.IsDone();
}

TEST(HBCIContactsDlg, OffersTheActionsForTheRowSelectedByMouseOrKeyboard)
{
    MakeContact("Anna", kTwoStepBank, "anna");
    // Only an exact "1" lets the PIN be changed.
    MakeContact("Bert", kTwoStepBank, "bert").PutProperty(prop::kCanChangePassphrase, "11");

    Administrator user;
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    EXPECT_THAT(user.Buttons(), testing::ElementsAreArray(NewAndAllActions()));
    // The arrow key moves the selection to Bert, whose value "11" must not pass for "1". The other
    // actions stay usable.
    user.PressKey(VK_DOWN);
    EXPECT_THAT(user.Buttons(), Not(testing::Contains(IDC_CONTACTS_CHANGE_PIN)));
    EXPECT_THAT(user.Buttons(), testing::Contains(IDC_CONTACTS_MORE_ACTIONS));
    // Back on Anna the button returns, so the actions are worked out anew whenever the selection
    // moves, and not just after a click.
    user.PressKey(VK_UP);
    EXPECT_THAT(user.Buttons(), testing::Contains(IDC_CONTACTS_CHANGE_PIN));
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, SortsAscendingByTheColumnClickedWithoutRegardToCase)
{
    MakeContact("Xaver", kTwoStepBank, "carl");
    MakeContact("Yvonne", kKeyBank, "anna");
    MakeContact("Zoe", kClassicBank, "Bert");

    Administrator user;
    // A second click on the same column must not turn the order round.
    for (int click = 0; click < 2; ++click) {
        user.ClickColumn(IDC_CONTACTS_LIST, 1);
        EXPECT_THAT(user.Names(), ElementsAre("Xaver", "Zoe", "Yvonne")) << click;
    }
    user.ClickColumn(IDC_CONTACTS_LIST, 2);
    // The user ids in order are anna, Bert and carl. Compared by character code, the capital B
    // would come first and put Zoe ahead of Yvonne.
    EXPECT_THAT(user.Names(), ElementsAre("Yvonne", "Zoe", "Xaver"));
    // Any other column sorts by the last one once more.
    user.ClickColumn(IDC_CONTACTS_LIST, 3);
    EXPECT_THAT(user.Names(), ElementsAre("Yvonne", "Zoe", "Xaver"));
    user.ClickColumn(IDC_CONTACTS_LIST, 0);
    EXPECT_THAT(user.Names(), ElementsAre("Xaver", "Yvonne", "Zoe"));

    // The rows still lead to their own contacts.
    user.ClickRow(IDC_CONTACTS_LIST, 2);
    user.Click(IDC_CONTACTS_REMOVE);
    user.Answer(IDS_CONFIRM_REMOVE_CONTACT, IDYES);
    // Row 2 held Zoe after the sorting, and exactly that contact is gone.
    EXPECT_THAT(user.Names(), ElementsAre("Xaver", "Yvonne"));
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, RenamesInPlaceUnlessTheNameIsTakenOrEmpty)
{
    MakeAnnaAndBert();
    // Each case begins with the name the previous one left behind, so their order matters. An
    // empty name is dropped without a message. "Anna" counts as taken even by the contact itself,
    // while "ANNA" differs in case and is accepted.
    const struct {
        const char* label;
        bool refusedWithMessage;
        const char* name;
    } renames[] = {
        {"", false, "Anna"},
        {"Bert", true, "Anna"},
        {"Anna", true, "Anna"},
        {"ANNA", false, "ANNA"},
        {"Anna Müller", false, "Anna Müller"},
    };

    Administrator user;
    for (const auto& rename : renames) {
        user.RenameRow(IDC_CONTACTS_LIST, 0, rename.label);
        if (rename.refusedWithMessage)
            user.Answer(IDS_CONTACT_NAME_TAKEN, IDOK, MB_ICONERROR);
        // After a refusal both the list and the store must still have the old name, so that
        // neither runs ahead of the other.
        EXPECT_THAT(user.Names(), ElementsAre(rename.name, "Bert")) << rename.label;
        EXPECT_EQ(StoredName(kTwoStepBank, "anna"), rename.name) << rename.label;
    }
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, RemovesAContactOnlyWhenTheUserSaysYes)
{
    MakeAnnaAndBert();

    Administrator user;
    user.Remove(1, IDNO);
    EXPECT_THAT(user.Names(), ElementsAre("Anna", "Bert"));
    // No also keeps the selection, which is why the next removal can start without another click
    // on the row.
    EXPECT_THAT(user.Buttons(), testing::ElementsAreArray(NewAndAllActions()));

    user.Click(IDC_CONTACTS_REMOVE);
    user.Answer(IDS_CONFIRM_REMOVE_CONTACT, IDYES, kRemoveQuestion);
    EXPECT_THAT(user.Names(), ElementsAre("Anna"));
    // After the removal the list is filled anew with no row selected, so only "Neu" is left to
    // use.
    EXPECT_THAT(user.Buttons(), ElementsAre(IDC_CONTACTS_NEW));
    EXPECT_EQ(qor::CreateBankingObject().GetContacts().GetCount(), 1);
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, SaysSoWhenAContactWasRemovedElsewhereAndListsTheRest)
{
    MakeAnnaAndBert();

    Administrator user;
    // Happens while the sheet is open, so its list still shows Bert in row 1.
    qor::CreateBankingObject().RemoveContact(kCountryGermany, kTwoStepBank, "bert");
    user.ClickRow(IDC_CONTACTS_LIST, 1);
    // Selecting the row reads the contact, which fails. The error's own text comes first, then the
    // message that components are missing.
    user.Answer("", IDOK, MB_ICONERROR);
    user.Answer(IDS_COMPONENTS_MISSING, IDOK, MB_ICONERROR);
    EXPECT_FALSE(user.CanUse(IDC_CONTACTS_CHANGE_PIN));

    user.Click(IDC_CONTACTS_REMOVE);
    user.Answer(IDS_CONFIRM_REMOVE_CONTACT, IDYES);
    user.Answer("nicht mehr vorhanden", IDOK, MB_ICONERROR);
    // Although the removal failed, the list is filled anew and the vanished contact drops out of
    // it.
    EXPECT_THAT(user.Names(), ElementsAre("Anna"));
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, TakesNoClickWhileTheNoticeOverAnErrorBoxShowsWhicheverOfThemIsAnsweredFirst)
{
    // Marked so that the timer has a reason to give its notice.
    MakeContact("Anna", kTwoStepBank, "anna").PutProperty(prop::kNeedSynchronisation, "1");
    const std::string notice = LoadText(IDS_SYNCHRONISATION_NOTICE);
    const std::string removedElsewhere = "nicht mehr vorhanden";
    for (const bool errorBoxFirst : {true, false}) {
        SCOPED_TRACE(errorBoxFirst ? "error box first" : "notice first");
        // Made in each round, because each round ends with Bert gone.
        MakeContact("Bert", kTwoStepBank, "bert");
        Administrator user;
        // Left to itself, the timer could bring up the notice before the error box is there, and
        // the two would not overlap as this test needs.
        user.HoldsTimerBack();
        user.ClickRow(IDC_CONTACTS_LIST, user.RowNamed("Bert"));
        qor::CreateBankingObject().RemoveContact(kCountryGermany, kTwoStepBank, "bert");
        user.Click(IDC_CONTACTS_REMOVE);
        user.Answer(IDS_CONFIRM_REMOVE_CONTACT, IDYES, kRemoveQuestion);
        // The error box has to be open before the timer fires; only then does the notice lie over
        // it.
        ASSERT_TRUE(user.Reads(removedElsewhere));
        // The notice is owned by the sheet, so the error box beneath it can still be answered.
        user.LetTimerFire();
        ASSERT_TRUE(user.Reads(notice));

        if (errorBoxFirst) {
            user.AnswerBehind(removedElsewhere);
            // Closing a message box normally enables its owner again. With the notice still open,
            // the sheet must stay disabled and this click must have no effect.
            user.ClickBehind(IDC_CONTACTS_REMOVE);
            ASSERT_FALSE(user.Reads(LoadText(IDS_CONFIRM_REMOVE_CONTACT))) << "a removal inside the removal";
            user.Answer(notice, IDOK, MB_ICONEXCLAMATION);
        } else {
            user.Answer(notice, IDOK, MB_ICONEXCLAMATION);
            // The reverse case: the notice has closed, but the error box still waits, so the sheet
            // must not take the click yet.
            user.ClickBehind(IDC_CONTACTS_REMOVE);
            user.Answer(removedElsewhere);
        }
        // The removal has run to its end once, and the sheet takes input again.
        EXPECT_THAT(user.Names(), ElementsAre("Anna"));
        EXPECT_THAT(user.Buttons(), ElementsAre(IDC_CONTACTS_NEW));
        // Once both boxes are gone, the sheet must also be the active window again and not merely
        // enabled.
        EXPECT_EQ(GetActiveWindow(), user.Front());
        user.Click(IDOK);
        user.IsDone();
    }
}

TEST(HBCIContactsDlg, WithoutTheBankingComponentSaysThatTheComponentsAreMissing)
{
    // Made while the component is still there, so that the empty list further down comes from the
    // missing component and not from a lack of contacts.
    MakeContact("Anna", kTwoStepBank, "anna");
    const ReplacedClass missing(clsid::kBanking);

    Administrator user;
    user.Answer(IDS_COMPONENTS_MISSING, IDOK, MB_ICONERROR);
    EXPECT_THAT(user.Contacts(), IsEmpty());
    EXPECT_THAT(user.Buttons(), ElementsAre(IDC_CONTACTS_NEW));
    user.Click(IDOK);
    user.IsDone();
}

/// Where a button leads for a contact: a page, a dialog, or a question, answered with No.
struct Road {
    const char* description;
    UINT button;
    MediaType medium;
    // Looked at only when there is neither a question nor a dialog title, and 0 in the rows that
    // have one of these.
    int page;
    const char* dialog;
    UINT question;
    // Whether the list is filled anew afterwards, which takes away the selection. The two roads
    // that change a PIN leave it in place.
    bool listedAnew;
};

TEST(HBCIContactsDlg, EachActionLeadsWhereItShouldAndListsTheContactsAnewAfterwards)
{
    SynchronisedPinTanContact(kTwoStepBank, "anna").PutProperty(prop::kContact, "Anna");
    NewKeyFileContact("kurt").PutProperty(prop::kContact, "Schlüssel");
    const Road roads[] = {
        {"edit", IDC_CONTACTS_EDIT, MediaType::PinTan, IDD_EDIT_CONTACT, nullptr, 0, true},
        {"more", IDC_CONTACTS_MORE_ACTIONS, MediaType::PinTan, IDD_EDIT_ITAN, nullptr, 0, true},
        {"more", IDC_CONTACTS_MORE_ACTIONS, MediaType::KeyFile, IDD_EDIT_ACTIONS_HBCI, nullptr, 0, true},
        {"lock", IDC_CONTACTS_LOCK, MediaType::PinTan, 0, nullptr, IDS_CONFIRM_BLOCK_PIN, true},
        {"lock", IDC_CONTACTS_LOCK, MediaType::KeyFile, IDD_WIZ_LOCK_KEY_WELCOME, nullptr, 0, true},
        {"PIN", IDC_CONTACTS_CHANGE_PIN, MediaType::PinTan, 0, "Online-PIN ändern", 0, false},
        {"PIN", IDC_CONTACTS_CHANGE_PIN, MediaType::KeyFile, 0, "Ändern der PIN (Passwort)", 0, false},
        {"new", IDC_CONTACTS_NEW, MediaType::KeyFile, IDD_WIZ_WELCOME, nullptr, 0, true},
    };

    Administrator user;
    user.AcknowledgesNotice();
    ASSERT_THAT(user.Names(), ElementsAre("Anna", "Schlüssel"));
    for (const Road& road : roads) {
        const std::string what =
            road.description + std::string(road.medium == MediaType::PinTan ? " PIN/TAN" : "");
        // Row 0 is Anna with PIN/TAN and row 1 the key file, by the order of their names. The row
        // is clicked each time because a list filled anew has no selection.
        user.ClickRow(IDC_CONTACTS_LIST, road.medium == MediaType::PinTan ? 0 : 1);
        user.Click(road.button);
        if (road.question) {
            user.Answer(road.question, IDNO);
        } else {
            if (road.dialog)
                user.Sees(road.dialog);
            else
                user.SeesPage(road.page);
            user.Dismiss();
        }
        // Editing needs a selected row, so this button tells whether the selection survived: after
        // "lock" it must be unusable, after "PIN" still usable.
        EXPECT_EQ(user.CanUse(IDC_CONTACTS_EDIT), !road.listedAnew) << what;
        EXPECT_THAT(user.Names(), ElementsAre("Anna", "Schlüssel")) << what;
    }
    // A double click has to lead to the same page as the button for editing.
    user.DoubleClickRow(IDC_CONTACTS_LIST, 1);
    user.SeesPage(IDD_EDIT_CONTACT);
    user.Dismiss();
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, SynchronisesTheSelectedContactAndTakesOffItsMark)
{
    (void)NewKeyFileContact("anna");

    Administrator user;
    user.AcknowledgesNotice();
    // Without the mark at the start, its absence after the synchronisation would prove nothing.
    ASSERT_EQ(user.RowStateImage(IDC_CONTACTS_LIST, 0), 3);
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_SYNCHRONISE);
    EnterPin(user);
    CloseOnlineWindow(user);
    EXPECT_EQ(user.RowStateImage(IDC_CONTACTS_LIST, 0), 0);
    EXPECT_THAT(user.Buttons(), ElementsAre(IDC_CONTACTS_NEW));
    user.Click(IDOK);
    user.IsDone();
}

TEST(HBCIContactsDlg, ChangesAChipCardsPinOnTheKeypadOfAClassTwoReaderAndElseInItsDialog)
{
    const qor::Contact contact = NewCardContact(PracticeCard::Ddv);
    // The keypad is used when this setting and a reader with a keypad come together. Further down
    // the setting stays and the keypad goes, and the dialog appears instead.
    TheSandbox().SetUserValue("CardReaderClass2", "1");
    InsertPracticeCard(PracticeCard::Ddv, Keypad::Present);
    const char* const kPinDialog = "Ändern der PIN (Passwort)";

    Administrator user;
    user.AcknowledgesNotice();
    const auto changePin = [&] {
        user.ClickRow(IDC_CONTACTS_LIST, 0);
        user.Click(IDC_CONTACTS_CHANGE_PIN);
    };

    changePin();
    // A wrong PIN on the keypad ends in a message and back at the sheet, without the dialog as a
    // second way.
    EnterPin(user, "99999");
    user.Answer(IDS_KEYPAD_PIN_CHANGE_FAILED, IDOK, MB_ICONERROR);
    user.Sees(LoadText(IDS_ADMIN_CAPTION));

    changePin();
    // The old PIN comes first, then the new one twice.
    for (const char* entry : {kPracticePin.c_str(), "54321", "54321"})
        EnterPin(user, entry);
    user.Sees(LoadText(IDS_ADMIN_CAPTION));
    // Opening the medium with the new PIN shows that the card itself has taken the change.
    EXPECT_TRUE(contact.OpenSecurity("54321"));

    InsertPracticeCard(PracticeCard::Ddv, Keypad::Absent);
    changePin();
    user.Sees(kPinDialog);
    user.Dismiss();

    // The user gives up when asked for a card.
    InsertPracticeCard(PracticeCard::None);
    changePin();
    user.Dismiss();
    // Giving up does not end the action: after this message the PIN dialog opens, as it does for a
    // reader without a keypad.
    user.Answer(IDS_CARD_NOT_SUPPORTED, IDOK, MB_ICONERROR);
    user.Sees(kPinDialog);
    user.Dismiss();
    user.Click(IDOK);
    user.IsDone();
}

/// The controls that lie outside the room that the sheet gave their page.
std::vector<std::string> SticksOut(HWND page)
{
    RECT room{};
    GetClientRect(page, &room);
    std::vector<std::string> outside;
    // Walks through the page's direct children only; windows inside a control are not measured.
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        RECT frame{};
        GetWindowRect(control, &frame);
        // A null source window stands for screen coordinates. The rectangle is passed as its two
        // corner points, hence the 2.
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&frame), 2);
        // Touching the edge is allowed: in a room 300 wide, a control whose right side is 300
        // fits, and one with 301 sticks out.
        if (frame.left < 0 || frame.top < 0 || frame.right > room.right || frame.bottom > room.bottom)
            outside.push_back(DescribeWindow(control));
    }
    return outside;
}

TEST(HBCIAdminDlg, OpensWithItsIconAndPagesThatFitItEvenWithoutACardTerminalManagerAndTellsHowItWasClosed)
{
    // The sheet has to open although this class cannot be had, and no message about it is
    // expected.
    const ReplacedClass missing(clsid::kCardTerminalManager);
    for (const int button : {IDOK, IDCANCEL}) {
        int result = 0;
        Administrator user(&result);
        // Compares handles and not pictures, so LoadAppletIcon has to hand out the same icon at
        // each call.
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(user.Front(), WM_GETICON, ICON_SMALL, 0)),
                  LoadAppletIcon());
        EXPECT_THAT(SticksOut(GetParent(user.Control(IDC_CONTACTS_LIST))), IsEmpty());
        // A property sheet creates a page when it is first shown, so the tab must be opened before
        // its controls can be measured.
        user.OpenTab("Herstellerhinweis");
        EXPECT_THAT(SticksOut(GetParent(user.Control(IDC_ABOUT_COMPONENTS))), IsEmpty());
        user.Click(button);
        user.IsDone();
        EXPECT_EQ(result, button);
    }
}

} // namespace
