/*
 * Runs PIN/TAN dialogs with the practice banks and checks the return codes, the data left in the
 * contact and the trace. Send gives each job a dialog of its own, and TanListsOf uses it to turn
 * the bank's TAN lists into short strings. The bank remembers changed PINs, used TANs, list states
 * and locks from one dialog to the next, so the statements of a test depend on their order. The
 * PinTanBank tests run once for the two-step bank and once for the classic one.
 */
#include "framework/Files.h"
#include "tests/companions/Dialogs.h"
#include "tests/harness/Harness.h"

namespace {

using enum DialogKind;

using Fields = std::map<std::string, std::string>;

/// Sends one job in a dialog of its own, in the form that the contact's bank takes.
qor::Response Send(const qor::Contact& contact, const std::string& transaction, const Fields& fields = {},
                   const std::string& tan = "", const std::string& pin = kPracticePin)
{
    // Only kTwoStepBank gets the HK form and any other bank code gets DK, so "PAE" becomes "HKPAE"
    // or "DKPAE". Tests that serve both banks therefore pass the bare suffix.
    const char* form = contact.GetBankCode() == kTwoStepBank ? "HK" : "DK";
    const qor::Segment job = qor::CreateBankingObject().CreateSegment(form + transaction, 1);
    for (const auto& field : fields)
        job.PutField(field.first, 1, field.second);

    // The codes that Open returns are dropped, so callers see only the job's response. A test
    // about the login itself uses OpenWithPin instead.
    const qor::Dialog dialog = contact.GetDialogWithPin(pin);
    (void)dialog.Open(Normal, "");
    // The TAN has to be in the medium before SendJob; the PIN already came with GetDialogWithPin.
    dialog.GetSecurity().PutProperty(prop::kTAN, tan);
    qor::Response response = dialog.SendJob(job);
    dialog.Close();
    return response;
}

/// For each list its number, its state and the codes of its used TANs, such as "1 A 2 3".
std::vector<std::string> TanListsOf(const qor::Contact& contact)
{
    // One job was sent, so item 0 is its answer, with one result segment for each list. No TAN is
    // passed, so reading the lists leaves their use codes as they were.
    const qor::Segments lists = Send(contact, "TAZ").GetJobs().GetItem(0).GetResultSegments();
    std::vector<std::string> lines;
    for (int index = 0; index < lists.GetCount(); ++index) {
        const qor::Segment list = lists.GetItem(index);
        // The reference stays valid while the TANs are appended, because the vector next grows in
        // the following round.
        std::string& line = lines.emplace_back(list.GetField("TANListennummer1", 1).ToText() + ' ' +
                                               list.GetField("Zustandskennzeichen1", 1).ToText());
        // Entries count from 1, and the first one without a use code ends the list. With codes 2
        // and 3 in entries 1 and 2, entry 3 is empty and the line reads "1 A 2 3".
        for (int entry = 1;; ++entry) {
            const Variant use = list.GetField(Format("TANInformation%d", entry), "Verbrauchskennzeichen1");
            if (use.IsEmpty())
                break;
            line += ' ' + use.ToText();
        }
    }
    return lines;
}

std::string Log()
{
    return ReadWholeFile(JoinPath(TheSandbox().Documents(), "HBCILOG.TXT"));
}

// A new contact does not know the bank's procedures yet, so the first opening is refused, but its
// 3920 brings the list. The second opening can then succeed with the same dialog object.
TEST(TwoStepBank, NamesItsProceduresToAClassicContactAndThenSynchronisesIt)
{
    const qor::Contact contact = NewPinTanContact(kTwoStepBank);
    const qor::Dialog dialog = contact.GetDialogWithPin(kPracticePin);
    EXPECT_THAT(ReturnCodes(dialog.Open(Synchronise, "K1")), ElementsAre(9050, 9800, 9955, 3920));
    // A refused opening leaves the dialog closed; opening one that is still open would be an
    // E_UNEXPECTED error.
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(contact.GetProperty(prop::kITANVerfahren), "900,910");
    // Learning the procedures does not count as synchronising, so the mark stays until the second
    // opening.
    EXPECT_TRUE(contact.IsSet(prop::kNeedSynchronisation));

    EXPECT_THAT(ReturnCodes(dialog.Open(Synchronise, "K1")), ElementsAre(3060, 20, 3920));
    EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));
    EXPECT_TRUE(contact.IsSet(prop::kSEPASupported));
    const qor::Segments bpd = contact.GetBpd().GetSegments();
    const qor::Segment hitans = bpd.GetItem(bpd.Find("HITANS", qor::Segments::kHighestVersion));
    // Procedures 900 and 910 fill the first two repetitions. The empty third one shows that the
    // segment offers no more than the list in the property.
    EXPECT_EQ(hitans.GetField(5, "Sicherheitsfunktion2").ToText(), "910");
    EXPECT_EQ(hitans.GetField(5, "TANVerfahrenName2").ToText(), "TAN-Generator");
    EXPECT_TRUE(hitans.GetField(5, "Sicherheitsfunktion3").IsEmpty());

    // Refresh works through the dialog opened above, so it has to come before any look at the
    // accounts.
    contact.As<qor::SepaAccounts>().Refresh(dialog);
    const qor::Segments accounts = contact.GetUpd().GetAccounts();
    ASSERT_EQ(accounts.GetCount(), 2);
    // Index 1 is the second account, and it carries the customer ID that was given to Open.
    EXPECT_EQ(accounts.GetItem(1).GetField("Kundenid1", 1).ToText(), "K1");
    // After DE and the check digits 50 come the bank code 90000001 and the account number
    // 1000000002.
    EXPECT_EQ(accounts.GetItem(1).GetField("IBAN1", 1).ToText(), "DE50900000011000000002");
}

