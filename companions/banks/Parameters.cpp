#include "companions/banks/Parameters.h"

#include "companions/segments/Fields.h"
#include "framework/Text.h"

namespace practice {

namespace {

// TAN lists are activated by their number alone, and blocked by it.
constexpr std::string_view kTwoStepJobs = R"(
    HIPINS:1:1+1+1+0+1:99:6:Benutzerkennung:Kunden-ID'
    HITANS:1:1+1+1+0+N:N:0:0:900:2:ITAN:Indizierte TAN:6:1:TAN:6:1:N:N:910:2:GEN:TAN-Generator:6:1:TAN:6:1:N:N'
    HISPAS:1:1+1+1+0+J:N:N'
    HIPAES:1:1+1+1+0'
    HIPSPS:1:1+1+1+0'
    HIPSAS:1:1+1+1+0'
    HITLAS:1:1+1+1+0'
    HITLFS:1:1+1+1+0+2'
    HITSPS:1:1+1+1+0+2'
    HITAZS:1:1+1+1+0'
)";

// A TAN list is activated with its number and one of its TANs. Only the active one can be blocked.
constexpr std::string_view kClassicJobs = R"(
    DIPAES:1:1+1+1'
    DIPSPS:1:1+1+1'
    DIPSAS:1:1+1+1'
    DITLAS:1:1+1+1'
    DITLFS:1:1+1+1+J'
    DITSPS:1:1+1+1+N'
    DITAZS:1:1+1+1'
)";

struct Account {
    std::string number;
    std::string product;
};

std::vector<Account> AccountsOf(const Bank& bank)
{
    if (bank.kind == BankKind::TwoStepTan)
        return {{"1000000001", "Girokonto"}, {"1000000002", "Sparkonto"}};
    if (bank.kind == BankKind::Keys)
        return {{"3000000001", "Geschäftskonto"}};
    return {};
}

/// The check digits are those of ISO 13616, in which "DE" counts as 1314.
std::string IbanOf(const Bank& bank, const Account& account)
{
    const std::string national = bank.code + account.number;
    int remainder = 0;
    for (const char digit : national + "131400")
        remainder = (remainder * 10 + digit - '0') % 97;
    return Format("DE%02d%s", 98 - remainder, national.c_str());
}

} // namespace

Segments BpdOf(const Bank& bank)
{
    Segments bpd = ParseSegments(bank.kind == BankKind::TwoStepTan   ? kTwoStepJobs
                                 : bank.kind == BankKind::ClassicTan ? kClassicJobs
                                                                     : "");
    bpd.insert(
        bpd.begin(),
        Segment("HIBPA", 3,
                {{"1"}, {"280", bank.code}, {bank.name}, {"1"}, {"1"}, {std::to_string(bank.version)}}));
    return bpd;
}

Segments UpdOf(const Bank& bank, const std::string& userId, const std::string& customerId)
{
    Segments upd;
    for (const Account& account : AccountsOf(bank)) {
        Segment& hiupd = upd.emplace_back("HIUPD", 6);
        PutField(hiupd, "Kontoverbindung1", "Kontonummer1", account.number);
        PutField(hiupd, "Kontoverbindung1", "Laenderkennzeichen1", "280");
        PutField(hiupd, "Kontoverbindung1", "Kreditinstitutcode1", bank.code);
        PutField(hiupd, "Kundenid1", 1, customerId);
        PutField(hiupd, "Kontowaehrung1", 1, "EUR");
        PutField(hiupd, "NameEins1", 1, "Erika");
        PutField(hiupd, "NameZwei1", 1, "Mustermann");
        PutField(hiupd, "Kontoproduktbezeichnung1", 1, account.product);
    }
    if (!upd.empty())
        upd.insert(upd.begin(), Segment("HIUPA", 4, {{userId}, {"1"}, {"0"}}));
    return upd;
}

Segment SepaAccountsOf(const Bank& bank)
{
    Segment hispa("HISPA", 1);
    for (const Account& account : AccountsOf(bank))
        hispa.Append({"J", IbanOf(bank, account), "", account.number, "", "280", bank.code});
    return hispa;
}

std::vector<std::string> TanProceduresOf(const Bank& bank)
{
    std::vector<std::string> codes;
    for (const Segment& segment : BpdOf(bank)) {
        while (segment.Name() == "HITANS") {
            std::string code =
                GetField(segment, "Parameter1", Format("Sicherheitsfunktion%zu", codes.size() + 1));
            if (code.empty())
                break;
            codes.push_back(std::move(code));
        }
    }
    return codes;
}

std::optional<Segment> OfferOf(const Bank& bank, const Segment& job)
{
    // HIPAES offers HKPAE, and DIPAES offers DKPAE.
    if (!job.Name().starts_with("HK") && !job.Name().starts_with("DK"))
        return std::nullopt;
    const std::string name = (job.Name() + 'S').replace(1, 1, "I");
    for (const Segment& segment : BpdOf(bank)) {
        if (segment.Name() == name && segment.Version() == job.Version())
            return segment;
    }
    return std::nullopt;
}

} // namespace practice
