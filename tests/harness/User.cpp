/*
 * Drives real windows from a test by switching between two fibers of one thread. TakeTurn hands an
 * action to the application's fiber, which runs until its message loop is idle and a timer message
 * reaches OnPulse; that switches back to the test. The next turn resumes inside OnPulse and
 * carries out its action there. Settle follows a turn, clears tolerated messages and lets the test
 * look. A hook records windows as they are created, and the youngest visible dialog counts as the
 * one in front. Checks run on the test's fiber before an action is handed over, and a failed one
 * throws from GiveUp with the latest steps.
 */
#include "tests/harness/User.h"

#include "framework/Resources.h"
#include "framework/Text.h"
#include "framework/Wnd.h"
#include "tests/harness/Sandbox.h"
#include "tests/harness/Watchdog.h"
#include "tests/harness/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include <dlgs.h>

namespace {

// 8 MiB of address space for the application's fiber, whose stack holds every nested modal loop.
constexpr SIZE_T kApplicationStack = SIZE_T{8} << 20;
constexpr ULONGLONG kLongestWaitMs = 20'000;
constexpr size_t kStepsRemembered = 12;
// Includes the closing zero, so longer texts are cut after 2047 characters.
constexpr int kLongestText = 2048;

// Windows passes no user data to the hook or to the timer's window procedure, so both find their
// User here. There can be only one at a time.
User* currentUser = nullptr;

LRESULT Send(HWND window, UINT message, WPARAM wParam, const void* lParam)
{
    return SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

std::string TextOf(HWND window)
{
    char text[kLongestText]{};
    GetWindowTextA(window, text, kLongestText);
    return text;
}

/// Null unless the window is a sheet. To other dialogs the sheet's messages may mean something else.
HWND TabsOf(HWND window)
{
    constexpr int kSheetTabs = 0x3020;
    return GetDlgItem(window, kSheetTabs);
}

HWND ActivePageOf(HWND window)
{
    return TabsOf(window) ? PropSheet_GetCurrentPageHwnd(window) : nullptr;
}

std::function<void()> Clicking(HWND button)
{
    // Holds the window itself, not its id, so the click goes to the control that was checked. With
    // a null button nothing is clicked and the turn just passes.
    return [button] { SendMessageA(button, BM_CLICK, 0, 0); };
}

/// Keeps the first few looks of each window, named after its page or its caption.
void Photograph(HWND window, int page)
{
    wchar_t folder[MAX_PATH]{};
    if (!window || !GetEnvironmentVariableW(L"TVQOR_SHOTS", folder, MAX_PATH))
        return;

    std::string name = page ? std::to_string(page) : TextOf(window);
    // Wine cannot create a file with an umlaut in its name unless the system has the locale it runs in.
    std::erase_if(name,
                  [](unsigned char c) { return c > 0x7F || !IsCharAlphaNumericA(static_cast<char>(c)); });
    static std::map<std::string, std::set<std::string>> seen;
    // A look counts as new when its description differs from those before. The size after the
    // insertion numbers the file: the second look of page 120 becomes "120_2.bmp", and after four
    // no more are kept.
    if (seen[name].size() < 4 && seen[name].insert(DescribeWindow(window)).second)
        SaveScreenshot(window, folder + ToWide(Format("/%s_%zu.bmp", name.c_str(), seen[name].size())));
}

} // namespace

// The thread must be a fiber before it can switch to another. The hook comes after the pulse
// window, which therefore never enters the list of windows.
User::User(std::function<void()> application)
    : application_(std::move(application)),
      testFiber_(ConvertThreadToFiber(nullptr)),
      applicationFiber_(CreateFiberEx(0, kApplicationStack, 0, RunApplication, this)),
      pulse_(CreateWindowExA(0, "Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      hook_(SetWindowsHookExA(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId()))
{
    // Must be set before the first turn, since the hook uses it as soon as the application creates
    // a window.
    currentUser = this;
    // A message loop gets to see a timer only when there is nothing else left for it.
    ExchangeWindowProc(pulse_, OnPulse);
    SetTimer(pulse_, 1, USER_TIMER_MINIMUM, nullptr);
    TakeTurn(nullptr);
    Settle();
}

User::~User()
{
    // A test that is already failing leaves windows open as a matter of course, so this is
    // reported only when nothing else went wrong.
    if (!finished_ && std::uncaught_exceptions() == 0 && !testing::Test::HasFatalFailure())
        ADD_FAILURE() << "A window was left open: " << DescribeWindow(Front());
    // IsDone takes the exception out when it rethrows it, so one that is still here was never
    // asked for.
    if (thrown_)
        ADD_FAILURE() << "The application threw, and the test did not ask.";

    // The application's frames must be unwound before the test's. If they never are, the watchdog steps in.
    while (!finished_)
        Dismiss();

    // The application's fiber is deleted only after it has finished. Turning the test's fiber back
    // into a thread lets the next User convert it again, and currentUser goes last because the
    // callbacks read it.
    UnhookWindowsHookEx(hook_);
    DestroyWindow(pulse_);
    DeleteFiber(applicationFiber_);
    ConvertFiberToThread();
    currentUser = nullptr;
}

void WINAPI User::RunApplication(void* user) noexcept
{
    auto& self = *static_cast<User*>(user);
    try {
        self.application_();
    } catch (...) {
        // An exception cannot leave the fiber it was thrown on, so it is kept for IsDone to
        // rethrow on the test's fiber.
        self.thrown_ = std::current_exception();
    }
    self.finished_ = true;
    self.applicationsTurn_ = false;
    // A fiber whose function returns ends its thread, so this switch is the last thing done here
    // and must never be resumed.
    SwitchToFiber(self.testFiber_);
}

LRESULT CALLBACK User::OnPulse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message != WM_TIMER)
        return DefWindowProcA(window, message, wParam, lParam);

    // The action runs here, on the application's fiber, because it may open another modal window.
    if (std::exchange(currentUser->applicationsTurn_, false)) {
        // Returns only with the next TakeTurn, which has by then set the action.
        SwitchToFiber(currentUser->testFiber_);
        // Taken out before it runs: if the action opens a modal window, that window's loop comes
        // through here again and must find only its own action. Since this procedure is noexcept,
        // an action that throws ends the process.
        if (const auto action = std::exchange(currentUser->action_, nullptr))
            action();
    }
    return 0;
}

LRESULT CALLBACK User::OnWindowEvent(int event, WPARAM wParam, LPARAM lParam) noexcept
{
    if (event == HCBT_CREATEWND)
        currentUser->windowsByAge_.push_back(reinterpret_cast<HWND>(wParam));
    // Windows calls this before the window is gone, so the one being destroyed still counts as a
    // window and drops out at a later call. Until then DialogsByAge leaves it out because it is
    // not visible.
    if (event == HCBT_DESTROYWND)
        std::erase_if(currentUser->windowsByAge_, [](HWND window) { return !IsWindow(window); });
    return CallNextHookEx(nullptr, event, wParam, lParam);
}

// Comes back when the application is idle again or has returned. It must not be called after the
// application has returned, as its fiber has nothing left to run.
void User::TakeTurn(std::function<void()> action)
{
    action_ = std::move(action);
    applicationsTurn_ = true;
    SwitchToFiber(applicationFiber_);
}

void User::Settle()
{
    ReportProgress();
    // Repeated because closing one message may bring up another. These clicks bypass Do and so do
    // not appear among the remembered steps.
    while (
        std::any_of(tolerated_.begin(), tolerated_.end(), [this](const auto& text) { return Reads(text); }))
        Dismiss();
    if (look_ && !finished_)
        look_();
    Photograph(Front(), Page());
}

void User::Do(const std::string& description, std::function<void()> action)
{
    if (finished_)
        GiveUp("Cannot " + description + '.');
    // The caption is read before the action, which may close or replace the window.
    lastSteps_.push_back(description + " in [" + Caption() + ']');
    if (lastSteps_.size() > kStepsRemembered)
        lastSteps_.pop_front();
    TakeTurn(std::move(action));
    Settle();
}

void User::Dismiss()
{
    HWND button = nullptr;
    // Yes comes before No: the wizard's question on Cancel would otherwise keep it open for good.
    for (const UINT id : {IDCANCEL, IDYES, IDOK}) {
        if (!button && CanUse(id))
            button = FindControl(id);
    }
    // With none of the three usable, the dialog's default button is tried; the low word of the
    // answer is its id.
    if (!button && Front())
        button = GetDlgItem(Front(), LOWORD(SendMessageA(Front(), DM_GETDEFID, 0, 0)));
    TakeTurn(Clicking(button));
}

void User::GiveUp(const std::string& reason) const
{
    std::string report = reason + "\nIn front: " +
                         (finished_ ? "nothing, the application has returned" : DescribeWindow(Front()));
    for (const std::string& step : lastSteps_)
        report += "\n  did " + step;
    // On its way out of the test this passes the destructor, which then adds no complaint about
    // open windows.
    throw std::runtime_error(report + '\n');
}

void User::Sees(const std::string& caption)
{
    if (!Front() || Caption() != caption)
        GiveUp("Expected the window [" + caption + "].");
}

void User::SeesPage(int templateId)
{
    if (Page() != templateId)
        GiveUp(Format("Expected page %d, not %d.", templateId, Page()));
}

void User::IsDone()
{
    if (!finished_)
        GiveUp("Expected no more windows.");
    // Emptied while rethrowing, so that the destructor does not report the same exception again.
    if (thrown_)
        std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void User::WaitsUntil(const std::function<bool()>& condition)
{
    const ULONGLONG deadline = GetTickCount64() + kLongestWaitMs;
    // The condition is tested first, so it may already hold when the application has returned.
    // Each round lets the application run until its next idle moment.
    while (!condition()) {
        if (finished_ || GetTickCount64() > deadline)
            GiveUp("Waited in vain.");
        TakeTurn(nullptr);
        Settle();
    }
}

void User::Answer(UINT stringId, int button, std::optional<UINT> style)
{
    Answer(LoadText(stringId), button, style);
}

void User::Answer(const std::string& text, int button, std::optional<UINT> style)
{
    // A sheet may contain the same text, but it is not a message box.
    if (TabsOf(Front()) || !Reads(text))
        GiveUp("Expected the message \"" + text + "\".");
    // The sandbox knows the style of the box opened last, so a style can be checked only while
    // that box is the one to answer.
    if (style && *style != TheSandbox().messageStyle)
        GiveUp(Format("Expected a message of style %#x, not %#x.", *style, TheSandbox().messageStyle));
    // The only button of a box that has just OK goes by the id of Cancel, so that Esc closes it.
    Click(button == IDOK && !IsVisible(IDOK) ? IDCANCEL : button);
}

void User::AnswerBehind(const std::string& text, int button)
{
    const std::vector<HWND> dialogs = DialogsByAge();
    // The first entry is the window in front and the second the next youngest, which has to be a
    // message box with this text.
    if (dialogs.size() < 2 || TabsOf(dialogs[1]) || !Contains(DescribeWindow(dialogs[1]), text))
        GiveUp("Expected the message \"" + text + "\" behind the window in front.");
    HWND ok = GetDlgItem(dialogs[1], IDOK);
    const int id = button == IDOK && !IsWindowVisible(ok) ? IDCANCEL : button;
    HWND control = GetDlgItem(dialogs[1], id);
    // A missing control counts as invisible and ends here too. The box itself must be enabled,
    // because a sent click would get through even where a mouse could not.
    if (!IsWindowVisible(control) || !IsWindowEnabled(control) || !IsWindowEnabled(dialogs[1]))
        GiveUp(Format("The message behind the window in front takes no click on %d.", id));
    Do("answer \"" + text + "\" behind the window in front", Clicking(control));
}

void User::Tolerates(UINT stringId)
{
    tolerated_.push_back(LoadText(stringId));
    // Deals at once with a message that is already in front.
    Settle();
}

void User::Watches(std::function<void()> look)
{
    look_ = std::move(look);
    Settle();
}

void User::Click(UINT id)
{
    Do("click \"" + Text(id) + '"', Clicking(Usable(id)));
}

void User::ClickBehind(UINT id)
{
    const std::vector<HWND> dialogs = DialogsByAge();
    if (dialogs.size() < 2)
        GiveUp("There is no window behind the one in front.");
    HWND behind = dialogs[1];
    HWND onPage = GetDlgItem(ActivePageOf(behind), static_cast<int>(id));
    HWND control = onPage ? onPage : GetDlgItem(behind, static_cast<int>(id));
    if (!control)
        GiveUp(Format("There is no control %u behind the window in front.", id));
    // A click that the control would not take even without the window in front proves nothing.
    HWND holder = GetParent(control);
    // The page that holds the control must be enabled, but a disabled window behind is no error:
    // that is what the box in front may have caused.
    if (!IsWindowVisible(control) || !IsWindowEnabled(control) ||
        (holder != behind && !IsWindowEnabled(holder)))
        GiveUp(Format("Control %u behind the window in front would not take a click even without it.", id));
    // BM_CLICK would reach a button even in a disabled window. An empty action stands for the
    // mouse click that such a window ignores.
    Do("click \"" + TextOf(control) + "\" behind the window in front",
       IsWindowEnabled(behind) ? Clicking(control) : std::function<void()>());
}

void User::Type(UINT id, const std::string& text)
{
    Do(Format("type \"%s\" into %u", text.c_str(), id), [edit = Usable(id), text] {
        // Selects the whole text, so that the replacement takes its place. EM_REPLACESEL keeps to
        // the edit's limit, which setting the window text would not.
        SendMessageA(edit, EM_SETSEL, 0, -1);
        Send(edit, EM_REPLACESEL, FALSE, text.c_str());
    });
}

void User::Choose(UINT comboBox, const std::string& entry)
{
    HWND box = Usable(comboBox);
    const LRESULT index = Send(box, CB_FINDSTRINGEXACT, -1, entry.c_str());
    if (index == CB_ERR)
        GiveUp("There is no entry \"" + entry + "\".");
    Do("choose " + entry, [=] {
        SendMessageA(box, CB_SETCURSEL, index, 0);
        // CB_SETCURSEL does not tell the parent, so the notification that a user's choice would
        // cause is sent by hand.
        Send(GetParent(box), WM_COMMAND, MAKEWPARAM(comboBox, CBN_SELCHANGE), box);
    });
}

void User::OpenTab(const std::string& caption)
{
    const std::vector<std::string> tabs = Tabs();
    const auto index = static_cast<size_t>(std::find(tabs.begin(), tabs.end(), caption) - tabs.begin());
    if (index == tabs.size())
        GiveUp("There is no tab \"" + caption + "\".");
    // The sheet asks the page being left first, and that page may refuse. Success has to be
    // checked with SeesPage.
    Do("open the tab " + caption, [sheet = Front(), index] { SendMessageA(sheet, PSM_SETCURSEL, index, 0); });
}

void User::PressF1(UINT id)
{
    // Control rather than Usable, so help can also be asked for a disabled or hidden control.
    Do("press F1", [control = Control(id), id] {
        const HELPINFO info{.cbSize = sizeof info,
                            .iContextType = HELPINFO_WINDOW,
                            .iCtrlId = static_cast<int>(id),
                            .hItemHandle = control};
        Send(control, WM_HELP, 0, &info);
    });
}

void User::NotifyRow(UINT list, int row, UINT code)
{
    HWND view = Usable(list);
    if (row >= ListView_GetItemCount(view))
        GiveUp(Format("There is no row %d.", row));
    Do(Format("click row %d", row), [=] {
        SetFocus(view);
        // A real click selects the row before the parent hears of it, so a handler that reads the
        // selection finds this row.
        ListView_SetItemState(view, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        const NMITEMACTIVATE click{.hdr = {view, list, code}, .iItem = row};
        Send(GetParent(view), WM_NOTIFY, list, &click);
    });
}

void User::ClickRow(UINT list, int row)
{
    NotifyRow(list, row, NM_CLICK);
}

void User::DoubleClickRow(UINT list, int row)
{
    // Windows reports a double click as a click followed by a double click. The first is a whole
    // turn, so if it opens a window, the list is no longer found or usable for the second.
    ClickRow(list, row);
    NotifyRow(list, row, NM_DBLCLK);
}

void User::ClickColumn(UINT list, int column)
{
    Do(Format("click column %d", column), [view = Usable(list), list, column] {
        const NMLISTVIEW click{.hdr = {view, list, LVN_COLUMNCLICK}, .iItem = -1, .iSubItem = column};
        Send(GetParent(view), WM_NOTIFY, list, &click);
    });
}

void User::RenameRow(UINT list, int row, const std::string& label)
{
    Do("rename a row to \"" + label + '"', [view = Usable(list), row, label] {
        SetFocus(view);
        // The list needs the focus before it starts editing. If the application forbids it, there
        // is no edit and the remaining messages go nowhere.
        HWND edit = ListView_EditLabel(view, row);
        SetWindowTextA(edit, label.c_str());
        SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    });
}

void User::ChooseFile(const std::string& path)
{
    // Depending on its style, the file dialog takes the name in a combo box or in a plain edit.
    Do("name the file " + path,
       [name = Usable(IsVisible(cmb13) ? cmb13 : edt1), path] { SetWindowTextA(name, path.c_str()); });
    Click(IDOK);
}

std::vector<HWND> User::DialogsByAge() const
{
    const std::vector<HWND> visible = VisibleDialogsOf(GetCurrentThreadId());
    std::vector<HWND> dialogs;
    // Read backwards from creation order, so neither the active window nor the one on top matters.
    // Hidden windows and those that are not dialogs drop out.
    std::copy_if(windowsByAge_.rbegin(), windowsByAge_.rend(), std::back_inserter(dialogs), [&](HWND window) {
        return std::find(visible.begin(), visible.end(), window) != visible.end();
    });
    return dialogs;
}

HWND User::Front() const
{
    const std::vector<HWND> dialogs = DialogsByAge();
    return dialogs.empty() ? nullptr : dialogs.front();
}

std::string User::Caption() const
{
    return TextOf(Front());
}

int User::Page() const
{
    HWND page = ActivePageOf(Front());
    // The sheet translates the page's position into its template id, so the result does not depend
    // on the order of the pages.
    return page ? static_cast<int>(PropSheet_IndexToId(Front(), PropSheet_HwndToIndex(Front(), page))) : 0;
}

std::vector<std::string> User::Tabs() const
{
    std::vector<std::string> captions;
    HWND tabs = TabsOf(Front());
    for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index) {
        char caption[kLongestText]{};
        TCITEMA tab{.mask = TCIF_TEXT, .pszText = caption, .cchTextMax = kLongestText};
        Send(tabs, TCM_GETITEMA, index, &tab);
        captions.emplace_back(caption);
    }
    return captions;
}

bool User::Reads(const std::string& text) const
{
    return Front() && Contains(DescribeWindow(Front()), text);
}

HWND User::FindControl(UINT id) const
{
    HWND front = Front();
    HWND onPage = GetDlgItem(ActivePageOf(front), static_cast<int>(id));
    // The page wins over the sheet where both have a control of this id.
    return onPage ? onPage : GetDlgItem(front, static_cast<int>(id));
}

HWND User::Control(UINT id) const
{
    HWND control = FindControl(id);
    if (!control)
        GiveUp(Format("There is no control %u.", id));
    return control;
}

HWND User::Usable(UINT id) const
{
    if (!CanUse(id))
        GiveUp(Format("Control %u \"%s\" is hidden or disabled.", id, Text(id).c_str()));
    return Control(id);
}

std::string User::Text(UINT id) const
{
    return TextOf(Control(id));
}

bool User::IsVisible(UINT id) const
{
    return IsWindowVisible(FindControl(id)) != FALSE;
}

bool User::CanUse(UINT id) const
{
    HWND control = FindControl(id);
    // Disabling a page or dialog leaves the controls on it marked as enabled, so the parent and
    // the window in front are asked as well.
    return IsVisible(id) && IsWindowEnabled(control) && IsWindowEnabled(GetParent(control)) &&
           IsWindowEnabled(Front());
}

bool User::IsChecked(UINT id) const
{
    return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::vector<std::string> User::Choices(UINT comboBox) const
{
    std::vector<std::string> entries;
    HWND box = Control(comboBox);
    for (LRESULT index = 0; index < SendMessageA(box, CB_GETCOUNT, 0, 0); ++index) {
        char entry[kLongestText]{};
        Send(box, CB_GETLBTEXT, index, entry);
        entries.emplace_back(entry);
    }
    return entries;
}

User::Table User::Rows(UINT list) const
{
    HWND view = Control(list);
    int columns = 0;
    // Asks for one column after another until the list refuses. With three columns, 0 to 2 succeed
    // and 3 fails, which leaves the count at 3.
    for (LVCOLUMNA column{.mask = LVCF_WIDTH}; Send(view, LVM_GETCOLUMNA, columns, &column);)
        ++columns;

    Table rows(ListView_GetItemCount(view));
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            char text[kLongestText]{};
            LVITEMA cell{.iSubItem = column, .pszText = text, .cchTextMax = kLongestText};
            Send(view, LVM_GETITEMTEXTA, row, &cell);
            rows[row].emplace_back(text);
        }
    }
    return rows;
}

int User::RowImage(UINT list, int row) const
{
    LVITEMA item{.mask = LVIF_IMAGE, .iItem = row};
    Send(Control(list), LVM_GETITEMA, 0, &item);
    return item.iImage;
}

int User::RowStateImage(UINT list, int row) const
{
    // The image's number sits in bits 12 to 15 of the state, so 0x2000 divided by 0x1000 gives 2,
    // the ticked box in a list with check boxes. 0 means no image.
    return static_cast<int>(ListView_GetItemState(Control(list), row, LVIS_STATEIMAGEMASK) /
                            INDEXTOSTATEIMAGEMASK(1));
}
