/*
 * Exercises the companion component library from outside, through its exports and the objects
 * created from it, and then looks up banks in the bank directory. Two tests put the practice
 * classes into the test program with ReplacedClass, so that the hooks around component calls and
 * the count of live objects work on the objects under test. A hook is global state: it is set just
 * before the calls it concerns and cleared before the checks.
 */
#include "companions/server/Classes.h"
#include "components/Services.h"
#include "framework/Guid.h"
#include "framework/Registry.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Practice.h"

#include <deque>

namespace {

HRESULT CallExport(const char* name)
{
    // Works only for exports without parameters, and only once TVQOR.DLL is loaded, since
    // GetModuleHandleA finds a loaded module but does not load one.
    return FindExport<HRESULT WINAPI()>(GetModuleHandleA("TVQOR.DLL"), name)();
}

std::optional<std::string> Registered(const std::string& key)
{
    // The null name asks for the key's default value, where COM keeps the class id under CLSID and
    // the library's path under InprocServer32.
    return ReadRegistryText(HKEY_LOCAL_MACHINE, R"(Software\Classes\)" + key, nullptr);
}

TEST(Server, ServesEveryClassAndMayBeUnloadedOnlyWhenNoObjectLives)
{
    for (const practice::Class& served : practice::Classes()) {
        // The object lives until the end of the loop body, so the library is asked while it is
        // still held.
        const auto object = qor::Create<qor::Unknown>(served.id);
        EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE) << served.description;
    }
    (void)SynchronisedPinTanContact(kTwoStepBank).GetUpd().GetAccounts();
    // The contact, its UPD and the accounts were temporaries of the statement above and are gone
    // by now.
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_OK);
    EXPECT_FALSE(qor::TryCreate<qor::KeyUpgrade>(clsid::kKeyUpgrade));
    EXPECT_EQ(qor::Create<qor::ContactList>(clsid::kContactList).Request("<OpenContactListDialogRq/>"),
              "RETRY");
}

TEST(Server, RegistersForTheMachineAndLeavesNothingBehind)
{
    TheSandbox().SetMachineValue("Unrelated", "1");
    const std::string classId = GuidToText(clsid::kBanking);
    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
    EXPECT_EQ(Registered(R"(Tallisvane.QorBanking\CLSID)"), classId);
    EXPECT_EQ(Registered(R"(CLSID\)" + classId + R"(\InprocServer32)"), BuiltFile("TVQOR.DLL"));

    EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK);
    // The second call finds nothing left to remove and must succeed all the same.
    EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK);
    // RegDeleteKeyA refuses a key that still has subkeys, so success proves that no class was left
    // behind. CLSID has to go first, being a subkey of Classes.
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, R"(Software\Classes\CLSID)"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, R"(Software\Classes)"), ERROR_SUCCESS);
}

TEST(Server, AFailureOfAnyCallOfADialogReachesTheCallerAndLeaksNothing)
{
    NewPinTanContact(kTwoStepBank);
    std::deque<ReplacedClass> linkedIn;
    // A deque builds its entries in place and does not move them as it grows.
    for (const practice::Class& served : practice::Classes())
        linkedIn.emplace_back(served.id, served.make);
    const qor::Contact contact = qor::CreateBankingObject().GetContacts().GetItem(0).As<qor::Contact>();
    SynchroniseQuietly(contact);
    const LONG objects = practice::liveObjects;

    // Round 1 fails the first call, round 2 the second, and so on. If the work takes 12 calls,
    // round 13 is the first that runs through, and it ends the loop.
    for (int failing = 1;; ++failing) {
        int calls = 0;
        practice::beforeEveryCall = [&] {
            if (++calls == failing)
                throw std::bad_alloc();
        };
        const HRESULT result = ErrorOf([&] {
            const qor::Dialog dialog = contact.GetDialogWithPin(kPracticePin);
            (void)dialog.Open(DialogKind::Synchronise, "");
            contact.As<qor::SepaAccounts>().Refresh(dialog);
        });
        // The hook refers to locals of this round and must be gone before an ASSERT can leave the
        // test.
        practice::beforeEveryCall = nullptr;

        ASSERT_EQ(practice::liveObjects, objects) << failing;
        // Fewer calls than the failing number mean that the hook never threw. Calls made while
        // cleaning up may push the count beyond it, which still is a round that failed.
        ASSERT_EQ(result, calls < failing ? S_OK : E_OUTOFMEMORY) << failing;
        if (result == S_OK)
            break;
    }
}

TEST(Server, ACallMadeToFailAfterItsWorkKeepsWhatItDidAndReportsTheFailure)
{
    std::deque<ReplacedClass> linkedIn;
    for (const practice::Class& served : practice::Classes())
        linkedIn.emplace_back(served.id, served.make);
    const qor::Contact contact = NewPinTanContact(kTwoStepBank);
    // Runs once the call has done its work, so the caller sees a failure although the property has
    // changed. It must be cleared before GetProperty below, which would fail as well.
    practice::afterEveryCall = [](HRESULT) { throw practice::Error("Die Antwort ist verloren gegangen."); };
    const HRESULT lost = ErrorOf([&] { contact.PutProperty(prop::kContact, "Neu"); });
    practice::afterEveryCall = nullptr;

    EXPECT_EQ(lost, E_FAIL);
    EXPECT_EQ(contact.GetProperty(prop::kContact), "Neu");
}

TEST(BankDirectory, KnowsThePracticeBanksAloneEachUnderItsOwnProcedure)
{
    // A bank that is not found makes value() throw, which fails the test.
    const qor::BankRecord classic = qor::BankRecord::Find(kClassicBank).value();
    EXPECT_EQ(classic.GetValue(directory::kName), "Übungsbank Klassik");
    EXPECT_EQ(classic.GetValue(directory::kPinTanVersion), "220");
    EXPECT_THAT(classic.GetValue(directory::kHbciAddress), IsEmpty());

    const qor::BankRecord keys = qor::BankRecord::Find(kKeyBank).value();
    EXPECT_THAT(keys.GetValue(directory::kAllVersions), HasSubstr("300"));
    EXPECT_THAT(keys.GetValue(directory::kHbciAddress), testing::EndsWith(".example"));
    EXPECT_THAT(keys.GetValue(directory::kPinTanUrl), IsEmpty());

    EXPECT_FALSE(qor::BankRecord::Find("37040044"));
}

} // namespace
