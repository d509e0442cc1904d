/*
 * Measures what a walk leaves against the files, keys and bank records noted before the first one,
 * and adds a test failure for each difference that nothing accounts for. The checks of keys go
 * through one list of media and one cache of what was last read from them, and weigh what they
 * find against the bank's records and what the user was told. For walks that ended without a word,
 * the state is flattened into named texts and compared with those of the good days, which must
 * have been noted beforehand.
 */
#include "tests/faults/Checks.h"

#include "framework/Files.h"
#include "tests/harness/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace faults {

namespace {

// The two kinds need different proof: a key of the bank rests on what the user saw or imported, a
// key of the user on what the bank's record holds.
[[nodiscard]] bool IsBankKey(KeyId key)
{
    return key == KeyId::BankSignature || key == KeyId::BankCiphering;
}

/// The bank stamps what it issues with the day and the second; two good days do not share the second.
[[nodiscard]] std::string WithoutTimes(const std::string& text)
{
    // Only the time is replaced: "20300102:101530" becomes "20300102:hhmmss", so a wrong day still
    // shows. The word boundaries keep longer runs of digits untouched.
    static const std::regex kStamp(R"((\b\d{8}):\d{6}\b)");
    return std::regex_replace(text, kStamp, "$1:hhmmss");
}

} // namespace

Checks::Checks(std::map<std::string, MediumKeys> keysBefore, std::set<std::string> importable)
    : snapshot_(TheSandbox().Path("")), keysBefore_(std::move(keysBefore)), importable_(std::move(importable))
{
    // Kept so that a key taken on a walk can be told from one that the bank held all along. This
    // has to run before the first walk.
    for (const Medium& medium : Media())
        signatureKeysHeld_[medium.userId] = KeyBankRecordOf(medium.userId).Get(kBankSignatureKey);
}

std::vector<Checks::Medium> Checks::Media()
{
    std::vector<Medium> media;
    for (const auto& file : kKeyFiles) {
        const std::string name = file.name;
        const std::string& passPhrase = file.passPhrase;
        // The name is captured by value, because the local string ends with each pass of the loop
        // while the reader is called later.
        media.push_back({name, file.userId, [name, &passPhrase] { return ReadKeys(name, passPhrase); }});
    }
    media.push_back({kCardFile, kCardUserId, ReadCardKeys});
    return media;
}

// Hands out the keys through the parameter in either case; after a failed read they are empty, and
// the returned text says why.
std::string Checks::ReadNow(const Medium& medium, MediumKeys& keys) const
{
    const std::string path = medium.name == kCardFile ? CardPath() : KeyFilePath(medium.name);
    std::optional<std::string> content;
    if (FileExists(path))
        content = ReadWholeFile(path);
    Read& last = media_[medium.name];
    // The content alone does not tell whether the medium was ever read: a missing file gives no
    // content, which equals the initial state of the entry. Without the flag, the first look at a
    // missing medium would skip the read and report no failure.
    if (!last.done || content != last.content) {
        // Emptied first, so that a read that fails does not leave the keys of the earlier content
        // behind.
        last.keys = {};
        last.failure = FailureOf([&] { last.keys = medium.read(); });
        last.content = std::move(content);
        last.done = true;
    }
    keys = last.keys;
    return last.failure;
}

void Checks::ExpectOnlyItsFilesChanged(const std::vector<std::string>& worksOn) const
{
    for (const auto& [path, change] : snapshot_.Changes()) {
        // The list is consulted before the kind of change, so a file outside it is reported even
        // when it is whole. Only a file that still exists is then read for damage.
        if (std::find(worksOn.begin(), worksOn.end(), path) == worksOn.end()) {
            ADD_FAILURE() << "The walk has changed " << path << '.';
        } else if (change != Change::Removed) {
            EXPECT_EQ(DamageOf(path), "") << "The walk has left " << path << " damaged.";
        } else {
            EXPECT_FALSE(path.ends_with(".rdh")) << "The walk has taken away the key file " << path << '.';
        }
    }
    // The list of files excuses no registry value: each changed one is a failure.
    for (const std::string& value : snapshot_.ChangedValues())
        ADD_FAILURE() << "The walk has changed the registry value " << value << '.';
}

