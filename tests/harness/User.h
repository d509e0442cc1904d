#pragma once

#include "framework/Handles.h"

#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The buttons of a wizard.
inline constexpr UINT kWizardBack = 0x3023;
inline constexpr UINT kWizardNext = 0x3024;
inline constexpr UINT kWizardFinish = 0x3025;

/// Somebody at the screen, who works the real windows by control id:
///
///     User user([&] { CHBCIAdminDlg(nullptr).DoModal(); });
///     user.ClickRow(IDC_CONTACTS_LIST, 0);
///     user.Click(IDC_CONTACTS_REMOVE);
///     user.Answer(IDS_CONFIRM_REMOVE_CONTACT, IDYES);
///     user.Click(IDOK);
///     user.IsDone();
///
/// The application and the test take turns on one thread, each on its own fiber. After every action the
/// application runs until it has nothing left to do but wait for the user, so a test never sleeps and
/// may call components between two actions. Everything refers to the window in front; a control is looked
/// for on its active page first. What a user could not do, or does not see, ends the test with that
/// window's text.
class User : NonCopyable {
public:
    using Table = std::vector<std::vector<std::string>>;

    /// Starts the application. Declare the user after everything that the application refers to.
    explicit User(std::function<void()> application);
    /// Fails the test when a window is still open, and closes it.
    ~User();

    // What the user expects.
    void Sees(const std::string& caption);
    void SeesPage(int templateId);
    /// The application has returned. Throws what it threw.
    void IsDone();
    /// For what a timer brings about.
    void WaitsUntil(const std::function<bool()>& condition);

    /// A message box with this text, or one that contains it, is in front and gets this answer. A style
    /// given must be the box's: its buttons, icon and default.
    void Answer(UINT stringId, int button = IDOK, std::optional<UINT> style = {});
    void Answer(const std::string& text, int button = IDOK, std::optional<UINT> style = {});
    /// The same for a message box behind the one in front, which is still there to be clicked when the box
    /// in front has another owner.
    void AnswerBehind(const std::string& text, int button = IDOK);
    /// Clicks this message away whenever it turns up.
    void Tolerates(UINT stringId);
    /// Takes this look at the window in front now, and whenever the application waits for the user again.
    void Watches(std::function<void()> look);

    // What the user does.
    void Click(UINT id);
    void Next() { Click(kWizardNext); }
    void Back() { Click(kWizardBack); }
    void Finish() { Click(kWizardFinish); }
    /// Clicks a control of the window behind the message box in front, as a mouse would: a window that
    /// takes no input meanwhile does not take the click either. The control must be one that would take it
    /// without the box.
    void ClickBehind(UINT id);
    /// Replaces the text of an edit, as far as its limit allows.
    void Type(UINT id, const std::string& text);
    void Choose(UINT comboBox, const std::string& entry);
    void OpenTab(const std::string& caption);
    /// With the focus on a control.
    void PressF1(UINT id);
    void ClickRow(UINT list, int row);
    void DoubleClickRow(UINT list, int row);
    void ClickColumn(UINT list, int column);
    void RenameRow(UINT list, int row, const std::string& label);
    /// In the common file dialog.
    void ChooseFile(const std::string& path);
    /// Anything else that the application may react to.
    void Do(const std::string& description, std::function<void()> action);

    // What the user can tell.
    [[nodiscard]] bool HasLeft() const noexcept { return finished_; }
    /// Null when there is none.
    [[nodiscard]] HWND Front() const;
    [[nodiscard]] std::string Caption() const;
    /// The template of the active page; 0 when the window in front has no pages.
    [[nodiscard]] int Page() const;
    [[nodiscard]] std::vector<std::string> Tabs() const;
    /// Whether the text is anywhere in the window.
    [[nodiscard]] bool Reads(const std::string& text) const;
    [[nodiscard]] HWND Control(UINT id) const;
    [[nodiscard]] std::string Text(UINT id) const;
    /// False for a control that the window does not have.
    [[nodiscard]] bool IsVisible(UINT id) const;
    /// Visible and enabled.
    [[nodiscard]] bool CanUse(UINT id) const;
    [[nodiscard]] bool IsChecked(UINT id) const;
    [[nodiscard]] std::vector<std::string> Choices(UINT comboBox) const;
    [[nodiscard]] Table Rows(UINT list) const;
    [[nodiscard]] int RowImage(UINT list, int row) const;
    [[nodiscard]] int RowStateImage(UINT list, int row) const;

    /// Clicks whatever closes the window in front with the least consequence.
    void Dismiss();

private:
    static void WINAPI RunApplication(void* user) noexcept;
    static LRESULT CALLBACK OnPulse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK OnWindowEvent(int event, WPARAM wParam, LPARAM lParam) noexcept;

    void TakeTurn(std::function<void()> action);
    void Settle();
    /// The visible dialogs, the youngest first.
    [[nodiscard]] std::vector<HWND> DialogsByAge() const;
    [[nodiscard]] HWND FindControl(UINT id) const;
    [[nodiscard]] HWND Usable(UINT id) const;
    void NotifyRow(UINT list, int row, UINT code);
    [[noreturn]] void GiveUp(const std::string& reason) const;

    std::function<void()> application_;
    std::function<void()> action_;
    std::exception_ptr thrown_;
    void* testFiber_;
    void* applicationFiber_;
    HWND pulse_;
    HHOOK hook_;
    bool applicationsTurn_ = false;
    bool finished_ = false;
    std::vector<HWND> windowsByAge_;
    std::vector<std::string> tolerated_;
    std::function<void()> look_;
    std::deque<std::string> lastSteps_;
};