TEST(ClassicBank, HasNoAccountsNoSepaAndNoTwoStepProcedure)
{
    const qor::Contact contact = SynchronisedPinTanContact(kClassicBank);
    EXPECT_EQ(contact.GetUpd().GetAccounts().GetCount(), 0);
    EXPECT_FALSE(contact.As<qor::SepaAccounts>());

    // The contact is made to claim a procedure that this bank does not have. The refusal carries
    // no 3920, since there is no list to offer.
    contact.PutProperty(prop::kITANVerfahren, "900");
    EXPECT_THAT(ReturnCodes(contact.GetDialogWithPin(kPracticePin).Open(Synchronise, "")),
                ElementsAre(9050, 9800, 9955));
}

// Two kinds of failure are kept apart here: wrong use of the dialog object throws a COM error,
// while a refused request comes back as a return code.
TEST(BankDialog, ReachesNoOtherBankAndTakesNothingOutOfTurn)
{
    try {
        (void)NewPinTanContact("37040044").GetDialog().Open(Synchronise, "");
        // Reached only if the foreign bank code did not make Open throw.
        ADD_FAILURE();
    } catch (const _com_error& error) {
        EXPECT_THAT(DescribeError(error), HasSubstr("nur die Übungsbanken"));
    }
    EXPECT_EQ(OpenWithPin(NewPinTanContact(kKeyBank), Normal), 9010);

    const qor::Dialog dialog = NewPinTanContact(kClassicBank).GetDialogWithPin(kPracticePin);
    const auto job = [](const char* name) { return qor::CreateBankingObject().CreateSegment(name, 1); };
    EXPECT_EQ(ErrorOf([&] { (void)dialog.SendJob(job("DKPSP")); }), E_UNEXPECTED);
    EXPECT_EQ(Verdict(dialog.Open(LockKeysWithoutMedium, "")), 9010);

    // Anybody may fetch the keys, so that dialog must not open the door to jobs.
    EXPECT_EQ(Verdict(dialog.Open(FetchBankKeys, "")), 20);
    EXPECT_EQ(Verdict(dialog.SendJob(job("DKPSP"))), 9010);
    EXPECT_EQ(ErrorOf([&] { (void)dialog.Open(Normal, ""); }), E_UNEXPECTED);
    // Ends the dialog opened for the keys, so that the same object can be opened again for jobs.
    dialog.Abort();

    EXPECT_EQ(Verdict(dialog.Open(Normal, "")), 20);
    // The classic bank takes DKPSP, so the HK form of the same job is refused even in an open
    // dialog.
    EXPECT_THAT(ReturnCodes(dialog.SendJob(job("HKPSP"))), ElementsAre(9050, 9010));
    // A segment without content is sent and refused with a code, whereas the missing segment below
    // throws.
    EXPECT_EQ(Verdict(dialog.SendJob(qor::Create<qor::Segment>(progid::kSegment))), 9010);
    EXPECT_EQ(Verdict(dialog.SendPredefined(PredefinedRequest::LockKeys)), 9120);
    EXPECT_EQ(ErrorOf([&] { (void)dialog.SendJob({}); }), E_INVALIDARG);
}

