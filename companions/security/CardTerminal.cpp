// The practice reader as a card terminal. Its cards answer the ISO 7816-4 commands with which a program
// finds out their kind and whether they have a PIN.
#include "companions/security/Media.h"
#include "companions/security/PracticeReader.h"
#include "companions/server/Results.h"
#include "framework/Text.h"

namespace practice {

namespace {

constexpr std::string_view kSelectApplication = "00A4040C";
constexpr std::string_view kSelectMasterFile = "00A4000C023F00";
constexpr std::string_view kSelectPinRecords = "00A4020C02003700";
constexpr std::string_view kReadPinRecord = "00B2030400";
constexpr std::string_view kAskPinState = "0020009000";

enum class StatusWord : LONG {
    Success = 0x9000,
    PinNotVerified = 0x63C3,
    ConditionsNotSatisfied = 0x6985,
    NoCurrentFile = 0x6986,
    FileNotFound = 0x6A82,
    UnknownInstruction = 0x6D00,
};

struct Answer {
    StatusWord status;
    std::string_view data;
};

class CardTerminal : public ComObject<IQorCardTerminal> {
public:
    /// The practice reader is always there.
    HRESULT STDMETHODCALLTYPE Connect() noexcept override
    {
        return Guard([] {});
    }

    HRESULT STDMETHODCALLTYPE IsCardPresent() noexcept override
    {
        return Guard([] { (void)InsertedCard(); });
    }

    HRESULT STDMETHODCALLTYPE Transmit(BSTR command, BSTR* response, LONG* statusWord) noexcept override
    {
        return Guard([&] {
            const Answer answer = Execute(InsertedCard(), BstrToText(command));
            Out(statusWord) = static_cast<LONG>(answer.status);
            Give(response, answer.data);
        });
    }

    HRESULT STDMETHODCALLTYPE HasKeypad(VARIANT_BOOL* hasKeypad) noexcept override
    {
        return Guard([&] { Out(hasKeypad) = ReaderHasKeypad() ? VARIANT_TRUE : VARIANT_FALSE; });
    }

private:
    Answer Execute(const Card& card, std::string_view command)
    {
        if (command.starts_with(kSelectApplication)) {
            const std::string ownId =
                Format("%02zX", card.applicationId.size() / 2).append(card.applicationId);
            return Select(command.substr(kSelectApplication.size()) == ownId);
        }
        if (command == kSelectMasterFile)
            return Select(true);
        if (command == kSelectPinRecords) {
            const Answer answer = Select(card.issuedWith == IssuedWith::TransportPin);
            pinRecordsSelected_ = answer.status == StatusWord::Success;
            return answer;
        }
        // Two bytes that differ would say that there is no PIN to enter, not even a transport PIN.
        if (command == kReadPinRecord)
            return pinRecordsSelected_ ? Answer{StatusWord::Success, "0101"}
                                       : Answer{StatusWord::NoCurrentFile};
        if (command == kAskPinState) {
            const bool hasNoPin = card.issuedWith == IssuedWith::NoPin && card.IsAsIssued();
            return {hasNoPin ? StatusWord::ConditionsNotSatisfied : StatusWord::PinNotVerified};
        }
        return {StatusWord::UnknownInstruction};
    }

    Answer Select(bool exists)
    {
        pinRecordsSelected_ = false;
        return {exists ? StatusWord::Success : StatusWord::FileNotFound};
    }

    bool pinRecordsSelected_ = false;
};

/// With one reader that is always there, it has nothing to manage.
class CardTerminalManager : public ComObject<IQorCardTerminalManager> {};

} // namespace

ComPtr<IQorCardTerminal> MakeCardTerminal()
{
    return ComPtr<IQorCardTerminal>(Make<CardTerminal>().get());
}

ComPtr<IUnknown> MakeCardTerminalManager()
{
    return AsUnknown(Make<CardTerminalManager>());
}

} // namespace practice
