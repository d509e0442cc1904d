// The world that every walk of the fault sweep begins in: the earlier contacts, the key files and the card,
// and what the banks keep of their users. Everything here reads what a walk has left; nothing walks.
#pragma once

#include "companions/storage/Record.h"
#include "framework/ComError.h"
#include "tests/journeys/NewContactSteps.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace faults {

/// The contacts that are there before every walk. Each has kPracticePin, berta a key file, and bodo and carla
/// have been synchronised: carla with her two accounts and the two-step procedures of her bank.
inline const struct {
    const std::string& bankCode;
    const char* userId;
} kEarlierContacts[] = {{kClassicBank, "bodo"}, {kKeyBank, "berta"}, {kTwoStepBank, "carla"}};

/// Every key file of the test's world, by its name in the sandbox, with the user at the key bank whose keys
/// it holds. The first is berta's; the walks make the second, and give the third, empty, to a new contact.
/// The fourth holds the keys of another bank, where they are active, when a journey has it.
inline const struct KeyFile {
    const char* name;
    const char* userId;
    const std::string& passPhrase;
} kKeyFiles[] = {{"berta.rdh", "berta", kPracticePin},
                 {"anna.rdh", "anna", kPassPhrase},
                 {"import.rdh", "anna", kPassPhrase},
                 {"moved.rdh", "anna", kPassPhrase}};

inline const std::string kNewKeyFile = "anna.rdh";
inline const std::string kGivenKeyFile = "import.rdh";
/// With the key bank's own keys, and with two signature keys, which no medium is to take.
inline const std::string kBankKeyFile = "bank.pkd";
inline const std::string kRefusedBankKeyFile = "twice.pkd";

// What the key bank keeps of a user. Nothing is enciphered, so it holds only his signature key.
constexpr std::string_view kBankState = "State";
constexpr std::string_view kBankSignatureKey = "SignatureKey";
constexpr std::string_view kKeysReleased = "Released";
constexpr std::string_view kKeysLocked = "Locked";
// What every bank keeps of the parameter data that it last sent a user.
constexpr std::string_view kIssuedSystemId = "SystemId";
constexpr std::string_view kSentAccounts = "SentAccounts";
constexpr std::string_view kSentTanProcedures = "SentTanProcedures";
// What a PIN/TAN bank keeps of a user's secrets.
constexpr std::string_view kPinHash = "PinHash";

constexpr const char* kNewPin = "54321";

/// The RDH card that a new contact is made on, the slot that it takes, and the user at the key bank.
inline const std::string kCardFile = "Cards\\RDH-TransportPIN.card";
inline const std::string kCardSlot = "2";
constexpr const char* kCardUserId = "anna";

/// Empty when the operation succeeds.
std::string FailureOf(auto&& operation)
{
    try {
        operation();
        return "";
    } catch (const _com_error& error) {
        return DescribeError(error);
    } catch (const std::exception& error) {
        return error.what();
    }
}

[[nodiscard]] std::optional<qor::Customer> FindContact(const std::string& bankCode,
                                                       const std::string& userId);
/// Throws when there is none.
[[nodiscard]] qor::Customer StoredContact(const std::string& bankCode, const std::string& userId);

[[nodiscard]] std::string ContactFileOf(const std::string& bankCode, const std::string& userId);
[[nodiscard]] std::string BankFileOf(const std::string& bankCode, const std::string& userId);
/// What the bank knows of the user; empty when it has never heard of him.
[[nodiscard]] practice::Record BankRecordOf(const std::string& bankCode, const std::string& userId);
[[nodiscard]] practice::Record KeyBankRecordOf(const std::string& userId);

/// The state of each of the user's TAN lists, in the order of their numbers: "A" active, "N" waiting, "V"
/// replaced, "S" blocked.
[[nodiscard]] std::string TanListStates(const practice::Record& user);

[[nodiscard]] std::string KeyFilePath(const std::string& name);
/// By its name in the sandbox.
[[nodiscard]] const std::string& PassPhraseOf(const std::string& keyFile);
[[nodiscard]] std::string IniLetterPath();
[[nodiscard]] std::string CardPath();

/// The keys of a medium, each in the six places that a medium has.
inline constexpr KeyId kEveryKey[] = {KeyId::UserSignature,    KeyId::UserCiphering, KeyId::NewUserSignature,
                                      KeyId::NewUserCiphering, KeyId::BankSignature, KeyId::BankCiphering};

/// A key as its medium reports it, whatever its status.
struct KeyOnMedium {
    KeyStatus status = KeyStatus::Absent;
    std::string number;
    std::string version;
    std::string modulus;

    bool operator==(const KeyOnMedium&) const = default;
};

/// Its status, number and version, and the beginning of its hash.
[[nodiscard]] std::string Describe(const KeyOnMedium& key);

/// The keys of a key file that count: its active ones by their place, the signature key whatever its status,
/// by which the bank knows the pair, and whether the new keys of a change wait to take their places. Beside
/// them every key that the medium holds, pending ones included, and whom it names.
struct MediumKeys {
    std::map<KeyId, std::string> active;
    std::string signatureKey;
    bool newKeysWaiting = false;
    /// Whether the medium is there at all: a file that is not, or a card as it was issued, holds nothing.
    bool there = false;
    std::map<KeyId, KeyOnMedium> held;
    /// The bank's name for the user, which comes with the bank's keys.
    std::string bankUserId;
    /// Whose keys the medium holds: with another bank or user, those of before are no longer of use.
    std::string bankCode;
    std::string userId;
};

[[nodiscard]] MediumKeys KeysOn(const qor::Security& medium);
/// Nothing for a file that is not there.
[[nodiscard]] MediumKeys ReadKeys(const std::string& name, const std::string& passPhrase);
/// Nothing while the card is as it was issued, with its transport PIN and empty slots. Once it has a PIN of
/// its own, that is the one that the walk gives it.
[[nodiscard]] MediumKeys ReadCardKeys();

/// The digits of a hash, whatever lies between them.
[[nodiscard]] std::string HexDigitsOf(const std::string& text);
[[nodiscard]] std::string HashOf(const std::string& modulus);

/// Everything that a component call may change, and whose change it may then fail to report: what the banks
/// keep, the contacts with their accounts, the cards and the key files.
[[nodiscard]] std::string StoredNow();

/// The texts of a record of the components, by their names.
[[nodiscard]] std::map<std::string, std::string> FieldsOf(const std::string& path);

/// A contact as far as a walk may change it.
struct ContactState {
    bool exists = false;
    std::map<std::string, std::string> properties;
    int accounts = 0;
};

/// What counts of a contact, as its wrappers read it.
[[nodiscard]] ContactState StateOf(const std::string& bankCode, const std::string& userId);

} // namespace faults
