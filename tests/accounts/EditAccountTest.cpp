/*
 * Runs the account dialog on a fake segment and checks what it shows of the segment and what it
 * writes back. The fixture fills the segment, Start opens the dialog for a simulated user, and the
 * tests then compare the dialog's result with the segment's journal. The journal keeps the writes
 * in their order, so an empty one proves that a refused entry changed nothing.
 */
#include "accounts/EditAccount.h"

#include "res/ids/Accounts.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

namespace {

class EditAccount : public testing::Test {
protected:
    EditAccount()
    {
        account->properties = {{"Kontoverbindung1,Kreditinstitutcode1", "90000002"},
                               {"Kontoverbindung1,Kontonummer1", "4711"},
                               {"Kundenid1,1", "K1"},
                               {"Kontoproduktbezeichnung1,1", "Giro"},
                               {"Kontowaehrung1,1", "CHF"},
                               {"NameEins1,1", "Anna"}};
    }

    User Start()
    {
        return User([this] { result = CEditAccount().DoModalForSegment(account->Wrapped()); });
    }

    ComPtr<FakeSegment> account = Make<FakeSegment>("HIUPD");
    int result = 0;
};

TEST_F(EditAccount, WritesTheEntriesWithinTheirLimits)
{
    User user = Start();
    EXPECT_EQ(user.Text(IDC_ACCOUNT_BANK_CODE), "90000002");
    EXPECT_TRUE(user.IsChecked(IDC_ACCOUNT_OTHER_CURRENCY) && user.CanUse(IDC_ACCOUNT_CURRENCY_CODE));
    EXPECT_EQ(user.Text(IDC_ACCOUNT_CURRENCY_CODE), "CHF");

    // Each of these four must be filled for OK to be usable. The 40 characters typed afterwards
    // exceed what the edits take: the journal below shows 10 left of the number, 30 of the
    // customer id and the product, and 27 of the holder.
    for (const UINT edit :
         {IDC_ACCOUNT_NUMBER, IDC_ACCOUNT_CUSTOMER_ID, IDC_ACCOUNT_PRODUCT, IDC_ACCOUNT_HOLDER}) {
        const char first = user.Text(edit).at(0);
        user.Type(edit, "");
        EXPECT_FALSE(user.CanUse(IDOK)) << edit;
        user.Type(edit, std::string(40, first));
    }
    user.Click(IDC_ACCOUNT_EURO);
    EXPECT_FALSE(user.CanUse(IDC_ACCOUNT_CURRENCY_CODE));
    user.Click(kHelpCommand);
    user.Click(IDOK);

    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(account->journal,
                ElementsAre("Put Kontoverbindung1,Kontonummer1=4444444444",
                            "Put Kundenid1,1=" + std::string(30, 'K'), "Put Kontowaehrung1,1=EUR",
                            "Put NameEins1,1=" + std::string(27, 'A'),
                            "Put Kontoproduktbezeichnung1,1=" + std::string(30, 'G')));
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Kontodaten.htm"));
}

TEST_F(EditAccount, TakesACurrencyCodeOfThreeLettersOrNone)
{
    User user = Start();
    // Two letters are too few and four too many. The check comes before the first write, so the
    // journal stays empty.
    for (const char* code : {"DM", "EURO"}) {
        user.Type(IDC_ACCOUNT_CURRENCY_CODE, code);
        user.Click(IDOK);
        user.Answer(IDS_CURRENCY_INVALID, IDOK, MB_ICONSTOP);
    }
    EXPECT_THAT(account->journal, IsEmpty());

    user.Type(IDC_ACCOUNT_CURRENCY_CODE, "");
    user.Click(IDOK);
    EXPECT_EQ(account->properties["Kontowaehrung1,1"], "");
}

TEST_F(EditAccount, OpensAndStaysOpenWhateverTheSegmentRefuses)
{
    account->failures = {{"Get Kontowaehrung1", E_FAIL}, {"Put NameEins1", E_FAIL}};
    User user = Start();
    // Reading stops at the currency that fails: the product was read before it, while the holder
    // stays empty although the segment has one.
    EXPECT_EQ(user.Text(IDC_ACCOUNT_PRODUCT), "Giro");
    EXPECT_EQ(user.Text(IDC_ACCOUNT_HOLDER), "");

    // The message goes straight to the dialog, so its handler runs although the button is
    // disabled, and has to check the entries itself.
    user.Do("get round the disabled button",
            [dialog = user.Front()] { SendMessageA(dialog, WM_COMMAND, IDOK, 0); });
    user.Answer(IDS_ACCOUNT_INCOMPLETE, IDOK, MB_ICONSTOP);
    user.Type(IDC_ACCOUNT_HOLDER, "Anna");
    user.Click(IDOK);
    user.Answer(kFakeFailure);
    user.Click(IDCANCEL);
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
