#include "bench/ContactList.h"

#include "admin/ContactsListCtrl.h"
#include "admin/HBCIAdminDlg.h"
#include "bench/Contacts.h"
#include "bench/Measure.h"
#include "framework/Handles.h"
#include "framework/TopLevelWnd.h"
#include "res/ids/Admin.h"
#include "tests/harness/Sandbox.h"

#include <stdexcept>

namespace {

constexpr UINT kSheetIsUp = WM_APP;

/// Runs `whileOpen` as soon as the sheet's modal loop takes its first message, which is after the sheet
/// and its first page have been made and filled, and then closes the sheet.
class SheetProbe : NonCopyable {
public:
    using Action = void (*)(HWND sheet, void* context);

    SheetProbe(Action whileOpen, void* context)
        : window_(CreateWindowExA(0, "Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
          whileOpen_(whileOpen),
          context_(context)
    {
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OnMessage));
    }

    ~SheetProbe() { DestroyWindow(window_); }

    /// Milliseconds from building the sheet to the first message of its modal loop.
    double Open()
    {
        opened_ = false;
        PostMessageA(window_, kSheetIsUp, 0, 0);
        start_ = Clock::now();
        (void)CHBCIAdminDlg(nullptr).DoModal();
        if (!opened_)
            throw std::runtime_error("The administration sheet did not open.");
        return elapsed_;
    }

private:
    static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        auto* self = reinterpret_cast<SheetProbe*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message != kSheetIsUp)
            return DefWindowProcA(window, message, wParam, lParam);

        self->elapsed_ = MillisecondsSince(self->start_);
        HWND sheet = CTopLevelWnd::Innermost();
        self->opened_ = sheet != nullptr;
        if (sheet) {
            self->whileOpen_(sheet, self->context_);
            PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        }
        return 0;
    }

    HWND window_;
    Action whileOpen_;
    void* context_;
    Clock::time_point start_;
    double elapsed_ = 0;
    bool opened_ = false;
};

/// What the list does when its heading is clicked.
double TimeSortBy(HWND sheet, int column)
{
    HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    HWND list = GetDlgItem(page, IDC_CONTACTS_LIST);
    NMLISTVIEW click{.hdr = {list, IDC_CONTACTS_LIST, LVN_COLUMNCLICK}, .iItem = -1, .iSubItem = column};
    return Time([&] { SendMessageA(page, WM_NOTIFY, IDC_CONTACTS_LIST, reinterpret_cast<LPARAM>(&click)); });
}

struct Sorts {
    int expectedRows;
    bool allShown = true;
    std::vector<double> times;
};

void SortEveryWay(HWND sheet, void* context)
{
    auto& sorts = *static_cast<Sorts*>(context);
    HWND list = GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), IDC_CONTACTS_LIST);
    // Nothing may leave a window procedure: the caller is told afterwards.
    sorts.allShown = sorts.allShown && ListView_GetItemCount(list) == sorts.expectedRows;
    // Each sort puts the rows in another order than the one before.
    using List = CContactsListCtrl;
    for (const int column : {List::kUserIdColumn, List::kBankCodeColumn, List::kNameColumn})
        sorts.times.push_back(TimeSortBy(sheet, column));
}

void Nothing(HWND, void*) {}

double MedianOpening(int runs, SheetProbe::Action whileOpen, void* context)
{
    SheetProbe probe(whileOpen, context);
    std::vector<double> openings;
    openings.reserve(runs);
    for (int run = 0; run < runs; ++run)
        openings.push_back(probe.Open());
    return Median(openings);
}

} // namespace

ListTimes TimeContactList(int contacts, int runs)
{
    const Sandbox sandbox;
    // The first opening loads what every later one finds ready.
    (void)MedianOpening(1, Nothing, nullptr);
    const double empty = MedianOpening(runs, Nothing, nullptr);

    AddContacts(contacts);
    Sorts sorts{.expectedRows = contacts};
    const double full = MedianOpening(runs, SortEveryWay, &sorts);
    if (!sorts.allShown)
        throw std::runtime_error("The list does not show every contact.");
    return {.fill = full - empty, .sort = Median(sorts.times)};
}
