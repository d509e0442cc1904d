/*
 * Drives the page IDD_WIZ_BANK_KEYS against a fake medium and a fake bank, and checks both which
 * page comes next and what is left on the medium. A test first arranges keys, properties and
 * failures, then opens the page with StartOn, acts through User and at last reads the journal, the
 * key statuses and the wizard's state. The page's three choices are covered: keeping the keys,
 * fetching them online and importing a file. The tests of a refused import share FailOnce, which
 * makes one call of the medium fail, and mostly RefusedFile, which holds the keys that have to
 * come back.
 */
#include "res/ids/NewContactKeys.h"
#include "tests/harness/BankFiles.h"
#include "tests/wizards/KeyExchangeRun.h"

#include <optional>

namespace {

// Status of a key that is stored but not activated. The tables below set it against "16" for an
// active key and "8" for no key.
constexpr const char* kPending = FakeMedium::kPendingStatus;

/// The first call of the medium that begins so fails, either before its work or after it, while the
/// result lives.
[[nodiscard]] std::optional<LostAnswer> FailOnce(FakeMedium& medium, const std::string& call,
                                                 bool afterItsWork)
{
    // In-place construction builds the LostAnswer inside the optional. The caller has to keep the
    // result in a named variable, since a temporary would end the failure before the wizard has
    // even started.
    if (afterItsWork)
        return std::optional<LostAnswer>(std::in_place, medium, call);
    // This failure is entered in the medium's own table, so it does not depend on the empty
    // optional that is returned. A call that fails here leaves no entry in the journal, whereas
    // one whose answer is lost has already been written there.
    medium.failuresOnce[call] = E_FAIL;
    return std::nullopt;
}

// Being both fixture and run, it gives each test medium, bank, state and StartOn by their plain
// names. Tests that loop over a table mostly make a run of their own for each case instead,
// because keys and choices would carry over from one case to the next.
struct WizBankKeys : testing::Test, KeyExchangeRun {
    // Takes the user as an argument so that it also serves a run other than the fixture's own. It
    // ends with the press on Next; the box or page that follows is left to the caller to check.
    void Import(User& user, const std::string& content)
    {
        user.Click(IDC_BANK_KEYS_IMPORT);
        user.Type(IDC_BANK_KEYS_PATH, TheSandbox().WriteFile("bank.pkd", content));
        user.Next();
    }

    // Puts the same modulus into the bank's parameters and, as a pending key, onto the medium.
    // Tests call it from bank.whenSent, so that the key is not yet there when the page opens.
    void DeliverKey(const std::string& modulus)
    {
        bank.parameters->properties["BankCipheringKey"] = modulus;
        medium->keys[KeyId::BankCiphering] = {.status = kPending, .modulus = modulus};
    }
};

// Only the rows with profile 2 can keep their keys, whatever the status. Of these, "16" also
// preselects keeping, while a pending or empty status leaves the choice open but starts on the
// online one. Under profiles 3 and 5 even "16" does not help.
TEST_F(WizBankKeys, OffersToKeepOnlyKeysThatAreOfUse)
{
    const struct {
        const char* profile;
        const char* status;
        bool canKeep;
        UINT chosen;
    } cases[] = {
        {"1", "8", false, IDC_BANK_KEYS_ONLINE},     {"2", "16", true, IDC_BANK_KEYS_KEEP},
        {"2", kPending, true, IDC_BANK_KEYS_ONLINE}, {"2", "", true, IDC_BANK_KEYS_ONLINE},
        {"3", "16", false, IDC_BANK_KEYS_ONLINE},    {"5", "16", false, IDC_BANK_KEYS_ONLINE},
    };
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties = {{"SecurityProcedureCode", "RDH"},
                                  {"SecurityProcedureVersion", example.profile}};
        // Has to be set before StartOn, as the expectations read the controls just as the page has
        // opened them.
        run.medium->keys[KeyId::BankCiphering].status = example.status;

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        EXPECT_EQ(user.CanUse(IDC_BANK_KEYS_KEEP), example.canKeep) << example.profile << example.status;
        EXPECT_TRUE(user.IsChecked(example.chosen)) << example.profile << example.status;
        // Cancel ends the wizard while the run that it works on is still alive; the run goes at
        // the end of this iteration.
        user.Click(IDCANCEL);
    }
}

