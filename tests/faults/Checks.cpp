#include "tests/faults/Checks.h"

#include "framework/Files.h"
#include "tests/harness/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace faults {

Checks::Checks(std::map<std::string, MediumKeys> keysBefore, std::set<std::string> importable)
    : snapshot_(TheSandbox().Path("")), keysBefore_(std::move(keysBefore)), importable_(std::move(importable))
{}

void Checks::ExpectOnlyItsFilesChanged(const std::vector<std::string>& worksOn) const
{
    for (const auto& [path, change] : snapshot_.Changes()) {
        if (std::find(worksOn.begin(), worksOn.end(), path) == worksOn.end()) {
            ADD_FAILURE() << "The walk has changed " << path << '.';
        } else if (change != Change::Removed) {
            EXPECT_EQ(DamageOf(path), "") << "The walk has left " << path << " damaged.";
        } else {
            EXPECT_FALSE(path.ends_with(".rdh")) << "The walk has taken away the key file " << path << '.';
        }
    }
    for (const std::string& value : snapshot_.ChangedValues())
        ADD_FAILURE() << "The walk has changed the registry value " << value << '.';
}

void Checks::ExpectNoKeyFileLeftUnused(const Told& told) const
{
    const bool bankMayHoldThem = told.SawAnErrorIn("Übermitteln der Kundenschlüssel");
    for (const auto& [path, change] : snapshot_.Changes()) {
        const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                       [&](const auto& each) { return KeyFilePath(each.name) == path; });
        if (change != Change::Created || file == std::end(kKeyFiles))
            continue;
        const std::optional<qor::Customer> contact = FindContact(kKeyBank, file->userId);
        const bool inUse = contact && contact->TryGetProperty(prop::kSecurityMediaID) == path;
        MediumKeys keys;
        (void)FailureOf([&] { keys = ReadKeys(file->name, file->passPhrase); });
        const std::string held = KeyBankRecordOf(file->userId).Get(kBankSignatureKey);
        EXPECT_TRUE(inUse || bankMayHoldThem || (!held.empty() && held == keys.signatureKey))
            << "The walk has made the key file " << path << ", and left it behind with keys that nobody has.";
    }
}

void Checks::ExpectNoKeyActivatedUnasked(const Told& told) const
{
    const auto expectGranted = [&](const std::string& medium, const std::string& userId, auto&& read) {
        MediumKeys keys;
        const std::string failure = FailureOf([&] { keys = read(); });
        EXPECT_EQ(failure, "") << medium << " cannot be read.";
        const MediumKeys& before = keysBefore_.at(medium);
        const std::string heldByTheBank = KeyBankRecordOf(userId).Get(kBankSignatureKey);
        for (const auto& [key, modulus] : keys.active) {
            const auto earlier = before.active.find(key);
            if (earlier != before.active.end() && earlier->second == modulus)
                continue;
            const bool granted = key == KeyId::BankSignature || key == KeyId::BankCiphering
                                     ? IsConfirmed(told, keys, key)
                                     : !heldByTheBank.empty() && heldByTheBank == keys.signatureKey;
            EXPECT_TRUE(granted) << "The key " << static_cast<int>(key) << " of " << medium
                                 << " is active unasked.";
        }
    };
    for (const auto& file : kKeyFiles)
        expectGranted(file.name, file.userId, [&] { return ReadKeys(file.name, file.passPhrase); });
    expectGranted(kCardFile, kCardUserId, ReadCardKeys);
}

bool Checks::IsConfirmed(const Told& told, const MediumKeys& keys, KeyId key) const
{
    const auto activeKey = [&](KeyId id) {
        const auto found = keys.active.find(id);
        return found == keys.active.end() ? std::string() : found->second;
    };
    const std::string signature = activeKey(KeyId::BankSignature);
    const bool vouchedFor =
        key == KeyId::BankCiphering && !signature.empty() && told.Confirmed(HashOf(signature));
    const bool whole =
        importable_.contains(signature) && importable_.contains(activeKey(KeyId::BankCiphering));
    const bool imported = importable_.contains(activeKey(key)) && (whole || told.WentOnWithBankKeys());
    return told.Confirmed(HashOf(activeKey(key))) || vouchedFor || imported;
}

void Checks::ExpectEarlierContactsUsable()
{
    for (const auto& earlier : kEarlierContacts) {
        EXPECT_EQ(FailureOf([&] {
                      if (const auto contact = FindContact(earlier.bankCode, earlier.userId))
                          (void)contact->OpenSecurity(kPracticePin);
                  }),
                  "")
            << earlier.userId << " is unusable.";
    }
}

std::string DamageOf(const std::string& path)
{
    if (path.ends_with(".rdh")) {
        const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                       [&](const auto& each) { return KeyFilePath(each.name) == path; });
        return file == std::end(kKeyFiles) ? ""
                                           : FailureOf([&] { (void)ReadKeys(file->name, file->passPhrase); });
    }
    if (path == CardPath())
        return FailureOf([] { (void)ReadCardKeys(); });
    if (path.ends_with(".html"))
        return ReadWholeFile(path).find("</html>") == std::string::npos ? "It ends before </html>." : "";
    return FailureOf([&] { (void)practice::Record::Load(path); });
}

} // namespace faults