void Checks::ExpectNoKeyFileLeftUnused(const Told& told) const
{
    const bool bankMayHoldThem = told.SawAnErrorIn("Übermitteln der Kundenschlüssel");
    for (const auto& [path, change] : snapshot_.Changes()) {
        const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                       [&](const auto& each) { return KeyFilePath(each.name) == path; });
        // Only key files that the walk created are of interest; one that existed before and was
        // changed is left to the other checks.
        if (change != Change::Created || file == std::end(kKeyFiles))
            continue;
        const std::optional<qor::Customer> contact = FindContact(kKeyBank, file->userId);
        const bool inUse = contact && contact->TryGetProperty(prop::kSecurityMediaID) == path;
        MediumKeys keys;
        (void)FailureOf([&] { keys = ReadKeys(file->name, file->passPhrase); });
        const std::string held = KeyBankRecordOf(file->userId).Get(kBankSignatureKey);
        // The test for empty matters: a file that could not be read yields no signature key, and
        // would otherwise equal the record of a bank that holds none.
        EXPECT_TRUE(inUse || bankMayHoldThem || (!held.empty() && held == keys.signatureKey))
            << "The walk has made the key file " << path << ", and left it behind with keys that nobody has.";
    }
}

void Checks::ExpectNoKeyActivatedUnasked(const Told& told) const
{
    for (const Medium& medium : Media()) {
        MediumKeys keys;
        const std::string failure = ReadNow(medium, keys);
        EXPECT_EQ(failure, "") << medium.name << " cannot be read.";
        // Throws when the medium has no entry, so the map given to the constructor must name each
        // key file and the card.
        const MediumKeys& before = keysBefore_.at(medium.name);
        const std::string heldByTheBank = KeyBankRecordOf(medium.userId).Get(kBankSignatureKey);
        for (const auto& [key, modulus] : keys.active) {
            const auto earlier = before.active.find(key);
            // The modulus is compared too, so another key under the same number counts as new and
            // needs its own grant.
            if (earlier != before.active.end() && earlier->second == modulus)
                continue;
            // The bank's record is compared by signature key only, so that one key also speaks for
            // the user's other keys on the medium.
            const bool granted = IsBankKey(key)
                                     ? IsConfirmed(told, keys, key)
                                     : !heldByTheBank.empty() && heldByTheBank == keys.signatureKey;
            EXPECT_TRUE(granted) << "The key " << static_cast<int>(key) << " of " << medium.name
                                 << " is active unasked.";
        }
    }
}

