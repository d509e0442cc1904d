/*
 * Checks which ids the user's page accepts and how the wizard keeps a medium's bank, user and keys
 * in step. Next on the bank's page writes the new bank; Next on the user's page writes a changed
 * user id and only then resets the active keys that no longer fit. If a call fails or the user
 * cancels in between, the old values are written back, so the tests look at the medium after the
 * wizard has ended. Statuses are strung together as bank signature, bank ciphering, user
 * signature, user ciphering, with 16 for an active key and 8 for one that was reset.
 */
#include "res/ids/NewContact.h"
#include "tests/harness/Practice.h"
#include "tests/wizards/WizardRun.h"

namespace {

TEST(WizUserID, RefusesIdsThatAreTooLongOrTaken)
{
    NewPinTanContact(kClassicBank, "anna");
    const std::string tooLong(32, 'x');
    WizardRun run;
    // The customer id is too long as it stands, yet the first Next complains only about the
    // contact that exists.
    run.medium->properties = {{"BankCode", kClassicBank}, {"UserID", "anna"}, {"CustomerID", tooLong}};
    User user = run.StartOn(IDD_WIZ_USER_ID);
    user.Next();
    user.Answer(IDS_CONTACT_EXISTS, IDOK, MB_ICONEXCLAMATION);

    // As when the user shortens, but not by enough, what the medium holds.
    const auto overfill = [&](UINT edit) { SetWindowTextA(user.Control(edit), tooLong.substr(1).c_str()); };
    // An edit's text limit holds for typing but not for SetWindowText, so 31 characters get in.
    // The user is still anna here, which shows that the length is checked before the search for an
    // existing contact.
    overfill(IDC_CUSTOMER_ID);
    user.Next();
    user.Answer(IDS_CUSTOMER_ID_INVALID, IDOK, MB_ICONEXCLAMATION);
    // Both ids now have 31 characters, and the user id is complained about first.
    overfill(IDC_USER_ID);
    user.Next();
    user.Answer(IDS_USER_ID_INVALID, IDOK, MB_ICONEXCLAMATION);
    user.Type(IDC_USER_ID, "  ");
    EXPECT_FALSE(user.CanUse(kWizardNext));

    // Blanks around an id are cut off, so berta is stored bare and a customer id of one blank is
    // stored as empty.
    user.Type(IDC_USER_ID, " berta ");
    user.Type(IDC_CUSTOMER_ID, " ");
    user.Next();
    user.SeesPage(IDD_WIZ_HBCI_VERSION);
    user.Click(IDCANCEL);
    // Two entries in all: the refused attempts wrote nothing.
    EXPECT_THAT(run.medium->journal, ElementsAre("Put UserID=berta", "Put CustomerID="));
}

TEST(WizUserID, ResetsOnlyTheActiveKeysThatWereMadeForAnotherBankOrUser)
{
    // The bank ciphering key is pending, not active, and stays at 12 throughout. Another user
    // costs only the user's keys, another bank costs the bank signature key as well, and a medium
    // that offers no resets keeps them all.
    const struct {
        const char* bankCode;
        const char* userId;
        bool offersResets;
        const char* statuses;
    } cases[] = {
        {"11111111", "anna", true, "16 12 16 16 "},
        {"11111111", "berta", true, "16 12 8 8 "},
        {"22222222", "anna", true, "8 12 8 8 "},
        {"22222222", "berta", false, "16 12 16 16 "},
    };
    constexpr KeyId kKeys[] = {KeyId::BankSignature, KeyId::BankCiphering, KeyId::UserSignature,
                               KeyId::UserCiphering};
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->offersKeyResets = example.offersResets;
        run.medium->properties = {{"BankCode", "11111111"}, {"UserID", "anna"}};
        for (const KeyId key : kKeys)
            run.medium->keys[key].status = key == KeyId::BankCiphering ? FakeMedium::kPendingStatus : "16";

        User user = run.StartOn(IDD_WIZ_BANK_ID);
        user.Type(IDC_BANK_ID_CODE, example.bankCode);
        user.Next();
        user.Type(IDC_USER_ID, example.userId);
        user.Next();
        // Cancelling here does not bring back a key that has been reset, as the 8s in the table
        // show.
        user.Click(IDCANCEL);

        std::string statuses;
        for (const KeyId key : kKeys)
            statuses += run.medium->keys[key].status + ' ';
        EXPECT_EQ(statuses, example.statuses) << example.bankCode << ' ' << example.userId;
    }
}

