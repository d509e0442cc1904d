/*
 * Checks the store of bank contacts: identities stay unique, objects follow what others write, and
 * damage or a killed process costs no other contact. A contact is known by country, bank code and
 * user ID. Create and Find go through a new banking object at each call, so they show what the
 * store holds and not what the object under test remembers. Account data differs from properties
 * in that changes stay in the contact's own copy until Store is called. Some tests start child
 * processes, which run the jobs defined beside them on the same contacts.
 */
#include "tests/harness/ChildProcess.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Practice.h"

namespace {

// ERROR_ALREADY_EXISTS is 183, or B7 in hex, so the value is 0x800700B7.
constexpr HRESULT kDuplicate = __HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS);

qor::Customer Create(const std::string& userId, const std::string& bankCode = kTwoStepBank)
{
    return qor::CreateBankingObject().CreateContact(kCountryGermany, bankCode, userId);
}

qor::Customer Find(const std::string& userId, const std::string& bankCode = kTwoStepBank)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    // IndexOf gives a negative number when there is no such contact, and GetItem answers -1 with
    // DISP_E_BADINDEX, so a missing contact ends in an exception and not in an empty object.
    return contacts.GetItem(contacts.IndexOf(kCountryGermany, bankCode, userId));
}

std::vector<std::string> UserIds()
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    std::vector<std::string> userIds;
    userIds.reserve(contacts.GetCount());
    for (int index = 0; index < contacts.GetCount(); ++index)
        userIds.push_back(contacts.GetItem(index).GetUserID());
    return userIds;
}

std::string ProductOfFirstAccount(const qor::Customer& contact)
{
    return contact.GetUpd().GetAccounts().GetItem(0).GetField("Kontoproduktbezeichnung1", 1).ToText();
}

void RenameFirstAccount(const qor::Customer& contact, const char* product)
{
    // Reaches the copy that this contact object holds. Others see the new name once Store has been
    // called through the same object.
    contact.GetUpd().GetAccounts().GetItem(0).PutField("Kontoproduktbezeichnung1", 1, product);
}

TEST(Contacts, KeepAnyUserIdAndAnyText)
{
    // IDs that would clash or misbehave as plain file names: anna and Anna are one name to
    // Windows, %41nna decodes to Anna, con and nul are devices, and the fourth climbs out of its
    // folder.
    const std::vector<std::string> userIds{"anna",        "Anna",      "%41nna", R"(..\..\nul)",
                                           "a_b.contact", "Jürgen *?", "con"};
    // The apostrophe, colon, plus, at sign and question mark are syntax in FinTS messages. They
    // and the line break have to come back unchanged.
    const std::string text = "Müller's: 1+1 @3@ ?\r\n?";
    for (const std::string& userId : userIds)
        Create(userId).PutProperty(prop::kContact, text + userId);

    EXPECT_THAT(UserIds(), testing::UnorderedElementsAreArray(userIds));
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    for (const std::string& userId : userIds) {
        EXPECT_EQ(Find(userId).GetProperty(prop::kContact), text + userId);
        EXPECT_EQ(contacts.GetItem(contacts.IndexOfName(text + userId)).GetUserID(), userId);
    }
    EXPECT_LT(contacts.IndexOfName("nobody"), 0);
    // Bank code and user ID fit, but the country does not: all three parts have to match.
    EXPECT_LT(contacts.IndexOf(kCountryGermany + 1, kTwoStepBank, "anna"), 0);
    EXPECT_EQ(ErrorOf([&] { (void)contacts.GetItem(-1); }), DISP_E_BADINDEX);
}

TEST(Contacts, NoTwoHaveOneIdentityWhetherCreatedOrChangedToIt)
{
    Create("anna").PutProperty(prop::kContact, "Anna");
    const qor::Customer bert = Create("bert");
    // The same user ID at another bank is a different contact. It would become a duplicate when
    // its bank code is changed further down.
    const qor::Customer elsewhere = Create("anna", kClassicBank);

    EXPECT_EQ(ErrorOf([] { (void)Create("anna"); }), kDuplicate);
    EXPECT_EQ(ErrorOf([&] { bert.PutProperty(prop::kUserID, "anna"); }), kDuplicate);
    EXPECT_EQ(ErrorOf([&] { elsewhere.PutProperty(prop::kBankCode, kTwoStepBank); }), kDuplicate);
    EXPECT_EQ(ErrorOf([&] { bert.PutProperty(prop::kUserID, ""); }), E_INVALIDARG);
    // Which error this gives is left open, as long as 300 characters are not taken.
    EXPECT_NE(ErrorOf([&] { bert.PutProperty(prop::kUserID, std::string(300, 'x')); }), S_OK);
    // A contact is no duplicate of itself, so putting the value it already has succeeds.
    EXPECT_EQ(ErrorOf([&] { bert.PutProperty(prop::kUserID, "bert"); }), S_OK);

    EXPECT_THAT(UserIds(), ElementsAre("anna", "bert", "anna"));
    EXPECT_EQ(Find("anna").GetProperty(prop::kContact), "Anna");
}

