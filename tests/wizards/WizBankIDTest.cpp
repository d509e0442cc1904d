/*
 * Tests the page that asks for the bank code, with a small bank directory in place of the real
 * one. What is typed is looked up there, and Next carries the result into the wizard's state, from
 * which the user's page takes its labels. Next also moves the medium to the chosen bank, and the
 * medium's journal shows whether that was done, and in which order.
 */
#include "res/ids/NewContact.h"
#include "tests/wizards/WizardRun.h"

namespace {

/// Knows one bank with everything that a directory can say, and one with no more than a name.
class FakeDirectory : public practice::ComObject<IQorBankDirectory> {
public:
    HRESULT STDMETHODCALLTYPE GetRecord(BSTR bankCode, BSTR* record) override
    {
        // The record handed out is simply the bank code, which GetValue then uses to find the
        // bank's entries. An unknown code fails here, so GetValue is not reached with one.
        if (!banks_.contains(BstrToText(bankCode)))
            return E_FAIL;
        *record = SysAllocString(bankCode);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetValue(BSTR record, BSTR key, BSTR* value) override
    {
        return banks_[BstrToText(record)].Get(key, value);
    }

private:
    // The HBCI and PTAN entries differ wherever both exist, so a value taken from the wrong group
    // shows. The ID "(NICHT belegt)" makes the user's page hide the customer ID.
    std::map<std::string, Recorder> banks_{
        {"11111111",
         {{{"//BANK/NAME", "Eins & Co"},
           {"//BANK/USEBLZ", "11100000"},
           {"//BANK/HBCI/IP", "hbci.eins.example"},
           {"//BANK/HBCI/VER", "220"},
           {"//BANK/HBCI/ID", "(NICHT belegt)"},
           {"//BANK/HBCI/USR", "Teilnehmer"},
           {"//BANK/PTAN/URL", "https://eins.example"},
           {"//BANK/PTAN/VER", "300"},
           {"//BANK/PTAN/ID", "Kontonummer"},
           {"//BANK/PTAN/USR", "Anmeldename"}}}},
        {"22222222", {{{"//BANK/NAME", "Zwei"}}}},
    };
};

struct WizBankID : testing::Test, WizardRun {
    ReplacedClass directory{clsid::kBankDirectory, Make<FakeDirectory>()};
};

TEST_F(WizBankID, TakesEightDigitsAndNamesTheBank)
{
    medium->properties = {{"BankCode", "22222222"}, {"BankName", "Meine Bank"}};
    User user = StartOn(IDD_WIZ_BANK_ID);
    EXPECT_EQ(user.Text(IDC_BANK_ID_NAME), "Meine Bank");

    // The ninth digit of 111111119 is dropped, which leaves a known bank. An unknown code of eight
    // digits is accepted without a name. For 22222222 the name on the medium wins over the
    // directory's "Zwei".
    const struct {
        const char* typed;
        const char* name;
        bool complete;
    } cases[] = {
        {"111111119", "Eins & Co", true}, {"1111111", "", false},           {"1111111x", "", false},
        {"33333333", "", true},           {"22222222", "Meine Bank", true},
    };
    for (const auto& example : cases) {
        user.Type(IDC_BANK_ID_CODE, example.typed);
        EXPECT_EQ(user.Text(IDC_BANK_ID_NAME), example.name) << example.typed;
        EXPECT_EQ(user.CanUse(kWizardNext), example.complete) << example.typed;
        EXPECT_FALSE(user.CanUse(kWizardBack));
    }

    user.Next();
    user.Click(IDCANCEL);
    // The last code typed is the one the medium already has, so nothing is written and no key
    // needs a reset.
    EXPECT_THAT(medium->journal, IsEmpty());
    EXPECT_FALSE(state.ResetBankKeys || state.ResetUserKeys);
}

TEST_F(WizBankID, MovesTheMediumToAnotherBankAndTakesThatBanksWordsForPinTan)
{
    state.IsPinTan = true;
    state.BankCode = "11111111";
    User user = StartOn(IDD_WIZ_BANK_ID);
    user.Next();

    // The medium had no bank before, so this counts as a change of bank, and the keys of both
    // sides are marked for a reset.
    EXPECT_THAT(medium->journal,
                ElementsAre("Put CountryCode=280", "Put BankCode=11111111", "Put BankName=Eins & Co"));
    EXPECT_TRUE(state.ResetBankKeys && state.ResetUserKeys);
    EXPECT_EQ(state.DirectoryVersion, kFinTs300);
    EXPECT_EQ(state.DirectoryPinTanUrl, "https://eins.example");
    EXPECT_EQ(user.Text(IDC_USER_ID_LABEL), "Anmeldename");
    EXPECT_EQ(user.Text(IDC_CUSTOMER_ID_LABEL), "Kontonummer");
    EXPECT_THAT(user.Text(IDC_CUSTOMER_ID_HINT), HasSubstr("Feld Kontonummer: "));
    EXPECT_THAT(user.Text(IDC_CUSTOMER_ID_HINT), HasSubstr("von der Anmeldename abweichende"));
    user.Click(IDCANCEL);
}

TEST_F(WizBankID, LeavesNothingOfAnEarlierBankInForce)
{
    User user = StartOn(IDD_WIZ_BANK_ID);
    // The first of these banks has a record without details and the second has no record at all.
    // Both must clear what 11111111 left in the state.
    for (const char* otherBank : {"22222222", "33333333"}) {
        user.Type(IDC_BANK_ID_CODE, "11111111");
        user.Next();
        EXPECT_EQ(state.USEBLZ, "11100000");
        EXPECT_EQ(state.DirectoryVersion, kHbci220);
        EXPECT_EQ(user.Text(IDC_USER_ID_LABEL), "Teilnehmer");
        EXPECT_FALSE(user.IsVisible(IDC_CUSTOMER_ID));

        user.Back();
        user.Type(IDC_BANK_ID_CODE, otherBank);
        user.Next();
        // Joined together, the four texts are empty only if each of them is.
        EXPECT_EQ(state.USEBLZ + state.UserIDName + state.CustomerIDName + state.DirectoryHbciAddress, "");
        EXPECT_EQ(state.DirectoryVersion, 0);
        EXPECT_EQ(user.Text(IDC_USER_ID_LABEL), "Benutzerkennung:");
        EXPECT_TRUE(user.IsVisible(IDC_CUSTOMER_ID));
        EXPECT_THAT(user.Text(IDC_CUSTOMER_ID_HINT), HasSubstr("Feld Kunden-ID: "));
        user.Back();
    }
    user.Click(IDCANCEL);
}

TEST_F(WizBankID, ResetsNoKeyOfAMediumThatStillNamesTheOldBank)
{
    medium->properties = {{"BankCode", "22222222"}, {"BankName", "Meine Bank"}, {"UserID", "anna"}};
    // All four keys are in use, so a reset would have something to destroy and would be seen in
    // the journal.
    for (const KeyId key :
         {KeyId::UserSignature, KeyId::UserCiphering, KeyId::BankSignature, KeyId::BankCiphering})
        medium->keys[key].status = "16";
    medium->failures["Put BankCode"] = E_FAIL;

    User user = StartOn(IDD_WIZ_BANK_ID);
    user.Type(IDC_BANK_ID_CODE, "11111111");
    user.Next();
    // On this page, and then on the user's page, had the first taken the click.
    user.ClickBehind(kWizardNext);
    user.ClickBehind(kWizardNext);
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);

    user.IsDone();
    EXPECT_EQ(result, IDCANCEL);
    // The country was written before the bank code failed, so it is put back to what it was, here
    // nothing. No ResetKey follows.
    EXPECT_THAT(medium->journal, ElementsAre("Put CountryCode=280", "Put CountryCode="));
    EXPECT_EQ(medium->properties["BankCode"], "22222222");
    EXPECT_THAT(state.PageHistory, IsEmpty());
}

} // namespace
