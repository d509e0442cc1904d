#include "wizards/card/CardReader.h"

#include "components/Banking.h"
#include "customization/Customization.h"
#include "framework/InputHold.h"
#include "framework/Registry.h"

namespace {

qor::CardTerminal ConnectReader(const qor::Banking& banking)
{
    try {
        qor::CardTerminal terminal = banking.GetCardTerminal();
        terminal.Connect();
        return terminal;
    } catch (const _com_error&) {
        throw _com_error(kNoCardReader);
    }
}

} // namespace

bool IsCardReaderClass2()
{
    // Unlike the product's other values, this one is not looked up in the machine's key when the user has
    // one.
    HKEY root = RegistryKeyExists(HKEY_CURRENT_USER, kProductKey) ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    return ReadRegistryText(root, kProductKey, "CardReaderClass2") == "1";
}

bool WaitForCardInserted(HWND owner, const qor::CardTerminal& terminal)
{
    while (!terminal.IsCardPresent()) {
        if (MessageBoxOver(owner, "Bitte stecken Sie die Chipkarte in das Lesegerät.", CardPromptCaption,
                           MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
    }
    return true;
}

qor::CardTerminal GetCardTerminal(const qor::Security& medium)
{
    qor::CardTerminal terminal;
    IgnoreComErrors([&] { terminal = medium.As<qor::CardTerminalHolder>().GetTerminal(); });
    return terminal;
}

void SetCardTerminal(const qor::Security& medium, const qor::CardTerminal& terminal)
{
    if (terminal)
        IgnoreComErrors([&] { medium.As<qor::CardTerminalHolder>().SetTerminal(terminal); });
}

qor::CardTerminal OpenCardTerminal(HWND owner, const qor::Security& medium)
{
    const qor::Banking banking = qor::CreateBankingObject(progid::kBankingAnyVersion);
    if (qor::CardTerminal attached = GetCardTerminal(medium))
        return attached;

    qor::CardTerminal terminal = ConnectReader(banking);
    if (!WaitForCardInserted(owner, terminal))
        throw _com_error(E_ABORT);
    SetCardTerminal(medium, terminal);
    return terminal;
}