// One pending key is enough to ask for a comparison, as in the row with a pending signature key
// and an active ciphering key. The hash "AB12" equals CurrentBankKeyHash and spares the user that
// step, but "ab12" does not, so case counts. A missing signature key is no obstacle, whereas
// without a ciphering key the page stays, even though the hash matches.
TEST_F(WizBankKeys, AsksForAComparisonUnlessTheKeysAreActiveOrTheMediumKnowsTheirHash)
{
    const struct {
        const char* signature;
        const char* ciphering;
        const char* bankHash;
        int next;
    } cases[] = {
        {"16", "16", "", IDD_WIZ_USER_KEYS},          {"", "16", "", IDD_WIZ_USER_KEYS},
        {kPending, "16", "", IDD_WIZ_VERIFY_HASH},    {"8", kPending, "AB12", IDD_WIZ_USER_KEYS},
        {"8", kPending, "ab12", IDD_WIZ_VERIFY_HASH}, {"16", "", "AB12", IDD_WIZ_BANK_KEYS},
    };
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties = {{"BankHash", example.bankHash}, {"CurrentBankKeyHash", "AB12"}};
        run.medium->keys[KeyId::BankSignature].status = example.signature;
        run.medium->keys[KeyId::BankCiphering].status = example.ciphering;

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        user.Click(IDC_BANK_KEYS_KEEP);
        user.Next();
        EXPECT_EQ(user.Page(), example.next) << example.signature << ',' << example.ciphering;
        user.Click(IDCANCEL);
    }
}

TEST_F(WizBankKeys, StaysUntilTheBankHasSentItsKeys)
{
    state.USEBLZ = "11100000";
    // The first try ends in a refusal, the second in a failed call that shows a box, and only the
    // third brings a key. All three run on the same page, so the first two must leave it usable.
    bank.answers = {Refusal()};
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_BANK_KEYS);

    bank.failures["PutHBCIVersion"] = E_FAIL;
    user.Next();
    user.Answer(kFakeFailure);
    // Without these two lines the third try would fail like the second, and the journal compared
    // below would also hold the resets of earlier tries.
    bank.failures.clear();
    medium->journal.clear();

    bank.bankUserId = "B7";
    bank.whenSent = [&](const std::string&) { DeliverKey("C1"); };
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_VERIFY_HASH);
    user.Click(IDCANCEL);

    // The page is entered in the history once, by the try that went on; the two that stayed add
    // nothing.
    EXPECT_THAT(state.PageHistory, ElementsAre(IDD_WIZ_BANK_KEYS));
    // The order matters: both old bank keys are reset before the name that the bank has given is
    // written. That name goes to medium and state alike, while the customer keeps a user ID of its
    // own and gets the bank code set in the state at the start.
    EXPECT_THAT(medium->journal, ElementsAre("ResetBankKey 145", "ResetBankKey 150", "Put BankUserID=B7"));
    EXPECT_EQ(state.BankUserID, "B7");
    EXPECT_EQ(banking->customer.GetProperty(prop::kUserID), "anna");
    EXPECT_EQ(banking->customer.GetProperty(prop::kUSEBLZ), "11100000");
}

TEST_F(WizBankKeys, DoNothingMoreOnceTheWizardIsClosedByItsOwnerUnderTheLog)
{
    const std::string made = TheSandbox().WriteFile("neu.rdh", "");
    // The file counts as made by this wizard because it stands in KeyFiles, which is why it has to
    // vanish when the wizard ends without a contact.
    state.KeyFiles.Add({.path = made});
    state.SecurityMediaID = made;
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    // The online window is still open here, as CloseOnlineWindow has not been called. The page's
    // handler therefore gets control back after its own window has been destroyed.
    user.Do("closes the wizard", [&] { DestroyWindow(wizard.Handle()); });
    // No box after the wizard has gone, and the file of keys that nobody has goes with it.
    user.IsDone();
    EXPECT_FALSE(FileExists(made));
    // Shows that the dialog with the bank had really been opened, so that the wizard was closed
    // during a fetch and not before one.
    EXPECT_THAT(bank.journal, testing::Contains("Open 8,K1"));
}

