#include "framework/InputHold.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

/// The newest of the holds that live, the head of their list. The module's windows all live on one thread.
CInputHold* newestHold = nullptr;

} // namespace

CInputHold::CInputHold() noexcept : older_(std::exchange(newestHold, this))
{
    if (older_)
        older_->newer_ = this;
}

CInputHold::~CInputHold()
{
    Release();
    // Holds need not end in the order in which they began: a window's member ends with its window.
    if (newestHold == this)
        newestHold = older_;
    if (older_)
        older_->newer_ = newer_;
    if (newer_)
        newer_->older_ = older_;
}

bool CInputHold::KeptByAny(HWND window) noexcept
{
    for (const CInputHold* hold = newestHold; hold; hold = hold->older_) {
        if (std::ranges::find(hold->kept_, window) != hold->kept_.end())
            return true;
    }
    return false;
}

bool CInputHold::Hold(HWND window) noexcept
{
    const bool kept = window && KeptByAny(window);
    if (!window || (!kept && !IsWindowEnabled(window)))
        return false;
    try {
        // Noted before it is disabled, so that no window is left disabled for want of memory.
        kept_.push_back(window);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!kept)
        EnableWindow(window, FALSE);
    return true;
}

void CInputHold::Release() noexcept
{
    for (HWND window : std::exchange(kept_, {})) {
        // Also when another hold keeps it: a message box that goes enables its owner, whoever else keeps it.
        if (IsWindow(window))
            EnableWindow(window, KeptByAny(window) ? FALSE : TRUE);
    }
}

CMessageBoxHold::CMessageBoxHold(HWND owner) noexcept
    : outer_(std::exchange(innermost_, this)), owner_(owner), active_(GetActiveWindow())
{
    if (!hook_)
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &OnMessage, nullptr, GetCurrentThreadId());
}

CMessageBoxHold::~CMessageBoxHold()
{
    innermost_ = outer_;
    if (!innermost_ && hook_)
        UnhookWindowsHookEx(std::exchange(hook_, nullptr));
    Release();
    if (IsWindow(active_) && IsWindowVisible(active_) && IsWindowEnabled(active_))
        SetActiveWindow(active_);
}

LRESULT CALLBACK CMessageBoxHold::OnMessage(int code, WPARAM sent, LPARAM lParam) noexcept
{
    const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (message.message == WM_CREATE) {
        const auto& creation = *reinterpret_cast<const CREATESTRUCTA*>(message.lParam);
        CMessageBoxHold* newest = innermost_;
        if (newest && !newest->box_ && (creation.style & WS_CHILD) == 0 &&
            GetWindow(message.hwnd, GW_OWNER) == newest->owner_)
            newest->box_ = message.hwnd;
    } else if (Goes(message)) {
        // The box that goes need not be the innermost: one beneath a box that a timer brought up can be
        // answered first.
        for (CMessageBoxHold* hold = innermost_; hold; hold = hold->outer_) {
            if (hold->box_ == message.hwnd)
                hold->Release();
        }
    }
    return CallNextHookEx(nullptr, code, sent, lParam);
}

bool CMessageBoxHold::Goes(const CWPSTRUCT& message) noexcept
{
    return message.message == WM_DESTROY ||
           (message.message == WM_WINDOWPOSCHANGING &&
            (reinterpret_cast<const WINDOWPOS*>(message.lParam)->flags & SWP_HIDEWINDOW) != 0);
}

int MessageBoxOver(HWND owner, const std::string& text, const char* caption, UINT style) noexcept
{
    CMessageBoxHold hold(owner);
    (void)hold.Hold(owner);
    return MessageBoxA(owner, text.c_str(), caption, style);
}