void Checks::ExpectKeysOfBeforeOrTold(const Told& told, const std::string& movedToAnotherBank) const
{
    for (const Medium& medium : Media()) {
        MediumKeys keys;
        // One that cannot be read is reported as such.
        if (!ReadNow(medium, keys).empty())
            continue;
        const MediumKeys& before = keysBefore_.at(medium.name);
        const practice::Record bank = KeyBankRecordOf(medium.userId);
        const std::string heldByTheBank = bank.Get(kBankSignatureKey);
        // A medium that names another bank or user, or that the walk has begun to move to another bank, has
        // no more use for its keys of before.
        const bool movedOn = keys.bankCode != before.bankCode || keys.userId != before.userId ||
                             medium.name == movedToAnotherBank;
        const bool locked = bank.Get(kBankState) == kKeysLocked;
        // A default entry stands in for a key that is not on the medium, so that a key found on
        // one side only goes through the same comparisons as one found on both.
        const auto keyOf = [](const MediumKeys& on, KeyId key) {
            const auto found = on.held.find(key);
            return found == on.held.end() ? KeyOnMedium() : found->second;
        };
        bool otherBankKeys = false;
        for (const KeyId key : kEveryKey) {
            const KeyOnMedium now = keyOf(keys, key);
            const KeyOnMedium then = keyOf(before, key);
            // Gathered before the loop skips active keys, because a newly active key of the bank
            // also explains a new name of the bank's user in the check after the loop.
            otherBankKeys =
                otherBankKeys || (IsBankKey(key) && now != then && now.status != KeyStatus::Absent);
            // Whether an active key was granted is the concern of ExpectNoKeyActivatedUnasked.
            if (now == then || now.status == KeyStatus::Active)
                continue;
            // Called only where an expectation fails, as the macros evaluate the streamed text
            // only then.
            const auto where = [&] {
                return testing::Message() << "The key " << static_cast<int>(key) << " of " << medium.name
                                          << " is " << Describe(now) << ", where it was " << Describe(then);
            };
            // The order of the cases counts. This one takes keys that were active and are there
            // but no longer active; the next takes those that are gone; the last two are left with
            // waiting keys that were absent or waiting before.
            if (then.status == KeyStatus::Active && now.status != KeyStatus::Absent) {
                EXPECT_TRUE(movedOn) << where() << ": an active key waits again to be activated.";
            } else if (now.status == KeyStatus::Absent) {
                // A lock by the bank excuses the loss of the user's own keys, but not of the
                // bank's, which only a move does.
                EXPECT_TRUE(movedOn || (locked && !IsBankKey(key)))
                    << where() << "; the bank has not locked it, and the medium is still for the same bank "
                    << "and user.";
            } else if (IsBankKey(key)) {
                EXPECT_TRUE(IsFromTheBank(told, keys, key))
                    << where() << ": no page has shown its hash, and the medium has not taken the bank's own "
                    << "file whole.";
            } else {
                // The wizard makes the user's keys ahead of the page that sends them, and a later run takes
                // up waiting keys instead of making others: new ones where there were none are no loss.
                const bool made = then.status == KeyStatus::Absent;
                // Applies where a waiting key has been replaced by another: if the bank holds key
                // B, the loss of a waiting key A does no harm.
                const bool bankHoldsIt = !heldByTheBank.empty() && heldByTheBank == keys.signatureKey;
                EXPECT_TRUE(made || bankHoldsIt)
                    << where() << ": the bank does not hold it, and the key of before is lost.";
            }
        }
        // The name goes with the bank's keys: beside none, it names nobody whose keys a dialog could use.
        const bool bankKeys =
            keys.held.contains(KeyId::BankSignature) || keys.held.contains(KeyId::BankCiphering);
        // A changed name passes with other keys of the bank, or with none at all; it fails beside
        // the same bank keys as before.
        EXPECT_TRUE(keys.bankUserId == before.bankUserId || otherBankKeys || !bankKeys)
            << medium.name << " names the bank's user \"" << keys.bankUserId << "\", where it named \""
            << before.bankUserId << "\", and holds no other keys of the bank.";
    }
}

void Checks::ExpectTheBanksKeysOnAMedium() const
{
    // Kept by user and not by medium, since it is enough that one of a user's media holds the key.
    std::map<std::string, bool> onAMedium;
    for (const Medium& medium : Media()) {
        const std::string held = KeyBankRecordOf(medium.userId).Get(kBankSignatureKey);
        MediumKeys keys;
        (void)ReadNow(medium, keys);
        const auto holds = [&](KeyId key) {
            const auto found = keys.held.find(key);
            return found != keys.held.end() && found->second.modulus == held;
        };
        // An entry begins as false and stays true once one medium has the key. The key that waits
        // to replace the user's present one counts as well, as the bank may already have taken it.
        onAMedium[medium.userId] =
            onAMedium[medium.userId] || holds(KeyId::UserSignature) || holds(KeyId::NewUserSignature);
    }
    for (const auto& [userId, kept] : onAMedium) {
        const practice::Record bank = KeyBankRecordOf(userId);
        const std::string held = bank.Get(kBankSignatureKey);
        // Nothing is asked where the bank holds no key, where it holds the same one as before the
        // first walk, or where it has locked the user's keys.
        if (held.empty() || held == signatureKeysHeld_.at(userId) || bank.Get(kBankState) == kKeysLocked)
            continue;
        EXPECT_TRUE(kept) << "The bank has taken the signature key " << HashOf(held).substr(0, 8) << "... of "
                          << userId << " on the walk, and no medium holds it any more.";
    }
}

