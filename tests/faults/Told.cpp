#include "tests/faults/Told.h"

#include "res/ids/NewContactKeys.h"
#include "res/ids/Online.h"
#include "res/ids/Wizards.h"
#include "tests/faults/World.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Sandbox.h"
#include "tests/harness/Windows.h"

#include <prsht.h>

namespace faults {

namespace {

[[nodiscard]] std::string WindowText(HWND window)
{
    char text[1024]{};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

} // namespace

void Told::Look(const User& user)
{
    HWND front = user.Front();
    const int page = front ? user.Page() : 0;
    // From the hash the user goes back to the bank's keys, away with Cancel, or on with Next: then he has
    // confirmed it, whatever happens next.
    if (lookedAtTheHash_ && !dismissing_ && page != IDD_WIZ_VERIFY_HASH && page != IDD_WIZ_BANK_KEYS)
        confirmedHashes_.insert(shownHash_);
    lookedAtTheHash_ = page == IDD_WIZ_VERIFY_HASH;
    // Only keys that are on the medium lead from their page to the user's keys.
    if (lookedAtTheBankKeys_ && page == IDD_WIZ_USER_KEYS)
        wentOnWithBankKeys_ = true;
    lookedAtTheBankKeys_ = page == IDD_WIZ_BANK_KEYS;
    dismissing_ = false;

    if (!front)
        return;
    if (page) {
        std::set<int>& shown = pages_[page];
        shown.clear();
        for (HWND control : DescendantsOf(PropSheet_GetCurrentPageHwnd(front))) {
            if (!IsWindowVisible(control))
                continue;
            shown.insert(GetDlgCtrlID(control));
            texts_[std::to_string(page) + '/' + std::to_string(GetDlgCtrlID(control))] = WindowText(control);
        }
        if (page == IDD_WIZ_VERIFY_HASH) {
            shownHash_ = HexDigitsOf(user.Text(IDC_VERIFY_HASH));
            shownHashes_.insert(shownHash_);
        }
    } else if (user.IsVisible(IDC_ONLINE_LOG)) {
        OnlineWindow& window = online_[front];
        window.action = user.Text(IDC_ONLINE_ACTION);
        window.log = ReadLog(user);
        lastLog_ = window.log;
        sawAnErrorLine_ = sawAnErrorLine_ || HasAnError(lastLog_);
        read_.insert(lastLog_.begin(), lastLog_.end());
    } else {
        sawAnErrorBox_ = sawAnErrorBox_ || IsErrorBox(front);
        read_.insert(DescribeWindow(front));
    }
}

bool IsErrorBox(HWND window)
{
    // The ids of a message box's icon and text.
    constexpr int kBoxIcon = 0x440;
    constexpr int kBoxText = 0xFFFF;
    const UINT icon = TheSandbox().messageStyle & MB_ICONMASK;
    return window && GetDlgItem(window, kBoxIcon) && GetDlgItem(window, kBoxText) &&
           (icon == MB_ICONERROR || icon == MB_ICONEXCLAMATION);
}

} // namespace faults