TEST_F(WizBankKeys, LeavesNoKeyOfAFetchThatFailed)
{
    // The medium takes the bank's first key; then the dialog's answer is lost, or the bank refuses after it.
    bool lost = true;
    // In both passes the signature key reaches the medium first. In the first pass the callback
    // then throws, so the answer is lost; in the second it returns and the bank's refusal follows.
    bank.whenSent = [&](const std::string&) {
        medium->keys[KeyId::BankSignature] = {.status = kPending, .modulus = "C1"};
        if (lost)
            throw practice::Error(kFakeFailure);
    };
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    for (const char* failure : {"lost", "refused"}) {
        SCOPED_TRACE(failure);
        user.Next();
        CloseOnlineWindow(user);
        user.SeesPage(IDD_WIZ_BANK_KEYS);
        // The callback has just stored a pending key, so "8" can only come from the page having
        // taken it away again.
        EXPECT_EQ(medium->keys[KeyId::BankSignature].status, "8");
        // Prepares the second pass, so it has to stand at the end of the first. In the last pass
        // both lines have no further effect.
        lost = false;
        bank.answers = {Refusal()};
    }
    user.Click(IDCANCEL);
}

TEST_F(WizBankKeys, FallsBackFromRdh5ToRdh3WhenTheBankHasNoKeyForIt)
{
    UseProfile("5");
    // No key comes while the medium is still on version 5. The page has to change the medium's
    // version to 3 and ask again before this callback delivers anything.
    bank.whenSent = [&](const std::string&) {
        if (medium->properties["SecurityProcedureVersion"] == "3")
            DeliverKey("C3");
    };
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_VERIFY_HASH);
    user.Click(IDCANCEL);

    // Two pairs of Open and Close stand for one dialog under each profile, and the HBCI version is
    // put only once, ahead of both.
    EXPECT_THAT(bank.journal, ElementsAre("PutHBCIVersion 220", "Open 8,K1", "Close", "Open 8,K1", "Close"));
    EXPECT_EQ(state.BankKeys[prop::kBankCipheringKey], "C3");
}

TEST_F(WizBankKeys, KeepsRdh5WhenTheBankHasAKeyForItAndForgetsThatKeyOnAnImport)
{
    UseProfile("5");
    // Delivers under whatever version the medium has, so the first dialog succeeds and there is no
    // reason to fall back.
    bank.whenSent = [&](const std::string&) { DeliverKey("C5"); };
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    EXPECT_EQ(medium->properties["SecurityProcedureVersion"], "5");

    user.Back();
    // The file holds a ciphering key alone, which is enough for an import. The wizard goes
    // straight to the user's keys, with no comparison of hashes in between.
    Import(user, BankKeySegment("V"));
    user.SeesPage(IDD_WIZ_USER_KEYS);
    user.Click(IDCANCEL);
    // The fetch had filled this map with "C5". If the import left it there, the state would go on
    // naming a key that the file's key has replaced.
    EXPECT_THAT(state.BankKeys, IsEmpty());
}

TEST_F(WizBankKeys, ImportsAndActivatesTheKeysOfAFile)
{
    SetStatus({KeyId::UserSignature, KeyId::UserCiphering}, kPending);
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Click(IDC_BANK_KEYS_IMPORT);
    // A path of nothing but blanks counts as no path, so Next stays disabled.
    user.Type(IDC_BANK_KEYS_PATH, "  ");
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Click(IDC_BANK_KEYS_BROWSE);
    // The apostrophe in the modulus is also the sign that ends a segment in HBCI syntax. The data
    // must therefore be read by its stated length, not up to the next apostrophe.
    user.ChooseFile(TheSandbox().WriteFile("bank.pkd", BankKeySegment("S", "A1'B") + BankKeySegment("V")));
    user.Next();
    user.SeesPage(IDD_WIZ_USER_KEYS);
    user.Click(IDCANCEL);

    // The ciphering key, 150, goes first although the file names the signature key, 145, first.
    // Both keys and the name are stored before either key is activated, so a failure while storing
    // leaves no new key active.
    EXPECT_THAT(medium->journal, ElementsAre("StoreKey 150", "StoreKey 145", "Put BankUserID=BANK",
                                             "ActivateKey 150", "ActivateKey 145"));
    const FakeMedium::Key& key = medium->keys[KeyId::BankSignature];
    // The modulus is kept as hex digits of its bytes: A, 1, apostrophe and B become 41, 31, 27 and
    // 42.
    EXPECT_THAT((std::vector{key.number, key.version, key.modulus}), ElementsAre("3", "4", "41312742"));
}