TEST(BankDialog, AsksForThePinOnceAndForATanWhenAJobNeedsOne)
{
    const qor::Dialog dialog = NewPinTanContact(kTwoStepBank).GetDialog();
    const qor::Segment job = qor::CreateBankingObject().CreateSegment("HKPAE", 1);
    job.PutField("NeuePIN1", 1, "neu");

    // Three prompts are expected for four calls. The first Open is cancelled, the second asks for
    // the PIN again, the third reuses it, and SendJob asks for the TAN. Two openings follow the
    // cancelled one because the first of them only brings the bank's procedures.
    User user([&] {
        EXPECT_EQ(ErrorOf([&] { (void)dialog.Open(Synchronise, ""); }), E_ABORT);
        (void)dialog.Open(Synchronise, "");
        (void)dialog.Open(Synchronise, "");
        EXPECT_EQ(Verdict(dialog.SendJob(job)), 20);
    });
    user.Click(IDCANCEL);
    EnterPin(user);
    EnterTan(user, "000000");
    user.IsDone();
}

class PinTanBank : public testing::TestWithParam<std::string> {
protected:
    // Built anew for each test, so no test sees another's PIN or TANs. GoogleTest sets the
    // parameter before it constructs the fixture, which is why GetParam works in this initialiser.
    const qor::Contact contact_ = SynchronisedPinTanContact(GetParam());
};

// With the empty prefix the tests end in /0 for the two-step bank and /1 for the classic one.
INSTANTIATE_TEST_SUITE_P(, PinTanBank, testing::Values(kTwoStepBank, kClassicBank));

TEST_P(PinTanBank, KeepsTheFirstPinUntilItIsChangedWithAFreshTan)
{
    EXPECT_EQ(OpenWithPin(contact_, Normal, "falsch"), 9942);
    EXPECT_EQ(OpenWithPin(NewPinTanContact(GetParam(), "bert"), Normal, ""), 9942);

    const Fields change{{"NeuePIN1", "neu"}};
    // Five digits, or six characters with a letter, are no TAN. The third try has a good TAN but
    // no new PIN; it must not use the TAN up, because the fourth succeeds with the same one.
    EXPECT_EQ(Verdict(Send(contact_, "PAE", change, "11111")), 9941);
    EXPECT_EQ(Verdict(Send(contact_, "PAE", change, "11111x")), 9941);
    EXPECT_EQ(Verdict(Send(contact_, "PAE", {}, "111111")), 9942);
    EXPECT_THAT(ReturnCodes(Send(contact_, "PAE", change, "111111")), ElementsAre(10, 20));

    EXPECT_EQ(OpenWithPin(contact_, Normal), 9942);
    // The new PIN is right, but 111111 was spent on the first change. The PIN must therefore still
    // be "neu" afterwards.
    EXPECT_EQ(Verdict(Send(contact_, "PAE", {{"NeuePIN1", "anders"}}, "111111", "neu")), 9943);
    EXPECT_EQ(OpenWithPin(contact_, Normal, "neu"), 20);
}

TEST_P(PinTanBank, ALockedAccessServesForNothingButUnlocking)
{
    // There is nothing to unlock yet. The refusal must leave 111111 unused, as the real unlocking
    // below needs it.
    EXPECT_EQ(Verdict(Send(contact_, "PSA", {}, "111111")), 9010);
    EXPECT_EQ(Verdict(Send(contact_, "PSP")), 20);
    EXPECT_EQ(Verdict(Send(contact_, "TAZ")), 9931);
    // A normal opening only warns of the lock with 3938, which lets the unlocking job through; a
    // synchronisation is refused with 9931.
    EXPECT_EQ(OpenWithPin(contact_, Normal), 3938);

    // The applet empties the BPD ahead of a synchronisation, and needs them to offer the way out.
    contact_.GetBpd().Reset();
    EXPECT_EQ(OpenWithPin(contact_, Synchronise), 9931);
    EXPECT_GT(contact_.GetBpd().GetSegments().GetCount(), 0);
    EXPECT_FALSE(contact_.IsSet(prop::kNeedSynchronisation));

    EXPECT_EQ(Verdict(Send(contact_, "PSA", {}, "111111")), 20);
    EXPECT_EQ(OpenWithPin(contact_, Synchronise), 20);
    // A single use code shows that only the successful unlocking spent a TAN.
    EXPECT_THAT(TanListsOf(contact_), ElementsAre("1 A 3"));
}

