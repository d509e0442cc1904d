/*
 * Checks a newly chosen PIN and speaks to the user only when something is amiss; both
 * confirmations preselect the second button, so that pressing Enter in haste does not accept the
 * PIN.
 */
#include "online/NewPinChecks.h"

#include "framework/Text.h"
#include "framework/WinApp.h"

bool AcceptRepetition(std::string_view pin, std::string_view repetition, UINT mismatchMessage)
{
    if (pin != repetition)
        AfxMessageBox(mismatchMessage, MB_ICONEXCLAMATION);
    return pin == repetition;
}

bool ConfirmIfEmptyPin(std::string_view pin, UINT icon)
{
    return !pin.empty() || Confirm(IDS_CONFIRM_EMPTY_PIN, MB_OKCANCEL | MB_DEFBUTTON2 | icon);
}

bool ConfirmIfNonDigitPin(std::string_view pin, UINT buttons)
{
    return IsAllDigits(pin) ||
           Confirm(IDS_CONFIRM_NON_DIGIT_PIN, buttons | MB_DEFBUTTON2 | MB_ICONEXCLAMATION);
}