TEST(Contacts, AnObjectFollowsItsContactButNeverBringsItBack)
{
    const qor::Customer held = Create("anna");
    // Renames through a second object. The ID anna is free afterwards, and a new contact can take
    // it while held still stands for the old one.
    Find("anna").PutProperty(prop::kUserID, "berta");
    const qor::Customer successor = Create("anna");

    // Has to land in berta. If held went by the user ID it was created with, this would write to
    // the successor.
    held.PutProperty(prop::kContact, "Berta");
    EXPECT_EQ(held.GetUserID(), "berta");
    EXPECT_EQ(Find("berta").GetProperty(prop::kContact), "Berta");
    EXPECT_THAT(successor.GetProperty(prop::kContact), IsEmpty());

    const auto remove = [] {
        qor::CreateBankingObject().RemoveContact(kCountryGermany, kTwoStepBank, "berta");
    };
    remove();
    EXPECT_EQ(ErrorOf(remove), STG_E_FILENOTFOUND);
    // Writing to a removed contact must not create it again; the successor is all that may be
    // left.
    EXPECT_EQ(ErrorOf([&] { held.PutProperty(prop::kContact, "Geist"); }), STG_E_FILENOTFOUND);
    EXPECT_THAT(UserIds(), ElementsAre("anna"));
}

TEST(Contacts, NeedSynchronisationWhenNewAndOnceTheirBpdIsCleared)
{
    const qor::Contact contact = NewPinTanContact(kClassicBank);
    EXPECT_TRUE(contact.IsSet(prop::kNeedSynchronisation));
    SynchroniseQuietly(contact);
    // Clearing the UPD asks for no new synchronisation. Clearing the BPD does, by Reset as well as
    // by an empty property.
    contact.GetUpd().Reset();
    EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));

    contact.GetBpd().Reset();
    EXPECT_TRUE(contact.IsSet(prop::kNeedSynchronisation));
    EXPECT_EQ(contact.GetBpd().GetSegments().GetCount(), 0);

    SynchroniseQuietly(contact);
    contact.PutProperty(prop::kBPD, "");
    EXPECT_TRUE(contact.IsSet(prop::kNeedSynchronisation));
}

TEST(Contacts, AccountsChangeForOthersOnlyWhenTheUpdIsStored)
{
    const qor::Contact contact = SynchronisedPinTanContact(kTwoStepBank);
    // Two accounts less one, plus the one added below, make the two counted at the end. With the
    // first gone, it is the former second that is renamed.
    contact.GetUpd().GetAccounts().Remove(0);
    RenameFirstAccount(contact, "Urlaub");
    contact.GetUpd().AddAccount(qor::CreateBankingObject().CreateSegment("HIUPD", 300));
    EXPECT_EQ(ProductOfFirstAccount(Find("anna")), "Girokonto");

    contact.GetUpd().Store();
    EXPECT_EQ(ProductOfFirstAccount(Find("anna")), "Urlaub");
    EXPECT_EQ(Find("anna").GetUpd().GetAccounts().GetCount(), 2);
    EXPECT_EQ(Find("anna").GetUpd().GetHiupa().GetField("Benutzerkennung1", 1).ToText(), "anna");

    // Reset needs no Store to reach others: the object that stored the accounts finds none left.
    Find("anna").GetUpd().Reset();
    EXPECT_EQ(contact.GetUpd().GetAccounts().GetCount(), 0);
    EXPECT_FALSE(contact.GetUpd().GetHiupa());
}

TEST(Contacts, AUpdIsNotStoredOverANewerOne)
{
    // Both objects start from the same stored UPD and change their own copies. The first to store
    // wins.
    const qor::Contact slow = SynchronisedPinTanContact(kTwoStepBank);
    const qor::Customer quick = Find("anna");
    RenameFirstAccount(slow, "Spät");
    RenameFirstAccount(quick, "Früh");
    quick.GetUpd().Store();

    EXPECT_EQ(ErrorOf([&] { slow.GetUpd().Store(); }), STG_E_NOTCURRENT);
    // After the refusal the object shows the stored UPD, and its own change is gone.
    EXPECT_EQ(ProductOfFirstAccount(slow), "Früh");
}

