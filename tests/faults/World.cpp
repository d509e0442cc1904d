/*
 * Reads back the state of the test's world: contacts through the banking objects, bank records and
 * single fields from the components' files, and keys from a key file or the card. Contacts and
 * bank files are found by bank code and user id together. ReadKeys and ReadCardKeys differ in how
 * they open the medium, and KeysOn then fills the same MediumKeys for both. A missing contact,
 * medium or bank record comes back as an empty result, while StoredContact throws.
 */
#include "tests/faults/World.h"

#include "companions/banks/TanLists.h"
#include "companions/security/Crypto.h"
#include "companions/segments/Fields.h"
#include "companions/segments/Segment.h"
#include "companions/storage/DataFiles.h"
#include "framework/Files.h"
#include "online/KeyHash.h"
#include "wizards/changekey/ChangeKeyWizard.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace faults {

std::optional<qor::Customer> FindContact(const std::string& bankCode, const std::string& userId)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    const int index = contacts.IndexOf(kCountryGermany, bankCode, userId);
    if (index < 0)
        return std::nullopt;
    return contacts.GetItem(index);
}

qor::Customer StoredContact(const std::string& bankCode, const std::string& userId)
{
    std::optional<qor::Customer> contact = FindContact(bankCode, userId);
    if (!contact)
        throw std::runtime_error("There is no contact " + userId + '.');
    // The customer lies inside the optional, so a plain return of *contact would copy it instead
    // of moving it out.
    return std::move(*contact);
}

// Bank code 12345678 and user 4711 give Contacts\280_12345678_4711.contact below the data path.
std::string ContactFileOf(const std::string& bankCode, const std::string& userId)
{
    return practice::DataPath(R"(Contacts\280_)" + bankCode + '_' + userId + ".contact");
}

std::string BankFileOf(const std::string& bankCode, const std::string& userId)
{
    return practice::DataPath(R"(Banks\)" + bankCode + '_' + userId + ".user");
}

// When Load yields no record, an empty one takes its place, so the caller cannot tell a missing
// file from a record without entries.
practice::Record BankRecordOf(const std::string& bankCode, const std::string& userId)
{
    return practice::Record::Load(BankFileOf(bankCode, userId)).value_or(practice::Record());
}

practice::Record KeyBankRecordOf(const std::string& userId)
{
    return BankRecordOf(kKeyBank, userId);
}

// The states are joined without a separator, in the order of the report: two lists in the states A
// and B give AB.
std::string TanListStates(const practice::Record& user)
{
    std::string states;
    for (const practice::Segment& list : practice::TanLists(user).Report("HITAZ"))
        states += practice::GetField(list, "Zustandskennzeichen1");
    return states;
}

std::string Describe(const KeyOnMedium& key)
{
    if (key.status == KeyStatus::Absent)
        return "absent";
    return "status " + std::to_string(static_cast<LONG>(key.status)) + ", number " + key.number +
           ", version " + key.version + ", hash " + HashOf(key.modulus).substr(0, 8) + "...";
}

// The medium has to be open already; both callers below see to that.
MediumKeys KeysOn(const qor::Security& medium)
{
    MediumKeys keys;
    keys.there = true;
    for (const KeyId key : kEveryKey) {
        const KeyStatus status = medium.GetKeyStatus(key, KeyStatus::Absent);
        // An absent key gets no entry, so held.contains tells whether the medium has it.
        if (status == KeyStatus::Absent)
            continue;
        keys.held[key] = {status, medium.GetKeyAttribute(key, KeyItem::Number),
                          medium.GetKeyAttribute(key, KeyItem::Version),
                          medium.GetKeyAttribute(key, KeyItem::Modulus)};
        // New user keys stay out of active even when their status is Active; they are found in
        // held and through newKeysWaiting.
        if (status == KeyStatus::Active && key != KeyId::NewUserSignature && key != KeyId::NewUserCiphering)
            keys.active[key] = keys.held[key].modulus;
    }
    // The test comes first because operator[] would add an empty entry for a key that is not held.
    // The status plays no part, so the signature key is noted even when it is missing from active.
    if (keys.held.contains(KeyId::UserSignature))
        keys.signatureKey = keys.held[KeyId::UserSignature].modulus;
    keys.newKeysWaiting = std::any_of(std::begin(kNewUserKeys), std::end(kNewUserKeys),
                                      [&](KeyId key) { return keys.held.contains(key); });
    keys.bankUserId = medium.TryGetProperty(prop::kBankUserID);
    keys.bankCode = medium.TryGetProperty(prop::kBankCode);
    keys.userId = medium.TryGetProperty(prop::kUserID);
    return keys;
}

