/*
 * Drives the contact page of the sheet through a `User` and checks what reaches a fake contact and
 * its fake medium. Each test builds a `SheetRun` from the properties that matter to it, opens the
 * sheet, edits fields and presses a button. The fakes then hold a journal of "Put name=value"
 * entries, which `ElementsAre` compares in order, so the sequence of writes is tested along with
 * the values. A field left as it was must leave no entry.
 */
#include "res/ids/Wizards.h"
#include "tests/contactsheet/SheetRun.h"
#include "tests/harness/Practice.h"

namespace {

// Leaves the sheet itself open: the `IDOK` clicked here closes only the version dialog, so nothing
// is written until the caller presses OK once more.
void ChooseVersion(User& user, UINT radio)
{
    user.Click(IDC_CONTACT_CHOOSE_VERSION);
    user.Click(radio);
    user.Click(IDOK);
}

TEST(EditContactContact, ShowsTheContactUnderTheBanksLabels)
{
    // `SheetRun` fills in its defaults with `insert`, which skips keys already present, so the
    // empty version is kept instead of "300" and has to be shown as 2.0.1.
    const SheetRun run(Properties{{"UserIDName", "Anmeldename"}, {"HBCIVersion", ""}});
    User user = run.Open();

    EXPECT_EQ(user.Text(IDC_CONTACT_DISPLAY_NAME), "Hausbank");
    EXPECT_EQ(user.Text(IDC_CONTACT_PROTOCOL), "HBCI 2.0.1");
    EXPECT_EQ(user.Text(IDC_CONTACT_BANK_CODE), "12345678");
    EXPECT_EQ(user.Text(IDC_CONTACT_USER_ID_LABEL), "Anmeldename");
    EXPECT_EQ(user.Text(IDC_CONTACT_USER_ID), "anna");
    // The properties carry a label for the user ID only, so this one keeps its default text,
    // mnemonic included.
    EXPECT_EQ(user.Text(IDC_CONTACT_CUSTOMER_ID_LABEL), "&Kunden-ID:");
    EXPECT_EQ(user.Text(IDC_CONTACT_CUSTOMER_ID), "4711");

    user.Click(IDOK);
    user.IsDone();
    EXPECT_THAT(run.contact->journal, IsEmpty());
}

TEST(EditContactContact, LetsOnlyAKeyFileBeExchanged)
{
    // The empty type stands for the key file, whose path is shown and may be edited. The other
    // types show a fixed description, and "2" is one the page has no name for.
    const std::pair<std::string, std::string> media[] = {{"", R"(C:\anna.rdh)"},
                                                         {"1", "Chipkarte"},
                                                         {"4", "HBCI+ mit PIN/TAN"},
                                                         {"2", "Unbekanntes Sicherheitsverfahren!"}};
    for (const auto& [type, text] : media) {
        const SheetRun run(Properties{{"SecurityMediaType", type}});
        User user = run.Open();
        EXPECT_EQ(user.Text(IDC_CONTACT_MEDIUM), text);
        EXPECT_EQ(user.CanUse(IDC_CONTACT_MEDIUM), type.empty()) << text;
        EXPECT_EQ(user.CanUse(IDC_CONTACT_BROWSE), type.empty()) << text;
        user.Click(IDCANCEL);
    }
}

TEST(EditContactContact, WritesTheIdentityToTheContactAfterTheMedium)
{
    const SheetRun run;
    User user = run.Open();
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    ChooseVersion(user, IDC_VERSION_220);
    user.Type(IDC_CONTACT_BANK_CODE, "87654321");
    user.Type(IDC_CONTACT_USER_ID, "berta");
    user.Type(IDC_CONTACT_CUSTOMER_ID, "");
    user.Type(IDC_CONTACT_MEDIUM, R"(C:\berta.rdh)");
    user.Click(IDOK);
    // Taking the journal out while the question is still open splits the writes in two. "UserID"
    // and "BankCode" are absent from this first batch because they wait for the answer, and the
    // emptied journal lets the last check see them alone.
    EXPECT_THAT(std::exchange(run.contact->journal, {}),
                ElementsAre("Put Contact=Zweitbank", "Put HKVVBVersion=", "Put BPD=", "Put UPD=",
                            "Put CustomerID=", R"(Put SecurityMediaID=C:\berta.rdh)", "Put HBCIVersion=220"));

    user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES, MB_YESNO | MB_ICONQUESTION);
    user.IsDone();
    // The medium gets no display name, path or HKVVB version, and its four entries come before the
    // contact's last two.
    EXPECT_THAT(run.medium->journal, ElementsAre("Put CustomerID=", "Put HBCIVersion=220", "Put UserID=berta",
                                                 "Put BankCode=87654321"));
    EXPECT_THAT(run.contact->journal, ElementsAre("Put UserID=berta", "Put BankCode=87654321"));
}

TEST(EditContactContact, KeepsTheHkvvbVersionUnlessFinTs3IsLeftForHbci)
{
    // The remaining case, 300 to 220, is in the test above and does clear the HKVVB version.
    for (const auto& [stored, radio] :
         {std::pair{"220", IDC_VERSION_300}, {"300", IDC_VERSION_400}, {"400", IDC_VERSION_220}}) {
        const SheetRun run(Properties{{"HBCIVersion", stored}});
        User user = run.Open();
        ChooseVersion(user, radio);
        user.Click(IDOK);
        user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDNO);

        // "Put HKVVBVersion=" would be a fourth entry and fail the match; it does not contain
        // "HBCIVersion" either, so it can't pass for the third.
        EXPECT_THAT(run.contact->journal, ElementsAre("Put BPD=", "Put UPD=", HasSubstr("HBCIVersion")));
        EXPECT_THAT(run.medium->journal, IsEmpty());
    }
}