TEST_P(PinTanBank, TanListsAreRequestedActivatedAndBlocked)
{
    const bool isClassic = GetParam() == kClassicBank;
    const Fields second{{"TANListennummer1", "2"}, {"NeueTAN1", "222222"}};
    // List 2 cannot be activated before it has been requested, and the failed try leaves 111111
    // usable for the activation below.
    EXPECT_EQ(Verdict(Send(contact_, "TLF", second, "111111")), 9210);
    EXPECT_EQ(Verdict(Send(contact_, "TLA")), 3912);
    if (isClassic) {
        // A TAN of the new list cannot activate that list; it takes one from the list still
        // active.
        EXPECT_EQ(Verdict(Send(contact_, "TLF", second, "222222")), 9943);
    }
    EXPECT_THAT(TanListsOf(contact_), ElementsAre("1 A", "2 N"));

    EXPECT_EQ(Verdict(Send(contact_, "TLF", second, "111111")), 20);
    // Activation turns list 1 from A to V and spends one of its TANs. At the classic bank a TAN of
    // list 2 is marked as used as well.
    EXPECT_THAT(TanListsOf(contact_), ElementsAre("1 V 4", isClassic ? "2 A 4" : "2 A"));

    // The classic bank gets no list number and blocks the active list, which is list 2 by now. A
    // second try finds none left to block.
    const Fields active{{"TANListennummer1", isClassic ? "" : "2"}};
    EXPECT_EQ(Verdict(Send(contact_, "TSP", active)), 20);
    EXPECT_EQ(Verdict(Send(contact_, "TSP", active)), 9210);
    // Only the state matters here, since use codes may follow it.
    EXPECT_THAT(TanListsOf(contact_).at(1), testing::StartsWith("2 S"));
}

TEST_P(PinTanBank, LogsOnlyWhileToldToAndWritesNoSecretAnywhere)
{
    EXPECT_THAT(Log(), IsEmpty());
    // The fixture's synchronisation came before this and left no trace. Each job below carries a
    // secret found nowhere else, and the last logs in with the PIN set just before it, so their
    // order counts.
    qor::CreateBankingObject().PutSetting(setting::kIsTraceOn, "1");
    (void)Send(contact_, "TLA");
    (void)Send(contact_, "TLF", {{"TANListennummer1", "2"}, {"NeueTAN1", "135791"}}, "246802");
    (void)Send(contact_, "PAE", {{"NeuePIN1", "geheim"}}, "975310");
    (void)Send(contact_, "TAZ", {}, "", "geheim");

    const std::string log = Log();
    EXPECT_THAT(
        log, testing::AllOf(HasSubstr("HKVVB"), HasSubstr("KPAE"), HasSubstr("HIRMS"), HasSubstr("HKEND")));
    // The contacts, the banks' records, the settings and the log among them.
    const std::string stored = ReadEveryFile(TheSandbox().Path(""));
    // Proves that the search covers the stored records and the log; otherwise the checks for
    // absent secrets could pass on the wrong files.
    ASSERT_THAT(stored, testing::AllOf(HasSubstr("PinHash"), HasSubstr(log)));
    // Digits may turn up within a hash by chance, so only a whole field counts.
    for (const std::string secret : {kPracticePin.c_str(), "geheim", "246802", "135791", "975310"})
        EXPECT_THAT(stored, Not(testing::ContainsRegex("\\W" + secret + "\\W")));

    qor::CreateBankingObject().PutSetting(setting::kIsTraceOn, "0");
    (void)OpenWithPin(contact_, Normal, "geheim");
    EXPECT_EQ(Log(), log);
}

} // namespace
