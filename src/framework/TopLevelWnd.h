#pragma once

#include "framework/Wnd.h"

#include <exception>
#include <functional>
#include <optional>

/// Sent to a dialog or sheet whenever its message loop has run dry.
inline constexpr UINT WM_KICKIDLE = 0x036A;

/// What dialogs and sheets have in common: an owner, a message loop, a result, and the way out for an
/// exception.
///
/// Both are created modeless and run by this loop, because Windows' own modal sheet cannot end with a
/// result of the caller's choice.
class CTopLevelWnd : public CWnd {
public:
    ~CTopLevelWnd() override;

    /// Shows the window over its disabled owner until it is ended. When a handler has thrown, the window
    /// is closed, the owner is enabled, and the exception goes on from here.
    int DoModal();

    /// Ends the modal run as soon as the handler at work has returned. The first result counts.
    void EndDialog(int result) noexcept;
    [[nodiscard]] bool IsEnding() const noexcept { return result_.has_value(); }

    /// Ends the run with an exception. The first one counts.
    void Fail(std::exception_ptr exception) noexcept;
    [[nodiscard]] bool HasFailed() const noexcept { return failure_ != nullptr; }

    /// The one of this module's dialogs and sheets that was opened last, or null.
    [[nodiscard]] static HWND Innermost() noexcept;
    /// The one of them that was opened first, or null.
    [[nodiscard]] static HWND Outermost() noexcept;

    /// Has a window of another module that one of these owns closed as its user would close it, by asking
    /// it to, before its owner is destroyed. Windows would destroy it along with its owner without asking.
    static void CloseWithOwner(HWND window);

protected:
    /// Without a parent, the owner is the window in which the user is working (see GetSafeOwner).
    explicit CTopLevelWnd(HWND parent) noexcept : parent_(parent) {}

    /// Creates and shows the window without running it. Throws what OnInitDialog throws.
    void Create();
    void DestroyWindow() noexcept;

    /// Sleeps and dispatches messages while `condition` holds. It also returns when the window is ended
    /// or gone, or on a quit message, which it leaves for the next loop. Throws what a handler throws.
    void PumpMessagesWhile(const std::function<bool()>& condition);

    /// The controls exist, and the window is not visible yet.
    virtual void OnInitDialog() {}

    /// F1 or a Help button.
    virtual void OnHelpTopic() {}

    Reply WindowProc(const Message& message) override;
    void OnAttach() override;
    void PostNcDestroy() override;

private:
    /// Makes the hidden window, binds it and calls OnInitDialog.
    virtual void CreateFrame(HWND owner) = 0;
    virtual bool TranslateDialogMessage(MSG& message);

    /// The result, once the window has closed by means of its own.
    [[nodiscard]] virtual std::optional<int> OwnResult() const { return std::nullopt; }

    void Open(HWND owner);
    void CenterOver(HWND owner);
    void RethrowFailure();

    HWND parent_;
    std::optional<int> result_;
    std::exception_ptr failure_;
};