TEST(EditContactContact, ProposesTheOldestVersionForAnUnknownOne)
{
    // No radio button stands for 230, so the dialog preselects 2.0.1, yet cancelling it must leave
    // the page at 2.30.
    const SheetRun run(Properties{{"HBCIVersion", "230"}});
    User user = run.Open();
    user.Click(IDC_CONTACT_CHOOSE_VERSION);
    EXPECT_TRUE(user.IsChecked(IDC_VERSION_201));
    user.Click(IDCANCEL);
    EXPECT_EQ(user.Text(IDC_CONTACT_PROTOCOL), "HBCI 2.30");

    // OK without touching a radio button accepts the preselected version. The sheet's own Cancel
    // then discards it.
    user.Click(IDC_CONTACT_CHOOSE_VERSION);
    user.Click(IDOK);
    EXPECT_EQ(user.Text(IDC_CONTACT_PROTOCOL), "HBCI 2.0.1");
    user.Click(IDCANCEL);
    EXPECT_THAT(run.contact->journal, IsEmpty());
}

TEST(EditContactContact, TellsOnlyTheContactOfAnotherKeyFile)
{
    const std::string path = TheSandbox().WriteFile("neu.rdh", "");
    const SheetRun run;
    User user = run.Open();
    user.Click(IDC_CONTACT_BROWSE);
    user.Sees(LoadText(IDS_CHOOSE_KEY_FILE));
    user.ChooseFile(path);
    user.Click(IDOK);
    // Nothing is answered between OK and here: a new path alone raises no offer to update the
    // medium.
    user.IsDone();
    EXPECT_THAT(run.contact->journal, ElementsAre("Put SecurityMediaID=" + path));
}

TEST(EditContactContact, DoesNotOfferToUpdateThePinTanMedium)
{
    const SheetRun run(Properties{{"SecurityMediaType", "4"}});
    User user = run.Open();
    user.Type(IDC_CONTACT_BANK_CODE, "87654321");
    user.Click(IDOK);
    user.IsDone();
    EXPECT_THAT(run.contact->journal, ElementsAre("Put BankCode=87654321"));
}

TEST(EditContactContact, TriesTheMediumThreeTimesAndWritesTheContactAllTheSame)
{
    // With 1, the failure is lifted while the first message is up, so the second try reaches the
    // medium. With 3, it is lifted during the third message, which is too late because no fourth
    // try follows.
    for (const int failures : {1, 3}) {
        const SheetRun run;
        run.contact->failures["GetSecurity"] = E_FAIL;
        User user = run.Open();
        user.Type(IDC_CONTACT_USER_ID, "berta");
        user.Click(IDOK);
        user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES);
        for (int shown = 1; shown <= failures; ++shown) {
            // This must come before the answer, since answering is what sets off the next try.
            if (shown == failures)
                run.contact->failures.clear();
            user.Answer(kFakeFailure);
        }
        user.IsDone();

        EXPECT_EQ(run.medium->properties.contains("UserID"), failures < 3);
        EXPECT_THAT(run.contact->journal, ElementsAre("Put UserID=berta"));
    }
}

TEST(EditContactContact, RefusesEmptyFieldsAndAnAmpersand)
{
    const SheetRun run;
    User user = run.Open();
    // Ends with "A&B" in both fields, which enables OK again and prepares the refusal below.
    for (const UINT required : {IDC_CONTACT_DISPLAY_NAME, IDC_CONTACT_MEDIUM}) {
        user.Type(required, "");
        EXPECT_FALSE(user.CanUse(IDOK));
        user.Type(required, "A&B");
    }

    user.Click(IDOK);
    user.Answer(IDS_CONTACT_NAME_AMPERSAND, IDOK, MB_ICONERROR);
    // Leaving the page runs the same check as OK, so the tab change is refused and the contact
    // page stays in front.
    user.OpenTab("Verbindung");
    user.Answer(IDS_CONTACT_NAME_AMPERSAND);
    user.SeesPage(IDD_EDIT_CONTACT);

    user.Type(IDC_CONTACT_DISPLAY_NAME, "");
    user.OpenTab("Verbindung");
    user.Click(IDOK);
    user.Answer(IDS_CONTACT_NAME_TAKEN);
    user.IsDone();
    EXPECT_THAT(run.contact->journal, IsEmpty());
}

TEST(EditContactContact, WritesNothingUnderAnotherContactsExactName)
{
    NewPinTanContact(kClassicBank, "Zweitbank");
    // Names are compared with regard to case. The exact match blocks the customer ID too, while
    // "ZWEITBANK" lets both changes through, hence 0 or 2 entries.
    for (const bool exact : {true, false}) {
        const SheetRun run(Properties{{"SecurityMediaType", "4"}});
        User user = run.Open();
        user.Type(IDC_CONTACT_DISPLAY_NAME, exact ? "Zweitbank" : "ZWEITBANK");
        user.Type(IDC_CONTACT_CUSTOMER_ID, "0815");
        user.Click(IDOK);
        if (exact)
            user.Answer(IDS_CONTACT_NAME_TAKEN, IDOK, MB_ICONERROR);
        user.IsDone();
        EXPECT_EQ(run.contact->journal.size(), exact ? 0U : 2U);
    }
}

TEST(EditContactContact, RenamesWhenTheOtherNamesCannotBeLookedUp)
{
    // Declared ahead of the sheet so that the replacement is in force from its opening until after
    // it is gone.
    const ReplacedClass noBanking(clsid::kBanking);
    const SheetRun run;
    User user = run.Open();
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    user.Click(IDOK);
    user.IsDone();
    EXPECT_THAT(run.contact->journal, ElementsAre("Put Contact=Zweitbank"));
}

} // namespace