TEST(WizUserID, EndsTheWizardWhenAnInvalidatedKeyCannotBeReset)
{
    WizardRun run;
    run.medium->properties = {{"BankCode", "11111111"}, {"UserID", "anna"}};
    for (const KeyId key :
         {KeyId::BankSignature, KeyId::BankCiphering, KeyId::UserSignature, KeyId::UserCiphering})
        run.medium->keys[key].status = "16";
    // 129 is the user signature key, third in the order of the resets, so both bank keys have been
    // reset when this one fails.
    run.medium->failures["ResetKey 129"] = E_FAIL;

    User user = run.StartOn(IDD_WIZ_BANK_ID);
    user.Type(IDC_BANK_ID_CODE, "22222222");
    user.Next();
    user.Next();
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
    user.IsDone();

    // In the journal below the bank's values are put back in the reverse of the order in which
    // they were written. Name and country were not set before and so become empty again; the
    // unchanged user id is not written at all.
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_THAT(run.state.PageHistory, IsEmpty());
    // The keys of the old bank that are left are its own again.
    EXPECT_THAT(run.medium->journal,
                ElementsAre("Put CountryCode=280", "Put BankCode=22222222", "Put BankName=", "ResetKey 145",
                            "ResetKey 150", "Put BankName=", "Put BankCode=11111111", "Put CountryCode="));
    EXPECT_EQ(run.medium->keys[KeyId::UserSignature].status, "16");
}

} // namespace

namespace {

std::string KeyStatuses(FakeMedium& medium)
{
    std::string statuses;
    for (const KeyId key :
         {KeyId::BankSignature, KeyId::BankCiphering, KeyId::UserSignature, KeyId::UserCiphering})
        statuses += medium.keys[key].status + ' ';
    return statuses;
}

} // namespace

TEST(WizUserID, LeavesNoMediumNamingAnotherBankOrUserThanTheActiveKeysWereMadeFor)
{
    // A refused call and a lost answer leave different traces. ResetKey 150 refused leaves that
    // key at 16, which gives 8 16 16 16; ResetKey 129 with its answer lost has done its work,
    // which gives 8 8 8 16. Either way the keys that come later are not touched.
    const struct {
        const char* way;
        const char* bankCode;
        const char* userId;
        const char* failing; ///< before its work
        const char* lost;    ///< after its work
        const char* statuses;
    } cases[] = {
        {"Cancel on the user's page", "22222222", "anna", "", "", "16 16 16 16 "},
        {"the bank's name lost", "22222222", "anna", "", "Put BankName", "16 16 16 16 "},
        {"a reset refused", "22222222", "anna", "ResetKey 150", "", "8 16 16 16 "},
        {"a reset lost", "22222222", "anna", "", "ResetKey 129", "8 8 8 16 "},
        {"the user id lost", "11111111", "berta", "", "Put UserID", "16 16 16 16 "},
        {"a reset of the user's keys refused", "11111111", "berta", "ResetKey 134", "", "16 16 8 16 "},
    };
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties = {{"BankCode", "11111111"}, {"BankName", "Eins"}, {"UserID", "anna"}};
        for (const KeyId key :
             {KeyId::BankSignature, KeyId::BankCiphering, KeyId::UserSignature, KeyId::UserCiphering})
            run.medium->keys[key].status = "16";
        if (*example.failing)
            run.medium->failures[example.failing] = E_FAIL;
        {
            // The block ends this object's life before the second run uses the same medium. It is
            // declared before the user and so outlives them.
            std::optional<LostAnswer> lost;
            if (*example.lost)
                lost.emplace(*run.medium.get(), example.lost);
            User user = run.StartOn(IDD_WIZ_BANK_ID);
            user.Type(IDC_BANK_ID_CODE, example.bankCode);
            user.Next();
            // A lost answer to the bank's name comes up on Next of the bank's page, so the user's
            // page is not reached. The other failures come up one page later.
            if (std::string_view(example.lost).starts_with("Put Bank")) {
                user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
            } else if (!*example.failing && !*example.lost) {
                user.SeesPage(IDD_WIZ_USER_ID);
                user.Click(IDCANCEL);
            } else {
                user.Type(IDC_USER_ID, example.userId);
                user.Next();
                user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
            }
            user.IsDone();
        }
        EXPECT_EQ(KeyStatuses(*run.medium.get()), example.statuses) << example.way;
        EXPECT_EQ(run.medium->properties["BankCode"] + ' ' + run.medium->properties["UserID"],
                  "11111111 anna")
            << example.way;

        // The next run for the same bank and user resets what the first left of the old ones.
        run.medium->failures.clear();
        WizardRun next;
        // The constructor has already wrapped a medium of its own, so the pointer and the state's
        // wrapper must both be replaced.
        next.medium = run.medium;
        next.state.SecurityMedium = next.medium->Wrapped();
        User user = next.StartOn(IDD_WIZ_BANK_ID);
        user.Type(IDC_BANK_ID_CODE, example.bankCode);
        user.Next();
        user.Type(IDC_USER_ID, example.userId);
        user.Next();
        user.SeesPage(IDD_WIZ_HBCI_VERSION);
        user.Click(IDCANCEL);
        // Keys that are at 8 already stay there and the active ones that do not fit follow. The
        // std::string makes == compare the text and not two pointers.
        EXPECT_EQ(KeyStatuses(*next.medium.get()),
                  example.bankCode == std::string("22222222") ? "8 8 8 8 " : "16 16 8 8 ")
            << example.way;
    }
}