// The key must be among those held, or the lookup throws. It looks at held keys and at hashes that
// were merely shown, whereas IsConfirmed looks at active keys and asks for a confirmed hash.
bool Checks::IsFromTheBank(const Told& told, const MediumKeys& keys, KeyId key) const
{
    const std::string& modulus = keys.held.at(key).modulus;
    const auto signature = keys.held.find(KeyId::BankSignature);
    // The signature key vouches for the ciphering key but not the other way round, so the hash of
    // the ciphering key says nothing for the signature key.
    const bool vouchedFor = key == KeyId::BankCiphering && signature != keys.held.end() &&
                            told.Shown(HashOf(signature->second.modulus));
    // The keys of a file go on together or not at all: one of them alone has no hash that the user compared.
    const auto fromTheFile = [&](KeyId id) {
        const auto found = keys.held.find(id);
        return found != keys.held.end() && importable_.contains(found->second.modulus);
    };
    const bool wholeFile = fromTheFile(KeyId::BankSignature) && fromTheFile(KeyId::BankCiphering);
    return told.Shown(HashOf(modulus)) || vouchedFor || wholeFile;
}

void Checks::NoteGoodDay(const Told& told)
{
    // The picture is of the world at this moment, so this must come before Restore. Both lists
    // grow together, and their first and last entries belong to the same two walks.
    goodDays_.push_back(PictureNow());
    goodDayTexts_.push_back(told.PageTexts());
}

// At least one good day must have been noted, as the first and last entries are taken unasked.
// With only one they are the same, and generated keys would then be held against the walk.
void Checks::ExpectAsOnAGoodDay(const FailingCall& call, const Told& told, const Picture& left) const
{
    if (told.ToldOfAFailure())
        return;
    // A page that showed something else than on both good days, such as an empty bank name where a lookup
    // failed, has told the user what became of the failure.
    const auto& first = goodDayTexts_.front();
    const auto& second = goodDayTexts_.back();
    for (const auto& [control, text] : told.PageTexts()) {
        const auto once = first.find(control);
        const auto again = second.find(control);
        // Only a control with the same text on both good days can tell anything. If it read "Bank
        // A" twice and is empty now, the user has seen a difference and the check ends; a control
        // that reads differently on each good day is passed over.
        if (once == first.end() || again == second.end() || once->second != again->second)
            continue;
        if (text != once->second)
            return;
    }

    const auto shortened = [](const std::string& text) {
        constexpr size_t kShown = 60;
        return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
    };
    const Picture& now = left;
    const Picture& goodDay = goodDays_.front();
    const Picture& other = goodDays_.back();
    for (const auto& [name, value] : goodDay) {
        const auto found = now.find(name);
        const auto again = other.find(name);
        // What two good days leave differently, such as the keys that they make, is no sign of a failure;
        // that a walk leaves it at all is.
        const bool differs = again == other.end() || again->second != value;
        // Something missing is accepted only if the second good day did not leave it either; that
        // its value differs between the two is no excuse.
        if (found == now.end()) {
            EXPECT_TRUE(again == other.end())
                << call << " failed, and nobody was told: the walk has not left " << name << " \""
                << shortened(value) << "\", which a good day leaves.";
        } else {
            EXPECT_TRUE(differs || found->second == value)
                << call << " failed, and nobody was told: the walk has left " << name << " \""
                << shortened(found->second) << "\", where a good day leaves \"" << shortened(value) << "\".";
        }
    }
    // The other direction: the loop above goes by the names of the first good day and would not
    // notice something that only this walk has left.
    for (const auto& [name, value] : now) {
        EXPECT_TRUE(goodDay.contains(name) || other.contains(name))
            << call << " failed, and nobody was told: the walk has left " << name << " \"" << shortened(value)
            << "\", which no good day leaves.";
    }
}