TEST(Contacts, ADamagedOneIsReportedLeftAloneAndHidesNoOther)
{
    const qor::Customer anna = Create("anna");
    // Has to be the very file that Create has written, because the damaged versions are put in its
    // place.
    const std::string name = R"(AppData\Tallisvane\TVQOR\Contacts\280_90000001_anna.contact)";
    const std::string whole = ReadWholeFile(TheSandbox().Path(name));
    // With an empty text the loop below would not run at all, and the test would pass without
    // proving anything.
    ASSERT_THAT(whole, Not(IsEmpty()));
    (void)Create("bert");

    // Two damaged versions for each position: the bytes before it alone, which at 0 is an empty
    // file, and the whole with one bit turned over.
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string garbled = whole;
        garbled[at] ^= 1;
        for (const std::string& damaged : {whole.substr(0, at), garbled}) {
            const std::string path = TheSandbox().WriteFile(name, damaged);
            ASSERT_THAT(UserIds(), ElementsAre("bert")) << at;
            ASSERT_EQ(ErrorOf([] { (void)Find("anna"); }), STG_E_DOCFILECORRUPT) << at;
            // The damaged file must not count as a free place, or creating anna would overwrite
            // what can still be read in it.
            ASSERT_EQ(ErrorOf([] { (void)Create("anna"); }), STG_E_DOCFILECORRUPT) << at;
            ASSERT_EQ(ErrorOf([&] { anna.PutProperty(prop::kContact, "x"); }), STG_E_DOCFILECORRUPT) << at;
            ASSERT_EQ(ReadWholeFile(path), damaged);
        }
    }
    std::printf("Cut and garbled at each of %zu bytes.\n", whole.size());
}

constexpr int kWritesOfEach = 25;

const ChildJob kCreateMany("CreateMany", [](const std::string& prefix) {
    // Each round writes a new contact, a property of the contact both processes share, and a
    // setting. In the shared contact, a stale copy written back would wipe out the other process's
    // entries.
    const qor::Customer shared = Find("shared");
    for (int number = 0; number < kWritesOfEach; ++number) {
        const std::string name = prefix + std::to_string(number);
        (void)Create(name);
        shared.PutProperty(name, "kept");
        qor::CreateBankingObject().PutSetting(name, "kept");
    }
});

TEST(Contacts, TwoProcessesLoseNoneOfEachOthersWrites)
{
    const qor::Customer shared = Create("shared");
    // Both are started before either is waited for, so that their writes can overlap.
    const ChildProcess first(kCreateMany, "anna");
    const ChildProcess second(kCreateMany, "bert");
    ASSERT_EQ(first.Wait(), ChildEnd::Done);
    ASSERT_EQ(second.Wait(), ChildEnd::Done);

    // The shared contact and 25 from each process make 51.
    EXPECT_THAT(UserIds(), testing::SizeIs(1 + 2 * kWritesOfEach));
    for (int number = 0; number < kWritesOfEach; ++number) {
        for (const std::string prefix : {"anna", "bert"}) {
            const std::string name = prefix + std::to_string(number);
            EXPECT_EQ(shared.GetProperty(name), "kept") << name;
            EXPECT_EQ(qor::CreateBankingObject().GetSetting(name), "kept") << name;
        }
    }
}

const ChildJob kRenameAnna("RenameAnna",
                           [](const std::string& name) { Find("anna").PutProperty(prop::kContact, name); });

TEST(Contacts, AProcessKilledWhileItWritesLeavesTheOldOrTheNewContent)
{
    // It has read the contact before the other process writes, and keeps it throughout.
    const qor::Customer reader = Create("anna");
    reader.PutProperty(prop::kContact, "Alt");
    // AfterRenaming has to come last: it leaves "Neu" behind, while the other two expect to find
    // "Alt".
    for (const DeathPoint death :
         {DeathPoint::HalfWritten, DeathPoint::BeforeRenaming, DeathPoint::AfterRenaming}) {
        ASSERT_EQ(ChildProcess(kRenameAnna, "Neu", death).Wait(), ChildEnd::Killed);
        // What the killed process has left half done must not turn up as a second contact.
        EXPECT_THAT(UserIds(), ElementsAre("anna"));
        const char* expected = death == DeathPoint::AfterRenaming ? "Neu" : "Alt";
        EXPECT_EQ(Find("anna").GetProperty(prop::kContact), expected);
        EXPECT_EQ(reader.GetProperty(prop::kContact), expected);
    }
}

const ChildJob kMoveAnna("MoveAnna",
                         [](const std::string& userId) { Find("anna").PutProperty(prop::kUserID, userId); });

TEST(Contacts, OneThatHasBeenReadFollowsWhatOthersWriteAndRemove)
{
    const qor::Customer anna = Create("anna");
    anna.PutProperty(prop::kContact, "Anna");
    EXPECT_EQ(anna.GetProperty(prop::kContact), "Anna");

    // A change of a property alone leaves the file where it was.
    ASSERT_EQ(ChildProcess(kRenameAnna, "Anna Neu").Wait(), ChildEnd::Done);
    EXPECT_EQ(anna.GetProperty(prop::kContact), "Anna Neu");

    // The user ID is part of the file's name, so this change moves the contact, and the object
    // still has to find it.
    ASSERT_EQ(ChildProcess(kMoveAnna, "anna2").Wait(), ChildEnd::Done);
    EXPECT_EQ(anna.GetUserID(), "anna2");
    EXPECT_EQ(anna.GetProperty(prop::kContact), "Anna Neu");

    qor::CreateBankingObject().RemoveContact(kCountryGermany, kTwoStepBank, "anna2");
    EXPECT_EQ(ErrorOf([&] { (void)anna.GetProperty(prop::kContact); }), STG_E_FILENOTFOUND);
}

} // namespace
