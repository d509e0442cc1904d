#include "components/CardTerminal.h"

namespace qor {

void CardTerminal::Connect() const
{
    Call(&IQorCardTerminal::Connect);
}

bool CardTerminal::IsCardPresent() const
{
    return IgnoreComErrors([&] { Call(&IQorCardTerminal::IsCardPresent); });
}

CardResponse CardTerminal::Transmit(std::string_view command) const
{
    Bstr data;
    const int statusWord = Get<int>(&IQorCardTerminal::Transmit, Bstr(command).get(), data.put());
    return {data.ToText(), statusWord};
}

bool CardTerminal::HasKeypad() const
{
    VARIANT_BOOL hasKeypad = VARIANT_FALSE;
    Call(&IQorCardTerminal::HasKeypad, &hasKeypad);
    return hasKeypad != VARIANT_FALSE;
}

void CardTerminalHolder::SetTerminal(const CardTerminal& terminal) const
{
    Call(&IQorCardTerminalHolder::SetTerminal, terminal.get());
}

CardTerminal CardTerminalHolder::GetTerminal() const
{
    CardTerminal terminal;
    return Call(&IQorCardTerminalHolder::GetTerminal, terminal.put()) == S_OK ? terminal : CardTerminal();
}

KeypadResult KeypadPin::ChangePin() const
{
    return KeypadResult{Call(&IQorKeypadPin::ChangePin, Bstr("").get())};
}

KeypadResult KeypadPin::VerifyPin() const
{
    return KeypadResult{Call(&IQorKeypadPin::VerifyPin, Bstr("").get())};
}

} // namespace qor
