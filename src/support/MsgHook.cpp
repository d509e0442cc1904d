#include "support/MsgHook.h"

namespace {

Message currentMessage{};

} // namespace

CMsgHook::~CMsgHook()
{
    if (window_)
        CMsgHookMap::GetHookMap().Remove(*this);
}

void CMsgHook::HookWindow(CWnd* window)
{
    if (window_)
        CMsgHookMap::GetHookMap().Remove(*this);
    oldProc_ = nullptr;
    next_ = nullptr;
    window_ = window;
    if (window_)
        CMsgHookMap::GetHookMap().Add(window_->Handle(), *this);
}

LRESULT CMsgHook::WindowProc(const Message& message)
{
    if (next_)
        return next_->WindowProc(message);
    return window_ ? CallWindowProcA(oldProc_, window_->Handle(), message.id, message.wParam, message.lParam)
                   : 0;
}

LRESULT CMsgHook::Default()
{
    // Not the override, which would hand the message to this hook again. A copy, because messages sent
    // further down replace the current one for a while.
    return CMsgHook::WindowProc(Message(currentMessage));
}

CMsgHookMap& CMsgHookMap::GetHookMap()
{
    static CMsgHookMap map;
    return map;
}

void CMsgHookMap::Add(HWND window, CMsgHook& hook)
{
    hook.next_ = std::exchange(firstHooks_[window], &hook);
    hook.oldProc_ = hook.next_ ? hook.next_->oldProc_ : ExchangeWindowProc(window, HookWndProc);
}

void CMsgHookMap::Remove(CMsgHook& hook)
{
    HWND window = hook.window_->Handle();
    CMsgHook** link = &firstHooks_[window];
    while (*link != &hook)
        link = &(*link)->next_;
    *link = hook.next_;

    if (!Lookup(window)) {
        firstHooks_.erase(window);
        ExchangeWindowProc(window, hook.oldProc_);
    }
}

void CMsgHookMap::RemoveAll(HWND window)
{
    while (CMsgHook* hook = Lookup(window))
        hook->HookWindow(nullptr);
}

CMsgHook* CMsgHookMap::Lookup(HWND window) const
{
    const auto found = firstHooks_.find(window);
    return found == firstHooks_.end() ? nullptr : found->second;
}

LRESULT CALLBACK HookWndProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    const Message outer = std::exchange(currentMessage, {id, wParam, lParam});
    LRESULT result = 0;
    try {
        CMsgHook& first = *CMsgHookMap::GetHookMap().Lookup(window);
        if (id == WM_NCDESTROY) {
            const WNDPROC oldProc = first.oldProc_;
            CMsgHookMap::GetHookMap().RemoveAll(window);
            result = CallWindowProcA(oldProc, window, id, wParam, lParam);
        } else {
            result = first.WindowProc({id, wParam, lParam});
        }
    } catch (...) {
        CWnd::FailWithCurrentException(window);
    }
    currentMessage = outer;
    return result;
}
