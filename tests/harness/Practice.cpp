/*
 * Prepares contacts, media and cards for tests against the practice banks, and plays the user at
 * the secret prompts. NewContact fills a contact from the bank directory and from a fresh medium
 * of the wanted kind. Contacts with a key file or card then go through ExchangeKeys, while those
 * with PIN and TAN can be synchronised instead. A dialog that the bank refuses ends the
 * preparation with an exception, so a test does not go on with a half-prepared contact.
 */
#include "tests/harness/Practice.h"

#include "companions/res/SecretPromptIds.h"
#include "components/Communications.h"
#include "components/Services.h"
#include "tests/harness/Sandbox.h"
#include "tests/harness/User.h"
#include "wizards/keyfile/KeyFileFormat.h"

#include <stdexcept>

namespace {

qor::Contact NewContact(const std::string& bankCode, const std::string& userId, const char* progId,
                        const std::string& location)
{
    // This medium is only asked for its type and its default properties; the contact opens its own
    // later.
    const auto medium = qor::Create<qor::Security>(progId);
    const bool isPinTan = medium.GetMediaType() == MediaType::PinTan;
    const std::optional<qor::BankRecord> bank = qor::BankRecord::Find(bankCode);
    // For a bank that is not in the directory each lookup gives an empty text, and the contact is
    // made all the same.
    const auto look = [&](std::string_view key) { return bank ? bank->GetValue(key) : ""; };

    auto contact =
        qor::CreateBankingObject().CreateContact(kCountryGermany, bankCode, userId).As<qor::Contact>();
    contact.PutProperty(prop::kContact, userId);
    contact.PutProperty(prop::kSecurityProgID, progId);
    contact.PutProperty(prop::kSecurityMediaID, location);
    for (const std::string_view name : {prop::kSecurityMediaType, prop::kCustomerSystemStatus})
        contact.PutProperty(name, medium.GetProperty(name));
    contact.PutProperty(prop::kBankName, look(directory::kName));
    contact.PutProperty(prop::kHBCIVersion,
                        look(isPinTan ? directory::kPinTanVersion : directory::kHbciVersion));
    contact.PutProperty(prop::kCommunicationsService, isPinTan ? service::kHttp : service::kTcpIp);
    contact.PutProperty(prop::kCommunicationsAddress,
                        look(isPinTan ? directory::kPinTanUrl : directory::kHbciAddress));
    contact.PutProperty(prop::kCommunicationsAddressSuffix, isPinTan ? kBase64Suffix : "");
    return contact;
}

/// False when the bank refuses.
bool TryDialog(const qor::Dialog& dialog, DialogKind kind)
{
    (void)dialog.Open(kind, "");
    // Whether the bank has accepted shows in the state of the dialog, not in the result of Open,
    // which is dropped. Only an open dialog is closed.
    const bool opened = dialog.IsOpen();
    if (opened)
        dialog.Close();
    return opened;
}

void Require(bool accepted)
{
    if (!accepted)
        throw std::runtime_error("The practice bank has refused a dialog.");
}

// The medium first learns whose it is and how the bank is reached, since the dialogs below are
// built on it and not on the contact.
void ExchangeKeys(const qor::Contact& contact, const qor::Security& medium)
{
    for (const std::string_view name :
         {prop::kCountryCode, prop::kBankCode, prop::kBankName, prop::kUserID, prop::kHBCIVersion,
          prop::kCommunicationsService, prop::kCommunicationsAddress})
        medium.PutProperty(name, contact.GetProperty(name));
    // With DDV there are no key pairs to generate or send, so the properties are enough.
    if (medium.GetProcedure().code == kProcedureDdv)
        return;

    const auto customer = qor::Create<qor::Customer>(progid::kCustomer);
    customer.PutProperty(prop::kBankCode, contact.GetBankCode());
    customer.PutProperty(prop::kUserID, contact.GetUserID());
    const qor::Dialog dialog = qor::CreateBankingObject().CreateDialog(customer, medium);

    // The order matters: the bank's keys are fetched first, then the user's are generated and
    // sent. Activation waits until both dialogs were accepted; after a refusal the exception
    // leaves the keys inactive.
    Require(TryDialog(dialog, DialogKind::FetchBankKeys));
    medium.GenerateKey(KeyId::UserSignature);
    medium.GenerateKey(KeyId::UserCiphering);
    Require(TryDialog(dialog, DialogKind::SendUserKeys));
    for (const KeyId key :
         {KeyId::BankSignature, KeyId::BankCiphering, KeyId::UserCiphering, KeyId::UserSignature})
        medium.ActivateKey(key);
}

void CollectCodes(const qor::Segment& returns, std::vector<int>& codes)
{
    // Group 1 is the head of the segment, so the returns begin at 2, each with its code in field
    // 1. If groups 2 and 3 are filled and 4 is empty, two codes are added.
    for (int group = 2; !returns.GetField(group, 1).IsEmpty(); ++group)
        codes.push_back(returns.GetField(group, 1).ToInteger());
}

void EnterSecret(User& user, const std::string& caption, const std::string& secret)
{
    // The caption is checked before typing, because the PIN and TAN prompts share the same input
    // field.
    user.Sees(caption);
    user.Type(IDC_SECRET, secret);
    user.Click(IDOK);
}

} // namespace

