#pragma once

#include "framework/Handles.h"
#include "framework/MessageMap.h"

#include <initializer_list>
#include <string>

/// The command of a Help button; F1 and IDHELP mean the same.
inline constexpr UINT kHelpCommand = 57670;

/// Gives a window another procedure, and returns the one it had.
WNDPROC ExchangeWindowProc(HWND window, WNDPROC proc) noexcept;

/// A window and the object that answers for it. The two are bound in Attach and part at WM_NCDESTROY.
///
/// A handler may throw. The exception never reaches Windows: it ends the modal run of the dialog or
/// sheet that the window belongs to, whose DoModal throws it again.
class CWnd : NonCopyable {
public:
    virtual ~CWnd();

    /// The object that is bound to a window, or null.
    [[nodiscard]] static CWnd* FromHandle(HWND window) noexcept;

    /// Null before the window exists and after it is gone.
    [[nodiscard]] HWND Handle() const noexcept { return window_; }

    /// Takes over a control of a dialog or page.
    void SubclassDlgItem(UINT id, const CWnd& parent);

    [[nodiscard]] std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    [[nodiscard]] RECT GetClientRect() const;
    [[nodiscard]] bool IsWindowVisible() const;
    void Invalidate(bool erase = true);
    /// Paints at once what is due, in the controls too.
    void UpdateWindow();
    void SetTimer(UINT_PTR id, UINT milliseconds);
    void KillTimer(UINT_PTR id);

    // The controls of a dialog or page, by id.
    using Ids = std::initializer_list<UINT>;
    [[nodiscard]] HWND GetDlgItem(UINT id) const;
    [[nodiscard]] std::string GetDlgItemText(UINT id) const;
    void SetDlgItemText(UINT id, const std::string& text);
    void ClearDlgItems(Ids ids);
    [[nodiscard]] bool IsDlgItemEnabled(UINT id) const;
    void EnableDlgItem(UINT id, bool enable);
    void EnableDlgItems(Ids ids, bool enable);
    void ShowDlgItem(UINT id, bool show);
    void ShowDlgItems(Ids ids, bool show);
    [[nodiscard]] bool IsDlgButtonChecked(UINT id) const;
    void CheckDlgButton(UINT id, bool check);
    /// Checks `id` and clears the others from `first` to `last`; an id outside the range clears all.
    void CheckRadioButton(UINT first, UINT last, UINT id);
    /// As the Tab key would: an edit's text is selected, and the default button follows.
    void FocusDlgItem(UINT id);
    void LimitDlgItemText(UINT id, int characters);
    void SetDlgItemDigitsOnly(UINT id, bool digitsOnly);
    /// `stockFont` is DEFAULT_GUI_FONT or the like.
    void SetDlgItemFont(UINT id, int stockFont);

    /// Ends the modal run that `window` belongs to with the exception being handled.
    /// For whoever else stands between Windows and code that may throw.
    static void FailWithCurrentException(HWND window) noexcept;

protected:
    CWnd() = default;

    void Attach(HWND window);

    /// Asks the message map first; the layer's own classes add what dialogs and sheets need.
    virtual Reply WindowProc(const Message& message);
    [[nodiscard]] virtual const MessageMap& GetMessageMap() const;

    /// The window has just been bound.
    virtual void OnAttach() {}

    /// A static's parent is asked for its colours. Null leaves the answer to the parent.
    virtual HBRUSH CtlColor(HDC /*dc*/) { return nullptr; }

    /// The window is gone, and the layer will not touch the object again.
    virtual void PostNcDestroy() {}

    [[nodiscard]] static bool AsksForHelp(const Message& message) noexcept;

    template <class Parameter = LPARAM>
    LRESULT Send(UINT message, WPARAM wParam = 0, Parameter lParam = 0) const
    {
        if constexpr (std::is_pointer_v<Parameter>)
            return SendMessageA(window_, message, wParam, reinterpret_cast<LPARAM>(lParam));
        else
            return SendMessageA(window_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    void Detach() noexcept;

    HWND window_ = nullptr;
    WNDPROC defaultProc_ = nullptr;
};

/// A static control, to derive from.
class CStatic : public CWnd {};
