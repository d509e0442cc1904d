#include "framework/Wnd.h"

#include "framework/TopLevelWnd.h"

#include <map>

namespace {

/// Not a window property: two modules of one process each have their own copy of this layer.
std::map<HWND, CWnd*>& BoundWindows()
{
    static std::map<HWND, CWnd*> windows;
    return windows;
}

std::string TextOf(HWND window)
{
    std::string text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

bool Matches(const MessageMapEntry& entry, const Message& message)
{
    if (entry.message != message.id)
        return false;
    if (message.id == WM_COMMAND)
        return entry.control == LOWORD(message.wParam) && entry.code == HIWORD(message.wParam);
    if (message.id == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(message.lParam);
        return entry.control == header.idFrom && entry.code == header.code;
    }
    return true;
}

} // namespace

WNDPROC ExchangeWindowProc(HWND window, WNDPROC proc) noexcept
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

CWnd::~CWnd()
{
    Detach();
}

CWnd* CWnd::FromHandle(HWND window) noexcept
{
    const auto found = BoundWindows().find(window);
    return found == BoundWindows().end() ? nullptr : found->second;
}

void CWnd::Attach(HWND window)
{
    BoundWindows()[window] = this;
    window_ = window;
    defaultProc_ = ExchangeWindowProc(window, Dispatch);
    OnAttach();
}

void CWnd::Detach() noexcept
{
    if (!window_)
        return;
    ExchangeWindowProc(window_, defaultProc_);
    BoundWindows().erase(std::exchange(window_, nullptr));
}

void CWnd::SubclassDlgItem(UINT id, const CWnd& parent)
{
    HWND control = parent.GetDlgItem(id);
    if (!control)
        throw _com_error(HRESULT_FROM_WIN32(ERROR_CONTROL_ID_NOT_FOUND));
    Attach(control);
}

LRESULT CALLBACK CWnd::Dispatch(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    CWnd* self = FromHandle(window);
    if (!self)
        return DefWindowProcA(window, id, wParam, lParam);

    const WNDPROC defaultProc = self->defaultProc_;
    if (id == WM_NCDESTROY) {
        self->Detach();
        const LRESULT result = CallWindowProcA(defaultProc, window, id, wParam, lParam);
        self->PostNcDestroy();
        return result;
    }

    try {
        if (const Reply reply = self->WindowProc({id, wParam, lParam}))
            return *reply;
    } catch (...) {
        FailWithCurrentException(window);
        return 0;
    }
    return CallWindowProcA(defaultProc, window, id, wParam, lParam);
}

void CWnd::FailWithCurrentException(HWND window) noexcept
{
    if (auto* root = dynamic_cast<CTopLevelWnd*>(FromHandle(GetAncestor(window, GA_ROOT))))
        root->Fail(std::current_exception());
}

Reply CWnd::WindowProc(const Message& message)
{
    for (const MessageMapEntry& entry : GetMessageMap()) {
        if (Matches(entry, message))
            return entry.handler(*this, message);
    }

    if (message.id == WM_CTLCOLORSTATIC) {
        CWnd* control = FromHandle(reinterpret_cast<HWND>(message.lParam));
        if (HBRUSH brush = control ? control->CtlColor(reinterpret_cast<HDC>(message.wParam)) : nullptr)
            return reinterpret_cast<LRESULT>(brush);
    }
    return std::nullopt;
}

const MessageMap& CWnd::GetMessageMap() const
{
    static const MessageMap empty;
    return empty;
}

bool CWnd::AsksForHelp(const Message& message) noexcept
{
    return message.id == WM_HELP ||
           (message.id == WM_COMMAND && (message.wParam == kHelpCommand || message.wParam == IDHELP));
}

std::string CWnd::GetWindowText() const
{
    return TextOf(window_);
}

void CWnd::SetWindowText(const std::string& text)
{
    SetWindowTextA(window_, text.c_str());
}

RECT CWnd::GetClientRect() const
{
    RECT client{};
    ::GetClientRect(window_, &client);
    return client;
}

bool CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(window_) != FALSE;
}

void CWnd::Invalidate(bool erase)
{
    // For a null window, Windows would repaint the whole screen.
    if (window_)
        InvalidateRect(window_, nullptr, erase);
}

void CWnd::UpdateWindow()
{
    if (window_)
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CWnd::SetTimer(UINT_PTR id, UINT milliseconds)
{
    ::SetTimer(window_, id, milliseconds, nullptr);
}

void CWnd::KillTimer(UINT_PTR id)
{
    ::KillTimer(window_, id);
}

HWND CWnd::GetDlgItem(UINT id) const
{
    return ::GetDlgItem(window_, static_cast<int>(id));
}

std::string CWnd::GetDlgItemText(UINT id) const
{
    return TextOf(GetDlgItem(id));
}

void CWnd::SetDlgItemText(UINT id, const std::string& text)
{
    SetWindowTextA(GetDlgItem(id), text.c_str());
}

void CWnd::ClearDlgItems(Ids ids)
{
    for (const UINT id : ids)
        SetDlgItemText(id, "");
}

bool CWnd::IsDlgItemEnabled(UINT id) const
{
    return IsWindowEnabled(GetDlgItem(id)) != FALSE;
}

void CWnd::EnableDlgItem(UINT id, bool enable)
{
    // A disabled control that keeps the focus leaves the keyboard dead.
    HWND control = GetDlgItem(id);
    if (!enable && control && control == GetFocus())
        SendMessageA(GetAncestor(window_, GA_ROOT), WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(control, enable);
}

void CWnd::EnableDlgItems(Ids ids, bool enable)
{
    for (const UINT id : ids)
        EnableDlgItem(id, enable);
}

void CWnd::ShowDlgItem(UINT id, bool show)
{
    ShowWindow(GetDlgItem(id), show ? SW_SHOW : SW_HIDE);
}

void CWnd::ShowDlgItems(Ids ids, bool show)
{
    for (const UINT id : ids)
        ShowDlgItem(id, show);
}

bool CWnd::IsDlgButtonChecked(UINT id) const
{
    return ::IsDlgButtonChecked(window_, static_cast<int>(id)) == BST_CHECKED;
}

void CWnd::CheckDlgButton(UINT id, bool check)
{
    ::CheckDlgButton(window_, static_cast<int>(id), check ? BST_CHECKED : BST_UNCHECKED);
}

void CWnd::CheckRadioButton(UINT first, UINT last, UINT id)
{
    for (UINT radio = first; radio <= last; ++radio)
        CheckDlgButton(radio, radio == id);
}

void CWnd::FocusDlgItem(UINT id)
{
    Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(id)), TRUE);
}

void CWnd::LimitDlgItemText(UINT id, int characters)
{
    SendMessageA(GetDlgItem(id), EM_LIMITTEXT, characters, 0);
}

void CWnd::SetDlgItemDigitsOnly(UINT id, bool digitsOnly)
{
    HWND edit = GetDlgItem(id);
    const LONG_PTR style = GetWindowLongPtrA(edit, GWL_STYLE);
    SetWindowLongPtrA(edit, GWL_STYLE, digitsOnly ? style | ES_NUMBER : style & ~LONG_PTR{ES_NUMBER});
}

void CWnd::SetDlgItemFont(UINT id, int stockFont)
{
    SendMessageA(GetDlgItem(id), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(stockFont)), TRUE);
}