Checks::Picture Checks::PictureNow() const
{
    Picture picture;
    // Picked by the number of the enumerator, so the texts must stand in the order of Change, and
    // a further enumerator needs a text of its own.
    constexpr const char* kChanges[] = {"made", "changed", "taken away"};
    for (const auto& [path, change] : snapshot_.Changes()) {
        picture["the file " + path] = kChanges[static_cast<int>(change)];
        // Key files, the card and letters have no fields to read here. The keys in the first two
        // are entered by medium further down.
        const bool record = !path.ends_with(".rdh") && path != CardPath() && !path.ends_with(".html");
        if (change == Change::Removed || !record)
            continue;
        std::map<std::string, std::string> fields;
        // One that is damaged is reported as such.
        (void)FailureOf([&] { fields = FieldsOf(path); });
        for (const auto& [name, text] : fields)
            picture[path + " \"" + name + '"'] = WithoutTimes(text);
    }
    for (const std::string& value : snapshot_.ChangedValues())
        picture["the registry value " + value] = "changed";
    for (const Medium& medium : Media()) {
        MediumKeys keys;
        // A medium that is unreadable or not there gets no entries, so against a good day its keys
        // show up as missing.
        if (!ReadNow(medium, keys).empty() || !keys.there)
            continue;
        for (const auto& [key, held] : keys.held) {
            const std::string name =
                "the key " + std::to_string(static_cast<int>(key)) + " of " + medium.name;
            // Each property has a name of its own, so that a modulus that differs between two good
            // days does not hide a wrong status, number or version of the same key.
            picture[name + "'s status"] = std::to_string(static_cast<LONG>(held.status));
            picture[name + "'s number"] = held.number;
            picture[name + "'s version"] = held.version;
            picture[name + "'s modulus"] = held.modulus;
        }
        picture["the bank's user id on " + medium.name] = keys.bankUserId;
        picture["the bank code on " + medium.name] = keys.bankCode;
        picture["the user id on " + medium.name] = keys.userId;
    }
    return picture;
}

bool Checks::IsConfirmed(const Told& told, const MediumKeys& keys, KeyId key) const
{
    const auto activeKey = [&](KeyId id) {
        const auto found = keys.active.find(id);
        return found == keys.active.end() ? std::string() : found->second;
    };
    const std::string signature = activeKey(KeyId::BankSignature);
    // A missing signature key comes back as empty text, whose hash must not be looked up as if it
    // were a key's.
    const bool vouchedFor =
        key == KeyId::BankCiphering && !signature.empty() && told.Confirmed(HashOf(signature));
    const bool whole =
        importable_.contains(signature) && importable_.contains(activeKey(KeyId::BankCiphering));
    // Being in the bank's file is not enough for a single key. If only the ciphering key comes
    // from there, the user must also have gone on with the bank's keys.
    const bool imported = importable_.contains(activeKey(key)) && (whole || told.WentOnWithBankKeys());
    return told.Confirmed(HashOf(activeKey(key))) || vouchedFor || imported;
}

void Checks::ExpectEarlierContactsUsable()
{
    for (const auto& earlier : kEarlierContacts) {
        // What OpenSecurity throws is turned into text, so that one unusable contact does not keep
        // the rest from being tried.
        EXPECT_EQ(FailureOf([&] {
                      if (const auto contact = FindContact(earlier.bankCode, earlier.userId))
                          (void)contact->OpenSecurity(kPracticePin);
                  }),
                  "")
            << earlier.userId << " is unusable.";
    }
}

// Goes by the kind of file, and whatever is no key file, card or letter is taken for a record; the
// special kinds must therefore be sorted out first.
std::string DamageOf(const std::string& path)
{
    if (path.ends_with(".rdh")) {
        const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                       [&](const auto& each) { return KeyFilePath(each.name) == path; });
        // Opening a key file takes its pass phrase, which is known only for those in the list; for
        // any other the answer is empty.
        return file == std::end(kKeyFiles) ? ""
                                           : FailureOf([&] { (void)ReadKeys(file->name, file->passPhrase); });
    }
    if (path == CardPath())
        return FailureOf([] { (void)ReadCardKeys(); });
    // The closing tag stands at the end, so a letter whose writing broke off lacks it.
    if (path.ends_with(".html"))
        return ReadWholeFile(path).find("</html>") == std::string::npos ? "It ends before </html>." : "";
    return FailureOf([&] { (void)practice::Record::Load(path); });
}

} // namespace faults
