#include "wizards/AddressQuestions.h"

#include "components/Communications.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"

bool ConfirmUnusualAddress(std::string_view address, bool isPinTan)
{
    return IsUrl(address) == isPinTan ||
           Confirm(isPinTan ? IDS_CONFIRM_HOST_FOR_PIN_TAN : IDS_CONFIRM_URL_FOR_HBCI,
                   MB_YESNO | MB_ICONEXCLAMATION);
}
