/*
 * Keeps the fixed table of practice banks and looks them up, for C++ callers directly and for COM
 * callers through the directory object. Both ways end in FindBank; ReachBank turns its null into
 * an `Error`. The object holds nothing between calls, since the record it gives out is the bank
 * code itself.
 */
#include "companions/banks/Directory.h"

#include "companions/server/Results.h"
#include "components/api/Properties.h"

namespace practice {

namespace {

std::string ValueOf(const Bank& bank, std::string_view key)
{
    const bool hasKeys = bank.kind == BankKind::Keys;
    if (key == directory::kName)
        return bank.name;
    if (key == directory::kAllVersions)
        return bank.allVersions;
    // A bank answers to one pair of address and version keys, chosen by its kind. 90000003 gives
    // its address for the HBCI key and an empty text for the PIN/TAN one; with 90000001 it is the
    // other way round. Unknown keys get the empty text too.
    if (key == (hasKeys ? directory::kHbciAddress : directory::kPinTanUrl))
        return bank.address;
    if (key == (hasKeys ? directory::kHbciVersion : directory::kPinTanVersion))
        return std::to_string(bank.version);
    return {};
}

/// The record of a bank is its code.
class BankDirectory final : public ComObject<IQorBankDirectory> {
public:
    HRESULT STDMETHODCALLTYPE GetRecord(BSTR bankCode, BSTR* record) noexcept override
    {
        return Guard([&] { Give(record, ReachBank(BstrToText(bankCode)).code); });
    }

    HRESULT STDMETHODCALLTYPE GetValue(BSTR record, BSTR key, BSTR* value) noexcept override
    {
        // The record may be any text the caller passes, so it is looked up again, and a code that
        // is no practice bank's makes ReachBank throw inside Guard.
        return Guard([&] { Give(value, ValueOf(ReachBank(BstrToText(record)), BstrToText(key))); });
    }
};

} // namespace

const Bank* FindBank(std::string_view code)
{
    // Static, because callers keep pointers and references into this table.
    static const Bank banks[] = {
        {"90000001", "Übungsbank Zwei-Schritt", BankKind::TwoStepTan, "https://zwei-schritt.example/fints",
         300, "300"},
        {"90000002", "Übungsbank Klassik", BankKind::ClassicTan, "https://klassik.example/hbci", 220, "220"},
        {"90000003", "Übungsbank Schlüssel", BankKind::Keys, "hbci.schluessel.example", 300,
         "201,210,220,300"},
    };
    const auto* found = std::ranges::find(banks, code, &Bank::code);
    return found == std::end(banks) ? nullptr : found;
}

const Bank& ReachBank(const std::string& code)
{
    if (const Bank* bank = FindBank(code))
        return *bank;
    throw Error("Die Bankleitzahl " + code +
                    " gehört zu keiner Übungsbank. Die Übungskomponenten erreichen nur die Übungsbanken "
                    "90000001, 90000002 und 90000003.",
                HRESULT_FROM_WIN32(ERROR_HOST_UNREACHABLE));
}

ComPtr<IUnknown> MakeBankDirectory()
{
    return AsUnknown(Make<BankDirectory>());
}

} // namespace practice