MediumKeys ReadKeys(const std::string& name, const std::string& passPhrase)
{
    const std::string path = TheSandbox().Path(name);
    // Without the file the default MediumKeys is returned, and the pass phrase is not used.
    if (!FileExists(path))
        return {};
    const auto medium = qor::Create<qor::Security>(progid::kSecurityKeyFile);
    medium.Open(path, passPhrase);
    return KeysOn(medium);
}

std::string CardPath()
{
    return practice::DataPath(kCardFile);
}

MediumKeys ReadCardKeys()
{
    // The card is opened by its slot, but its file tells whether there is one.
    if (!FileExists(CardPath()))
        return {};
    const auto medium = qor::Create<qor::Security>(progid::kSecurityRdhCard);
    medium.Open(kCardSlot, kPracticeRdhCardPin);
    return KeysOn(medium);
}

// Drops the separators, so that hashes written differently can be compared: A1 B2-C3 becomes
// A1B2C3. The letters a to f of ordinary words would stay too, so the text has to be the hash
// alone. Case is kept as it is.
std::string HexDigitsOf(const std::string& text)
{
    std::string digits;
    // isxdigit is undefined for negative values, which an umlaut has where char is signed, hence
    // the cast.
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    return digits;
}

std::string HashOf(const std::string& modulus)
{
    return HexDigitsOf(HexBytes(PublicKeyHash(modulus)));
}

std::string KeyFilePath(const std::string& name)
{
    return TheSandbox().Path(name);
}

std::string IniLetterPath()
{
    return JoinPath(TheSandbox().Documents(), "IniBrief.html");
}

const std::string& PassPhraseOf(const std::string& keyFile)
{
    // The result of the search is dereferenced directly, so keyFile has to be one of the names in
    // kKeyFiles.
    return std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                        [&](const auto& each) { return each.name == keyFile; })
        ->passPhrase;
}

std::string StoredNow()
{
    // The components keep their data below the application data; the key files lie in the sandbox's folder.
    std::string stored = ReadEveryFile(practice::DataPath(""));
    // The files are joined in the order of the table, so that unchanged key files give the same
    // text again when two readings are compared.
    for (const KeyFile& file : kKeyFiles)
        stored += ReadWholeFile(KeyFilePath(file.name));
    return stored;
}

std::map<std::string, std::string> FieldsOf(const std::string& path)
{
    // As the components write it: a line with its checksum, and one segment with a name and a text in each
    // of its groups.
    const std::string file = ReadWholeFile(path);
    std::map<std::string, std::string> fields;
    // Parsing starts after the first line break, which skips the checksum. In a file without a
    // line break, npos + 1 wraps to 0 and the whole text is parsed.
    for (const practice::Segment& segment :
         practice::ParseSegments(std::string_view(file).substr(file.find('\n') + 1))) {
        // Counting starts at 2, so the first element is not taken for a field. If a name occurs
        // twice, its last text stays.
        for (int entry = 2; entry <= std::ssize(segment.Elements()); ++entry)
            fields[segment.Get(entry, 1)] = segment.Get(entry, 2);
    }
    return fields;
}

ContactState StateOf(const std::string& bankCode, const std::string& userId)
{
    ContactState state;
    const std::optional<qor::Customer> contact = FindContact(bankCode, userId);
    if (!contact)
        return state;
    state.exists = true;
    // For an existing contact each of these names gets an entry, whatever TryGetProperty returns;
    // for a missing one the function has returned before any is made.
    for (const std::string_view name :
         {prop::kContact, prop::kCommunicationsAddressSuffix, prop::kNeedSynchronisation,
          prop::kCustomerSystemID, prop::kITANVerfahren, prop::kSicherheitsfunktion})
        state.properties[std::string(name)] = contact->TryGetProperty(name);
    state.accounts = contact->GetUpd().GetAccounts().GetCount();
    return state;
}

} // namespace faults
