#include "companions/dialog/Opening.h"

#include "companions/segments/Fields.h"
#include "components/api/Properties.h"
#include "framework/Text.h"

namespace practice {

namespace {

/// Set on a contact from its first synchronisation on.
constexpr std::string_view kWasSynchronised = "WasSynchronised";

constexpr int kFirstFinTsVersion = 300;

/// The one that the user prefers if the bank allows it, or else the first that the bank allows.
std::string ChooseTanProcedure(const CustomerAccess& customer)
{
    const std::string allowed = customer.Get(prop::kITANVerfahren);
    if (allowed.empty())
        return std::string(kClassicTanProcedure);
    const std::string preferred = customer.Get(prop::kSicherheitsfunktion);
    return Contains(',' + allowed + ',', ',' + preferred + ',') ? preferred
                                                                : allowed.substr(0, allowed.find(','));
}

const Segment* FindSegment(const Segments& segments, std::string_view name)
{
    const auto found = std::ranges::find(segments, name, &Segment::Name);
    return found == segments.end() ? nullptr : &*found;
}

void LearnTanProcedures(const CustomerAccess& customer, const Answer& answer)
{
    const auto message = std::ranges::find(answer.messages, Code::AllowedTanProcedures, &ReturnMessage::code);
    if (message == answer.messages.end())
        return;
    std::string codes;
    for (const std::string& code : message->parameters)
        codes += (codes.empty() ? "" : ",") + code;
    customer.Put(prop::kITANVerfahren, codes);
}

void LearnBpd(const CustomerAccess& customer, const Segments& bpd)
{
    const Segment* hipins = FindSegment(bpd, "HIPINS");
    customer.Put(prop::kMinPINLength, hipins ? GetField(*hipins, "Parameter1", "MinPINLaenge1") : "");
    customer.Put(prop::kSEPASupported, FindSegment(bpd, "HISPAS") ? "1" : "");
    customer.Put(prop::kITanSupported, FindSegment(bpd, "HITANS") ? "1" : "");
    customer.Put(prop::kBPD, FormatSegments(bpd));
}

} // namespace

Greeting ComposeGreeting(const CustomerAccess& customer, DialogKind kind, const std::string& name,
                         int hbciVersion)
{
    Greeting greeting{.kind = kind, .userId = customer.Get(prop::kUserID), .customerId = name};
    if (greeting.userId.empty() && kind != DialogKind::FetchBankKeys)
        throw Error("Für diesen Dialog fehlt die Benutzerkennung.", E_INVALIDARG);
    if (greeting.customerId.empty())
        greeting.customerId = customer.Get(prop::kCustomerID);
    if (greeting.customerId.empty())
        greeting.customerId = greeting.userId;

    greeting.hkvvbVersion =
        hbciVersion < kFirstFinTsVersion || customer.Get(prop::kHKVVBVersion) == "2" ? 2 : 3;
    greeting.tanProcedure = ChooseTanProcedure(customer);
    greeting.wantsParameters =
        greeting.IsSynchronisation() || (kind == DialogKind::Normal && customer.Get(prop::kBPD).empty());
    return greeting;
}

Segments ToMessage(const Greeting& greeting, const Bank& bank)
{
    Segments message{Segment("HKIDN", 2, {{"280", bank.code}, {greeting.customerId}}),
                     Segment("HKVVB", greeting.hkvvbVersion, {{"0"}, {"0"}, {"1"}, {"TVQOR"}, {"1.0"}})};
    if (greeting.IsSynchronisation())
        message.emplace_back("HKSYN", 2);
    if (greeting.kind == DialogKind::FetchBankKeys)
        message.emplace_back("HKISA", 2);
    if (greeting.kind == DialogKind::SendUserKeys)
        message.emplace_back("HKSAK", 2);
    return message;
}

void LearnParameters(const CustomerAccess& customer, const Answer& answer)
{
    LearnTanProcedures(customer, answer);
    if (answer.bpd.empty())
        return;

    // Accounts that were entered by hand stay unless the bank has sent its own.
    if (!answer.upd.empty())
        customer.Put(prop::kUPD, FormatSegments(answer.upd));
    LearnBpd(customer, answer.bpd);

    if (!answer.IsRefusal()) {
        if (!answer.systemId.empty())
            customer.Put(prop::kCustomerSystemID, answer.systemId);
        customer.Put(kWasSynchronised, "1");
    }
    // A locked access gets its parameter data along with the refusal. The contact is then as complete as it
    // was before, and must not stay marked: a marked contact is not offered the job that unlocks it.
    if (!customer.Get(kWasSynchronised).empty())
        customer.Put(prop::kNeedSynchronisation, "0");
}

std::string LearnBankKeys(const CustomerAccess& customer, const MediumAccess& medium, const Answer& answer)
{
    constexpr int kKeyName = 6;
    constexpr int kPublicKey = 7;

    std::string bankUserId;
    for (const Segment& hiisa : answer.results) {
        const bool signs = hiisa.Get(kKeyName, 4) == "S";
        const std::string number = hiisa.Get(kKeyName, 5);
        const std::string version = hiisa.Get(kKeyName, 6);
        const std::string modulus = hiisa.Get(kPublicKey, 4);
        bankUserId = hiisa.Get(kKeyName, 3);

        customer.Put(signs ? prop::kBankSignatureKeyNumber : prop::kBankCipheringKeyNumber, number);
        customer.Put(signs ? prop::kBankSignatureKeyVersion : prop::kBankCipheringKeyVersion, version);
        customer.Put(signs ? prop::kBankSignatureKey : prop::kBankCipheringKey, modulus);
        if (!medium.IsPinTan())
            medium.StoreBankKey(signs ? KeyId::BankSignature : KeyId::BankCiphering, ToInt(number),
                                ToInt(version), modulus);
    }
    return bankUserId;
}

} // namespace practice