qor::Contact NewPinTanContact(const std::string& bankCode, const std::string& userId)
{
    return NewContact(bankCode, userId, progid::kSecurityPinTan, "");
}

qor::Contact SynchronisedPinTanContact(const std::string& bankCode, const std::string& userId)
{
    qor::Contact contact = NewPinTanContact(bankCode, userId);
    SynchroniseQuietly(contact);
    return contact;
}

qor::Contact NewKeyFileContact(const std::string& userId)
{
    const std::string path = TheSandbox().Path(userId + ".rdh");
    // The file must be new: a second contact with the same user ID in one sandbox fails here.
    // Success is error 0, which becomes S_OK and does not throw.
    const DWORD error = WriteEmptyRdh2File(path, IfExists::Fail);
    ThrowIfFailed(HRESULT_FROM_WIN32(error));

    qor::Contact contact = NewContact(kKeyBank, userId, progid::kSecurityKeyFile, path);
    ExchangeKeys(contact, contact.OpenSecurity(kPracticePin));
    return contact;
}

void InsertPracticeCard(PracticeCard card, Keypad keypad)
{
    // The value of the card is the index, so these names must keep the order of PracticeCard.
    constexpr const char* kNames[] = {"", "DDV", "RDH-NoPIN", "RDH-TransportPIN"};
    TheSandbox().SetUserValue("PracticeCard", kNames[static_cast<int>(card)]);
    TheSandbox().SetUserValue("PracticeKeypad", keypad == Keypad::Present ? "1" : "0");
}

qor::Contact NewCardContact(PracticeCard card, const std::string& userId)
{
    InsertPracticeCard(card);
    if (card == PracticeCard::RdhWithTransportPin) {
        const auto medium = qor::Create<qor::Security>(progid::kSecurityRdhCard);
        // The card still has its transport PIN, so an error from opening it is expected and
        // ignored. ChangePin then sets the PIN with which the contact opens the card below.
        IgnoreComErrors([&] { medium.Open("", kPracticePin); });
        medium.ChangePin(kPracticeRdhCardPin);
    }

    const bool isDdv = card == PracticeCard::Ddv;
    qor::Contact contact =
        NewContact(kKeyBank, userId, isDdv ? progid::kSecurityDdvCard : progid::kSecurityRdhCard, "1");
    ExchangeKeys(contact, contact.OpenSecurity(isDdv ? kPracticePin : kPracticeRdhCardPin));
    return contact;
}

void SynchroniseQuietly(const qor::Contact& contact, const std::string& pin)
{
    const qor::Dialog dialog = contact.GetDialogWithPin(pin);
    if (contact.GetBankCode() == kKeyBank)
        contact.PutProperty(prop::kHKVVBVersion, "2");
    // The two-step bank first has to name its procedures.
    const bool named = TryDialog(dialog, DialogKind::Synchronise);
    // The second dialog is tried only if the first was refused; two refusals throw.
    Require(named || TryDialog(dialog, DialogKind::Synchronise));
}

// Gathers the codes of the message first, then those of each job, then those of the HIRMS
// segments. Duplicates stay, so a code that a job and an HIRMS segment both report is listed
// twice.
std::vector<int> ReturnCodes(const qor::Response& response)
{
    std::vector<int> codes;
    CollectCodes(response.GetMessageReturn(), codes);
    const qor::JobList jobs = response.GetJobs();
    for (int index = 0; index < jobs.GetCount(); ++index)
        CollectCodes(jobs.GetItem(index).GetReturnSegment(), codes);
    const qor::Segments segments = response.GetSegments();
    for (int index = 0; index < segments.GetCount(); ++index) {
        if (segments.GetItem(index).GetName() == "HIRMS")
            CollectCodes(segments.GetItem(index), codes);
    }
    return codes;
}

void EnterPin(User& user, const std::string& pin)
{
    EnterSecret(user, "PIN-Eingabe", pin);
}

void EnterTan(User& user, const std::string& tan)
{
    EnterSecret(user, "TAN-Eingabe", tan);
}
