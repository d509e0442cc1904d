/*
 * Works the accounts tab of the contact sheet as a user would, and compares the list with what the
 * contact holds. Some tests use fakes, whose accounts, journal and failures they can set and read.
 * Others use a synchronised practice contact and read it again from the store. Between them they
 * hold that a change is stored as soon as it is confirmed, that a cancelled one leaves no trace,
 * and that after a failure the list follows the contact.
 */
#include "accounts/AccountFields.h"
#include "res/ids/Accounts.h"
#include "tests/contactsheet/SheetRun.h"
#include "tests/harness/Practice.h"

namespace {

ComPtr<FakeSegment> Account(const std::string& number, const std::string& secondName = "")
{
    // The second name is joined to the first in the list: "Berg" gives "Anna Berg", and the empty
    // default gives "Anna" without a trailing blank.
    return Make<FakeSegment>("HIUPD", Properties{{"Kontoverbindung1,Kontonummer1", number},
                                                 {"Kontoproduktbezeichnung1,1", "Giro"},
                                                 {"NameEins1,1", "Anna"},
                                                 {"NameZwei1,1", secondName},
                                                 {"Kontowaehrung1,1", "EUR"},
                                                 {"Kundenid1,1", "4711"}});
}

/// What the account dialog shows of each account, as the banking component has stored it.
User::Table StoredAccounts(std::string_view contact = "anna")
{
    User::Table table;
    // Fetches the contact anew, not through the objects of an open sheet, so a change that was
    // never stored does not show.
    const qor::Segments accounts = StoredContact(contact).GetUpd().GetAccounts();
    for (int index = 0; index < accounts.GetCount(); ++index) {
        const qor::Segment account = accounts.GetItem(index);
        // The reference holds for this round only, as the next emplace_back may move the rows.
        std::vector<std::string>& fields = table.emplace_back();
        // The order is that of this table, not of the list in the window: the currency has index 2
        // and the holder's name index 3, which a test below relies on.
        for (const UpdField& field : {hiupd::kAccountNumber, hiupd::kCustomerId, hiupd::kCurrency,
                                      hiupd::kName1, hiupd::kProductName})
            fields.push_back(field.Read(account));
    }
    return table;
}

std::vector<std::string> Numbers(const std::vector<qor::Segment>& accounts)
{
    // Reads the segments that a fake holds at this moment. ListedNumbers reads the window and
    // StoredNumbers the store, so a test can tell which of the three has fallen behind.
    std::vector<std::string> numbers;
    numbers.reserve(accounts.size());
    for (const qor::Segment& account : accounts)
        numbers.push_back(hiupd::kAccountNumber.Read(account));
    return numbers;
}

std::vector<std::string> ListedNumbers(const User& user)
{
    std::vector<std::string> numbers;
    // The number is the list's first column. A row without columns makes at() throw.
    for (const std::vector<std::string>& row : user.Rows(IDC_ACCOUNTS_LIST))
        numbers.push_back(row.at(0));
    return numbers;
}

std::vector<std::string> StoredNumbers()
{
    std::vector<std::string> numbers;
    // Without an argument this is the contact "anna".
    for (const std::vector<std::string>& account : StoredAccounts())
        numbers.push_back(account.at(0));
    return numbers;
}

TEST(EditContactAccounts, ListsWhatCanBeReadOfEachAccount)
{
    const auto unreadable = Account("3");
    // Every read of this segment fails, whereas the next one fails only at the second name.
    unreadable->failures["Get"] = E_FAIL;
    const auto halfReadable = Account("4");
    halfReadable->failures["Get NameZwei1"] = E_FAIL;
    const SheetRun run;
    run.upd->accounts = {Account("2")->Wrapped(), unreadable->Wrapped(), halfReadable->Wrapped(),
                         Account("1", "Berg")->Wrapped()};

    User user = run.Open();
    user.OpenTab("Konten");
    // The unreadable account keeps a row of its own, so rows and accounts still match by index.
    // The half readable one shows what was read before the failure: the currency and the customer
    // id stay blank, though they could be read.
    EXPECT_EQ(user.Rows(IDC_ACCOUNTS_LIST),
              (User::Table{{"2", "Giro", "Anna", "EUR", "4711"},
                           {"", "!!! HIUPD-Segmentdaten fehlerhaft für dieses Konto !!!", "", "", ""},
                           {"4", "Giro", "Anna", "", ""},
                           {"1", "Giro", "Anna Berg", "EUR", "4711"}}));
    user.Click(IDCANCEL);
}

TEST(EditContactAccounts, StoresEachChangeAtOnce)
{
    User user = OpenSheet(SynchronisedPinTanContact(kTwoStepBank));
    std::vector<std::string> expected = StoredNumbers();
    ASSERT_THAT(expected, Not(IsEmpty()));
    // A new account goes to the end, so its row is the old count: with two accounts it is row 2.
    const auto newRow = static_cast<int>(expected.size());
    user.OpenTab("Konten");

    user.Click(IDC_ACCOUNTS_NEW);
    user.Type(IDC_ACCOUNT_NUMBER, "111");
    user.Click(IDOK);
    expected.emplace_back("111");
    // The sheet is still open here, so it was OK in the account's own dialog that stored the
    // account.
    EXPECT_EQ(StoredNumbers(), expected);

    user.DoubleClickRow(IDC_ACCOUNTS_LIST, newRow);
    user.Type(IDC_ACCOUNT_NUMBER, "222");
    user.Click(IDOK);
    expected.back() = "222";
    EXPECT_EQ(StoredNumbers(), expected);

    user.ClickRow(IDC_ACCOUNTS_LIST, 0);
    user.Click(IDC_ACCOUNTS_REMOVE);
    // The flags are part of the check: No is the default button, so that Enter alone removes
    // nothing.
    user.Answer(IDS_CONFIRM_REMOVE_ACCOUNT, IDYES, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    expected.erase(expected.begin());
    EXPECT_EQ(user.Rows(IDC_ACCOUNTS_LIST).size(), expected.size());
    EXPECT_EQ(user.Rows(IDC_ACCOUNTS_LIST).back()[0], "222");
    // No row is chosen after a removal, and both buttons need one.
    EXPECT_FALSE(user.CanUse(IDC_ACCOUNTS_REMOVE) || user.CanUse(IDC_ACCOUNTS_EDIT));

    // Cancelling the sheet takes back none of the changes made so far.
    user.Click(IDCANCEL);
    EXPECT_EQ(StoredNumbers(), expected);
}

TEST(EditContactAccounts, StoresNothingThatIsCancelledOrRefused)
{
    const SheetRun run;
    run.upd->accounts = {Account("1")->Wrapped()};
    User user = run.Open();
    user.OpenTab("Konten");

    user.ClickRow(IDC_ACCOUNTS_LIST, 0);
    user.Click(IDC_ACCOUNTS_EDIT);
    user.Click(IDCANCEL);
    user.Click(IDC_ACCOUNTS_REMOVE);
    user.Answer(IDS_CONFIRM_REMOVE_ACCOUNT, IDNO);
    // Set while the sheet is open, so the property has to be read when the button is clicked.
    run.contact->properties["NeedSynchronisation"] = "1";
    user.Click(IDC_ACCOUNTS_NEW);
    user.Answer(IDS_SYNCHRONISE_BEFORE_ACCOUNTS, IDOK, MB_ICONSTOP);

    // OK on the sheet itself must not store the accounts either.
    user.Click(IDOK);
    EXPECT_THAT(run.upd->journal, IsEmpty());
}

TEST(EditContactAccounts, StoresNothingOfAnEditThatFailedHalfWayAndWasCancelled)
{
    // Indexes into a row of StoredAccounts. The first also serves to count writes, since the
    // dialog writes the number, the customer id and the currency in this order.
    constexpr int kCurrencyField = 2;
    constexpr int kHolderField = 3;
    // After the failed edit, "anna" changes another account and "berta" removes one. Either step
    // stores something, and would carry along whatever the cancelled edit had left behind.
    for (const std::string contact : {"anna", "berta"}) {
        SCOPED_TRACE(contact);
        const bool removes = contact == "berta";
        (void)SynchronisedPinTanContact(kTwoStepBank, contact);
        // From here on the components come from the test program, where the hook below reaches
        // them.
        const LinkedInPractice linkedIn;
        User::Table expected = StoredAccounts(contact);
        // Row 0 takes the failed edit and row 1 the step that follows.
        ASSERT_GE(expected.size(), 2U);
        User user = OpenSheet(StoredContact(contact));
        user.OpenTab("Konten");

        user.DoubleClickRow(IDC_ACCOUNTS_LIST, 0);
        user.Type(IDC_ACCOUNT_NUMBER, "999");
        user.Type(IDC_ACCOUNT_CUSTOMER_ID, "0815");
        int calls = 0;
        // Set only after the fields are filled in, so that the count starts with the writes. Calls
        // 1 and 2 pass, call 3 throws, and later ones pass again.
        practice::beforeEveryCall = [&] {
            // The number and the customer id are written, the currency is not.
            if (++calls == kCurrencyField + 1)
                throw std::logic_error("broken");
        };
        user.Click(IDOK);
        user.Answer("unerwarteter Fehler", IDOK, MB_OK | MB_ICONERROR);
        practice::beforeEveryCall = nullptr;
        // Two fields of the account are already changed, and cancelling has to bring back their
        // old values.
        user.Click(IDCANCEL);

        if (removes) {
            user.ClickRow(IDC_ACCOUNTS_LIST, 1);
            user.Click(IDC_ACCOUNTS_REMOVE);
            user.Answer(IDS_CONFIRM_REMOVE_ACCOUNT, IDYES);
            expected.erase(expected.begin() + 1);
        } else {
            user.DoubleClickRow(IDC_ACCOUNTS_LIST, 1);
            user.Type(IDC_ACCOUNT_HOLDER, "Berta");
            user.Click(IDOK);
            expected.at(1).at(kHolderField) = "Berta";
        }
        // The first row expected still has its old number and customer id, so a leftover "999" or
        // "0815" fails here.
        EXPECT_EQ(StoredAccounts(contact), expected);
        user.Click(IDCANCEL);
        user.IsDone();
    }
}

TEST(EditContactAccounts, ShowsAFailureAndStaysUsable)
{
    const SheetRun run;
    run.upd->accounts = {Account("1")->Wrapped()};
    run.upd->failures["Store"] = E_FAIL;
    {
        // The first sheet ends with this block, before a second one is opened on the same fakes.
        User user = run.Open();
        user.OpenTab("Konten");
        user.DoubleClickRow(IDC_ACCOUNTS_LIST, 0);
        user.Click(IDOK);
        user.Answer(kFakeFailure);
        EXPECT_EQ(user.Rows(IDC_ACCOUNTS_LIST).size(), 1U);
        user.Click(IDCANCEL);
    }

    // Now the accounts cannot even be fetched. The tab says so and stays empty, and the sheet can
    // still be closed.
    run.contact->failures["GetUpd"] = E_FAIL;
    User user = run.Open();
    user.OpenTab("Konten");
    user.Answer(kFakeFailure);
    EXPECT_THAT(user.Rows(IDC_ACCOUNTS_LIST), IsEmpty());
    user.Click(IDCANCEL);
}

TEST(EditContactAccounts, RemovesNoAccountBehindTheBoxOfAStoreThatFailed)
{
    const SheetRun run;
    run.upd->accounts = {Account("1")->Wrapped(), Account("2")->Wrapped(), Account("3")->Wrapped()};
    run.upd->failures["Store"] = E_FAIL;
    User user = run.Open();
    user.OpenTab("Konten");

    user.ClickRow(IDC_ACCOUNTS_LIST, 0);
    user.Click(IDC_ACCOUNTS_REMOVE);
    // The account leaves the contact before the store is attempted, so the message appears over a
    // list that is out of step with the contact.
    user.Answer(IDS_CONFIRM_REMOVE_ACCOUNT, IDYES);
    // The list still shows the first row chosen, which is the second account by now.
    user.ClickBehind(IDC_ACCOUNTS_REMOVE);
    user.Answer(kFakeFailure);

    // Just one account is gone. Had the click behind the message counted, "2" would be missing as
    // well.
    EXPECT_THAT(Numbers(run.upd->accounts), ElementsAre("2", "3"));
    EXPECT_EQ(user.Rows(IDC_ACCOUNTS_LIST).size(), 2U);
    EXPECT_EQ(user.Rows(IDC_ACCOUNTS_LIST).front()[0], "2");
    user.Click(IDCANCEL);
}

TEST(EditContactAccounts, ListsWhatTheContactHoldsAfterAChangeThatDidItsWorkAndFailed)
{
    using AccountNumbers = std::vector<std::string>;
    for (const bool removes : {true, false}) {
        SCOPED_TRACE(removes ? "removal" : "new account");
        const SheetRun run;
        run.upd->accounts = {Account("1")->Wrapped(), Account("2")->Wrapped(), Account("3")->Wrapped()};
        User user = run.Open();
        user.OpenTab("Konten");
        {
            // The condition turns true once the change is made, with two accounts after a removal
            // or four after an addition. The answer is lost only then, and the block ends this
            // before the list is used again.
            const LostAnswer lost([&] { return run.upd->accounts.size() != 3; });
            if (removes) {
                user.ClickRow(IDC_ACCOUNTS_LIST, 0);
                user.Click(IDC_ACCOUNTS_REMOVE);
                user.Answer(IDS_CONFIRM_REMOVE_ACCOUNT, IDYES);
            } else {
                user.Click(IDC_ACCOUNTS_NEW);
                user.Type(IDC_ACCOUNT_NUMBER, "4");
                user.Click(IDOK);
            }
            user.Answer(kLostAnswer, IDOK, MB_ICONERROR);
        }
        // What the contact holds although the call reported a failure. The list must show the
        // same, not the state before the change.
        AccountNumbers held = removes ? AccountNumbers{"2", "3"} : AccountNumbers{"1", "2", "3", "4"};
        ASSERT_EQ(Numbers(run.upd->accounts), held);
        EXPECT_EQ(ListedNumbers(user), held);

        // The row that shows "2" is the account that goes.
        const std::vector<std::string> listed = ListedNumbers(user);
        // Finds the row by its text, since "2" is in row 0 after the removal and in row 1 after
        // the addition.
        user.ClickRow(IDC_ACCOUNTS_LIST, static_cast<int>(std::ranges::find(listed, "2") - listed.begin()));
        user.Click(IDC_ACCOUNTS_REMOVE);
        user.Answer(IDS_CONFIRM_REMOVE_ACCOUNT, IDYES);
        std::erase(held, "2");
        EXPECT_EQ(Numbers(run.upd->accounts), held);
        EXPECT_EQ(ListedNumbers(user), held);
        user.Click(IDCANCEL);
        user.IsDone();
    }
}

} // namespace