/// A medium with the bank's keys confirmed in an earlier run, to which a file of other keys is offered.
struct RefusedFile : KeyExchangeRun {
    // Both keys are active and differ from each other in number, version and modulus, so a
    // put-back that mixes them up is noticed. The name "OLD" likewise differs from the "BANK" that
    // the file brings.
    RefusedFile()
    {
        SetStatus({KeyId::UserSignature, KeyId::UserCiphering}, kPending);
        medium->keys[KeyId::BankSignature] = kSignatureKey;
        medium->keys[KeyId::BankCiphering] = kCipheringKey;
        medium->properties["BankUserID"] = "OLD";
    }

    // Expects the import to fail, so the test must have set up a failure of the medium beforehand.
    // Afterwards the page is open again and its choices can be checked.
    void Offer(User& user)
    {
        user.Click(IDC_BANK_KEYS_IMPORT);
        user.Type(IDC_BANK_KEYS_PATH,
                  TheSandbox().WriteFile("bank.pkd", BankKeySegment("S") + BankKeySegment("V")));
        user.Next();
        user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
        user.SeesPage(IDD_WIZ_BANK_KEYS);
    }

    /// Status, number, version and modulus.
    [[nodiscard]] std::string Held(KeyId id)
    {
        const FakeMedium::Key& key = medium->keys[id];
        // One string lets a single expectation compare the whole key; kSignatureKey reads "16 1 2
        // 0A".
        return key.status + ' ' + key.number + ' ' + key.version + ' ' + key.modulus;
    }

    // Shared by all runs and copied onto each medium, so what a case does to its keys does not
    // reach the next.
    static inline const FakeMedium::Key kSignatureKey{
        .status = "16", .number = "1", .version = "2", .modulus = "0A"};
    static inline const FakeMedium::Key kCipheringKey{
        .status = "16", .number = "5", .version = "6", .modulus = "0B"};
};

// An import stores 150, stores 145, puts the name, activates 150 and activates 145. The put-back
// stores and activates 150, then 145, then puts the old name, but goes only as far as the import
// had got. When StoreKey 145 fails before its work, the journal shows the new 150, the old 150
// stored and activated, and then the old 145 too, since the page cannot tell whether the failed
// call took effect.
TEST_F(WizBankKeys, PutsBackTheKeysOfBeforeWhenTheMediumRefusesAFile)
{
    // Each step is put back whether it failed before its work or after it, so each case goes through the
    // whole put-back from the step on which it fails.
    const struct {
        // Start of a journal entry. "Put BankUserID" would match the put-back of "OLD" as well,
        // and that one gets through only because the failure strikes once.
        const char* refused;
        bool afterItsWork;
        // A call refused before its work is missing here. So "StoreKey 150" stands once in the
        // first row, from the put-back, and twice in the second, where the import's own call did
        // its work.
        std::vector<std::string> journal;
    } cases[] = {
        {"StoreKey 150", false, {"StoreKey 150", "ActivateKey 150"}},
        {"StoreKey 150", true, {"StoreKey 150", "StoreKey 150", "ActivateKey 150"}},
        {"StoreKey 145",
         false,
         {"StoreKey 150", "StoreKey 150", "ActivateKey 150", "StoreKey 145", "ActivateKey 145"}},
        {"StoreKey 145",
         true,
         {"StoreKey 150", "StoreKey 145", "StoreKey 150", "ActivateKey 150", "StoreKey 145",
          "ActivateKey 145"}},
        {"Put BankUserID",
         false,
         {"StoreKey 150", "StoreKey 145", "StoreKey 150", "ActivateKey 150", "StoreKey 145",
          "ActivateKey 145", "Put BankUserID=OLD"}},
        {"Put BankUserID",
         true,
         {"StoreKey 150", "StoreKey 145", "Put BankUserID=BANK", "StoreKey 150", "ActivateKey 150",
          "StoreKey 145", "ActivateKey 145", "Put BankUserID=OLD"}},
        {"ActivateKey 150",
         false,
         {"StoreKey 150", "StoreKey 145", "Put BankUserID=BANK", "StoreKey 150", "ActivateKey 150",
          "StoreKey 145", "ActivateKey 145", "Put BankUserID=OLD"}},
        {"ActivateKey 150",
         true,
         {"StoreKey 150", "StoreKey 145", "Put BankUserID=BANK", "ActivateKey 150", "StoreKey 150",
          "ActivateKey 150", "StoreKey 145", "ActivateKey 145", "Put BankUserID=OLD"}},
        {"ActivateKey 145",
         false,
         {"StoreKey 150", "StoreKey 145", "Put BankUserID=BANK", "ActivateKey 150", "StoreKey 150",
          "ActivateKey 150", "StoreKey 145", "ActivateKey 145", "Put BankUserID=OLD"}},
        {"ActivateKey 145",
         true,
         {"StoreKey 150", "StoreKey 145", "Put BankUserID=BANK", "ActivateKey 150", "ActivateKey 145",
          "StoreKey 150", "ActivateKey 150", "StoreKey 145", "ActivateKey 145", "Put BankUserID=OLD"}},
    };
    for (const auto& example : cases) {
        // The same journal is expected either way: where old keys exist they are stored over the
        // new ones, and no reset appears.
        for (const bool offersKeyResets : {true, false}) {
            SCOPED_TRACE(std::string(example.refused) + (example.afterItsWork ? " after its work" : "") +
                         (offersKeyResets ? ", with resets" : ", without resets"));
            RefusedFile run;
            run.medium->offersKeyResets = offersKeyResets;
            // Never read, but it has to live until the import is over. It is declared after the
            // run, so it ends before the medium that it refers to.
            const std::optional<LostAnswer> lost =
                FailOnce(*run.medium.get(), example.refused, example.afterItsWork);

            User user = run.StartOn(IDD_WIZ_BANK_KEYS);
            run.Offer(user);
            EXPECT_EQ(run.medium->journal, example.journal);
            EXPECT_EQ(run.Held(KeyId::BankSignature), "16 1 2 0A");
            EXPECT_EQ(run.Held(KeyId::BankCiphering), "16 5 6 0B");
            EXPECT_EQ(run.medium->properties["BankUserID"], "OLD");
            // The file's name may reach the state only once the whole import has succeeded.
            EXPECT_EQ(run.state.BankUserID, "");

            // Keeping must lead on without a comparison of hashes, which shows that the page, too,
            // takes the restored keys for active ones.
            user.Click(IDC_BANK_KEYS_KEEP);
            user.Next();
            EXPECT_EQ(user.Page(), IDD_WIZ_USER_KEYS);
            user.Click(IDCANCEL);
        }
    }
}

