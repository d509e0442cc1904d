#include "wizards/card/ChipCard.h"

#include <optional>

namespace {

constexpr const char* kGdApplication = "D27600007448420110";
constexpr const char* kZkaApplication = "D2760000254E500100";

constexpr PinRules kDdvPin{.MinPinLength = 5, .MaxPinLength = 5, .DigitsOnly = true};
constexpr PinRules kRdhPin{.MinPinLength = 0, .MaxPinLength = 8};
constexpr PinRules kZkaPin{.MinPinLength = 5, .MaxPinLength = 12};

struct KnownCard {
    const char* applicationId; ///< null for a kind that is known by its name only
    CardKind kind;
};

/// A card may have several of the applications; the first one counts.
constexpr KnownCard kKnownCards[] = {
    {"D27600002548420100", {"Chipkarte.DDV.Type0", progid::kSecurityDdvCard, kDdvPin}},
    {"D27600002548420200", {"Chipkarte.DDV.Type1", progid::kSecurityDdvCard, kDdvPin}},
    {kGdApplication, {"Chipkarte.RDH.GD", progid::kSecurityRdhCard, kRdhPin}},
    {"D27600006748420100", {"", progid::kSecurityRdhCard, kRdhPin}},
    {kZkaApplication, {"Chipkarte.RDH.ZKA", progid::kSecurityRdhCard, kZkaPin}},
    {nullptr, {"Chipkarte.RDH.VrNetWorld", progid::kSecurityRdhCard, kRdhPin}},
};

/// VERIFY without a PIN only asks for the PIN's state, and costs no attempt.
constexpr std::string_view kAskPinState = "0020009000";
constexpr std::string_view kSelectMasterFile = "00A4000C023F00";
constexpr std::string_view kSelectPinStateFile = "00A4020C02003700";
constexpr std::string_view kReadThirdRecord = "00B2030400";

constexpr int kConditionsNotSatisfied = 0x6985;

std::optional<CardKind> KindNamed(std::string_view name)
{
    for (const KnownCard& card : kKnownCards) {
        if (!name.empty() && card.kind.name == name)
            return card.kind;
    }
    return std::nullopt;
}

std::optional<CardKind> KindOfCardIn(const qor::CardTerminal& terminal)
{
    for (const KnownCard& card : kKnownCards) {
        if (card.applicationId && SelectCardApplication(terminal, card.applicationId))
            return card.kind;
    }
    return std::nullopt;
}

CardDetection OutcomeOf(const _com_error& error)
{
    if (error.Error() == kNoCardReader)
        return CardDetection::NoReader;
    return error.Error() == E_ABORT ? CardDetection::Cancelled : CardDetection::Failed;
}

bool HasApplication(const qor::CardTerminal& terminal, const std::string& applicationId)
{
    bool selected = false;
    IgnoreComErrors([&] { selected = SelectCardApplication(terminal, applicationId); });
    return selected;
}

/// The data that the card answers with; nothing when it refuses the command or cannot be asked.
std::optional<std::string> TryCommand(const qor::CardTerminal& terminal, std::string_view command)
{
    qor::CardResponse response;
    IgnoreComErrors([&] { response = terminal.Transmit(command); });
    return response.statusWord == qor::CardResponse::kSuccess ? std::optional(response.data) : std::nullopt;
}

/// The two bytes of the record differ until the card has been given a PIN.
bool ZkaCardNeedsFirstPin(const qor::CardTerminal& terminal)
{
    if (!TryCommand(terminal, kSelectMasterFile) || !TryCommand(terminal, kSelectPinStateFile))
        return false;
    const std::string record = TryCommand(terminal, kReadThirdRecord).value_or("");
    return record.size() == 4 && !EqualsNoCase(record.substr(0, 2), record.substr(2));
}

CardPinState ProbeCardPinState(const qor::CardTerminal& terminal)
{
    const bool needsFirstPin =
        HasApplication(terminal, kGdApplication)
            ? terminal.Transmit(kAskPinState).statusWord == kConditionsNotSatisfied
            : HasApplication(terminal, kZkaApplication) && ZkaCardNeedsFirstPin(terminal);
    return needsFirstPin ? CardPinState::NeedsFirstPin : CardPinState::HasPin;
}

} // namespace

DetectedCard DetectCardType(HWND owner, std::string_view kindName)
{
    try {
        const qor::CardTerminal terminal = OpenCardTerminal(owner, {});
        std::optional<CardKind> kind = KindNamed(kindName);
        if (!kind)
            kind = KindOfCardIn(terminal);
        return {kind ? CardDetection::Found : CardDetection::UnknownCard, terminal,
                kind.value_or(CardKind{})};
    } catch (const _com_error& error) {
        return {OutcomeOf(error)};
    }
}

CardPinState CheckCardPinState(HWND owner, const qor::Security& medium)
{
    CardPinState state = CardPinState::Unreadable;
    IgnoreComErrors([&] { state = ProbeCardPinState(OpenCardTerminal(owner, medium)); });
    return state;
}

bool SelectCardApplication(const qor::CardTerminal& terminal, const std::string& applicationId)
{
    const std::string command = Format("00A4040C%02zX%s", applicationId.size() / 2, applicationId.c_str());
    return terminal.Transmit(command).statusWord == qor::CardResponse::kSuccess;
}
