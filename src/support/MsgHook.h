#pragma once

#include "framework/Wnd.h"

#include <map>

/// Sees the messages of a window before the window does. Of several hooks on one window, the one attached
/// last comes first.
class CMsgHook : NonCopyable {
public:
    virtual ~CMsgHook();

    /// Null detaches the hook; the window's destruction does too.
    void HookWindow(CWnd* window);

protected:
    CMsgHook() = default;

    [[nodiscard]] CWnd* HookedWindow() const noexcept { return window_; }

    /// Passes the message on to the next hook, or to the window after the last.
    virtual LRESULT WindowProc(const Message& message);

    /// Passes on the message that is being processed.
    LRESULT Default();

private:
    friend class CMsgHookMap;
    friend LRESULT CALLBACK HookWndProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;

    CWnd* window_ = nullptr;
    WNDPROC oldProc_ = nullptr;
    CMsgHook* next_ = nullptr;
};

/// The first hook of every hooked window.
class CMsgHookMap {
public:
    [[nodiscard]] static CMsgHookMap& GetHookMap();

    void Add(HWND window, CMsgHook& hook);
    void Remove(CMsgHook& hook);
    void RemoveAll(HWND window);
    [[nodiscard]] CMsgHook* Lookup(HWND window) const;

private:
    std::map<HWND, CMsgHook*> firstHooks_;
};

/// The procedure of a window for as long as it has a hook.
LRESULT CALLBACK HookWndProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