TEST_F(WizBankKeys, NoLongerOffersToKeepKeysThatItCouldNotPutBack)
{
    // Entries in failures last, those in failuresOnce strike a single time. In the first row
    // ActivateKey 145 thus fails in the import and again in the put-back, which leaves the old key
    // pending. In the other two the failed activation starts the put-back, and then the old name
    // cannot be written, or was never read, so "BANK" remains.
    const struct {
        const char* what;
        std::map<std::string, HRESULT> failures;
        std::map<std::string, HRESULT> failuresOnce;
        std::string signatureKey;
        std::string bankUserId;
    } cases[] = {
        {"the old signature key back, but not active",
         {{"ActivateKey 145", E_FAIL}},
         {},
         std::string(kPending) + " 1 2 0A",
         "OLD"},
        {"the old name refused",
         {{"Put BankUserID=OLD", E_FAIL}},
         {{"ActivateKey 150", E_FAIL}},
         "16 1 2 0A",
         "BANK"},
        {"the old name unknown",
         {{"Get BankUserID", E_FAIL}},
         {{"ActivateKey 150", E_FAIL}},
         "16 1 2 0A",
         "BANK"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        RefusedFile run;
        run.medium->failures = example.failures;
        run.medium->failuresOnce = example.failuresOnce;

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        run.Offer(user);
        EXPECT_EQ(run.Held(KeyId::BankSignature), example.signatureKey);
        EXPECT_EQ(run.Held(KeyId::BankCiphering), "16 5 6 0B");
        EXPECT_EQ(run.medium->properties["BankUserID"], example.bankUserId);
        // One part that did not come back is enough to withdraw the choice, even though the
        // ciphering key is whole again.
        EXPECT_FALSE(user.CanUse(IDC_BANK_KEYS_KEEP));
        EXPECT_FALSE(user.CanUse(IDC_BANK_KEYS_KEEP_HINT));
        user.Click(IDCANCEL);
    }
}

TEST_F(WizBankKeys, StillOffersToKeepTheKeysOfBeforeWhenTheMediumHeldNoSignatureKey)
{
    // Only a medium that cannot forget a key is left holding the file's signature key in place of none.
    const struct {
        bool afterItsWork;
        bool offersKeyResets;
        const char* signatureStatus;
        bool canKeep;
    } cases[] = {
        {false, false, "8", true},
        {true, false, kPending, false},
        {false, true, "8", true},
        {true, true, "8", true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(std::string(example.afterItsWork ? "after its work" : "before its work") +
                     (example.offersKeyResets ? ", with resets" : ", without resets"));
        RefusedFile run;
        // A key without any values stands for none: where the failure comes before the work,
        // nothing touches it and its status reads "8".
        run.medium->keys[KeyId::BankSignature] = {};
        run.medium->offersKeyResets = example.offersKeyResets;
        const std::optional<LostAnswer> lost =
            FailOnce(*run.medium.get(), "StoreKey 145", example.afterItsWork);

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        run.Offer(user);
        EXPECT_EQ(run.Held(KeyId::BankCiphering), "16 5 6 0B");
        EXPECT_EQ(run.medium->keys[KeyId::BankSignature].status, example.signatureStatus);
        EXPECT_EQ(user.CanUse(IDC_BANK_KEYS_KEEP), example.canKeep);
        // With no signature key, the active ciphering key alone is still worth keeping and leads
        // on to the user's keys.
        if (example.canKeep) {
            user.Click(IDC_BANK_KEYS_KEEP);
            user.Next();
            EXPECT_EQ(user.Page(), IDD_WIZ_USER_KEYS);
        }
        user.Click(IDCANCEL);
    }
}

TEST_F(WizBankKeys, LeavesNoKeyOfARefusedFileActiveOnAMediumWithoutKeysBefore)
{
    for (const char* refused :
         {"StoreKey 150", "StoreKey 145", "Put BankUserID", "ActivateKey 150", "ActivateKey 145"}) {
        // The first element spells out the pair, and the braced ones after it take their type from
        // it.
        for (const auto& [afterItsWork, offersKeyResets] :
             {std::pair{false, true}, {false, false}, {true, true}, {true, false}}) {
            SCOPED_TRACE(std::string(refused) + (afterItsWork ? " after its work" : "") +
                         (offersKeyResets ? ", with resets" : ", without resets"));
            KeyExchangeRun run;
            run.medium->offersKeyResets = offersKeyResets;
            const std::optional<LostAnswer> lost = FailOnce(*run.medium.get(), refused, afterItsWork);

            User user = run.StartOn(IDD_WIZ_BANK_KEYS);
            Import(user, BankKeySegment("S") + BankKeySegment("V"));
            user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
            user.SeesPage(IDD_WIZ_BANK_KEYS);
            for (const KeyId id : {KeyId::BankSignature, KeyId::BankCiphering}) {
                // Without resets the status depends on how far the import got, so only "16" is
                // ruled out. That must hold even where ActivateKey did its work and just its
                // answer was lost.
                const std::string& status = run.medium->keys[id].status;
                // A medium that cannot forget a key keeps the file's, but never as an active one.
                if (offersKeyResets)
                    EXPECT_EQ(status, "8") << static_cast<int>(id);
                else
                    EXPECT_NE(status, "16") << static_cast<int>(id);
            }
            user.Click(IDCANCEL);
        }
    }
}

TEST_F(WizBankKeys, StoresNothingOfAFileThatItRefuses)
{
    const std::string s = BankKeySegment("S");
    const std::string v = BankKeySegment("V");
    // In turn: no ciphering key, two of them, two signature keys, a key of another kind, an empty
    // modulus, text in place of the length and data, and two segments whose head before the first
    // plus sign is another one.
    const std::string refused[] = {
        s,
        v + v,
        s + s + v,
        BankKeySegment("D") + v,
        BankKeySegment("S", "") + v,
        s.substr(0, s.find('@')) + "not hex'" + v,
        "HIISA:1:3" + s.substr(s.find('+')) + v,
        "HKISA:1:2" + s.substr(s.find('+')) + v,
    };
    // The same page takes all of these files one after the other, so a refusal must also leave it
    // ready for the next.
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    for (const std::string& content : refused) {
        Import(user, content);
        user.Answer(IDS_BANK_KEY_FILE_UNREADABLE, IDOK, MB_ICONERROR);
    }

    user.Type(IDC_BANK_KEYS_PATH, TheSandbox().Path("missing.pkd"));
    user.Next();
    // A file that is not there gets the same text as an unreadable one, but a milder icon.
    user.Answer(IDS_BANK_KEY_FILE_UNREADABLE, IDOK, MB_ICONEXCLAMATION);
    user.Click(IDCANCEL);
    // Checked once at the end, which covers the whole series: each file must be judged in full
    // before the first key is stored.
    EXPECT_THAT(medium->journal, IsEmpty());
}

} // namespace
