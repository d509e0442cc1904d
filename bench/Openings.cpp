/*
 * Opens and cancels the applet's contact sheet and wizard again and again between two readings of
 * the process's footprint, then does the same with bare property sheets. The applet's rounds have
 * to come first, because they record in two `Pages` which templates were shown and how many pages
 * there were, and the twins are built from that record.
 */
#include "bench/Openings.h"

#include "bench/Measure.h"
#include "companions/server/Classes.h"
#include "companions/server/ComObject.h"
#include "contactsheet/EditContactSheet.h"
#include "framework/Resources.h"
#include "tests/harness/Fakes.h"
#include "tests/harness/Practice.h"
#include "tests/harness/Sandbox.h"
#include "tests/harness/User.h"
#include "wizards/newcontact/NewWizard.h"

#include <deque>
#include <vector>

namespace {

constexpr int kWarmUp = 5;

/// What a sheet was made of, so that its twin can be.
struct Pages {
    std::vector<int> templates;
    int count = 0;
};

int PageCount(HWND sheet)
{
    return TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
}

void TurnEveryPage(User& user, Pages& seen)
{
    const int pages = PageCount(user.Front());
    // The record starts afresh at each opening, so the templates do not pile up over the rounds
    // and the last opening is what the twin copies.
    seen = {.count = pages};
    for (int page = 0; page < pages; ++page) {
        user.Do("turn to the next page",
                [sheet = user.Front(), page] { PropSheet_SetCurSel(sheet, nullptr, page); });
        seen.templates.push_back(user.Page());
    }
}

void OpenSheet(const qor::Customer& contact, Pages& seen)
{
    User user([&] { CEditContactSheet(contact, nullptr, CEditContactSheet::StartOn::Contact).DoModal(); });
    TurnEveryPage(user, seen);
    user.Click(IDCANCEL);
    user.IsDone();
}

void OpenWizard(Pages& seen)
{
    User user([] { (void)CNewWizard::RunNewContactWizard(nullptr); });
    // Just two pages of the wizard are visited, so `templates` ends with two entries while `count`
    // covers all its pages. RunTwin fills the gap.
    seen = {.templates = {user.Page()}, .count = PageCount(user.Front())};
    user.Next();
    seen.templates.push_back(user.Page());
    user.Click(IDCANCEL);
    user.IsDone();
}

// FALSE leaves every message to the default dialog handling, so a twin's page costs only what the
// platform spends on it.
INT_PTR CALLBACK DoNothing(HWND, UINT, WPARAM, LPARAM) noexcept
{
    return FALSE;
}

/// The same templates in as many pages; those never shown are given the first one.
void RunTwin(const Pages& pages, DWORD flags)
{
    std::vector<PROPSHEETPAGEA> described(static_cast<size_t>(pages.count));
    for (size_t page = 0; page < described.size(); ++page) {
        // With five pages and two known templates, pages 0 and 1 get their own and pages 2 to 4
        // the first. At least one template must have been recorded if there are any pages.
        const int id = page < pages.templates.size() ? pages.templates[page] : pages.templates.front();
        described[page] = {.dwSize = sizeof(PROPSHEETPAGEA),
                           .hInstance = ThisModule(),
                           .pszTemplate = MAKEINTRESOURCEA(id),
                           .pfnDlgProc = DoNothing};
    }
    // PSH_PROPSHEETPAGE says that `ppsp` points to descriptions and not to page handles. `flags`
    // adds PSH_WIZARD for the wizard, or nothing for a tabbed sheet.
    PROPSHEETHEADERA header{.dwSize = sizeof header,
                            .dwFlags = flags | PSH_PROPSHEETPAGE,
                            .pszCaption = "Vergleich",
                            .nPages = static_cast<UINT>(described.size()),
                            .ppsp = described.data()};
    (void)PropertySheetA(&header);
}

void OpenTwins(const Pages& sheet, const Pages& wizard)
{
    // TurnEveryPage overwrites the record it is given, so the twin gets one to throw away and the
    // applet's stays as it was.
    Pages ignored;
    {
        User user([&] { RunTwin(sheet, 0); });
        TurnEveryPage(user, ignored);
        user.Click(IDCANCEL);
        user.IsDone();
    }
    User user([&] { RunTwin(wizard, PSH_WIZARD); });
    user.Next();
    user.Click(IDCANCEL);
    user.IsDone();
}

Footprint Measure()
{
    return {.privateBytes = PrivateBytes(),
            .heapBytes = HeapBytesInUse(),
            .componentObjects = practice::liveObjects};
}

Growth Repeat(int count, const std::function<void()>& openOnce)
{
    // These openings come before the first reading, so what is loaded once is not taken for
    // growth. A count of 200 makes 205 openings, of which the last 200 are measured.
    for (int opening = 0; opening < kWarmUp; ++opening)
        openOnce();
    Growth growth{.before = Measure()};
    for (int opening = 0; opening < count; ++opening)
        openOnce();
    growth.after = Measure();
    return growth;
}

} // namespace

Openings OpenAndCancel(int count)
{
    const Sandbox sandbox;
    // Served from this process, so that their objects can be counted.
    std::deque<ReplacedClass> linkedIn;
    // A deque never moves its elements when it grows at the end. As locals go in reverse order,
    // the contact is released before these replacements, and they before the sandbox.
    for (const practice::Class& served : practice::Classes())
        linkedIn.emplace_back(served.id, served.make);
    const qor::Customer contact = SynchronisedPinTanContact(kTwoStepBank);

    Pages sheet;
    Pages wizard;
    Openings openings{.applet = Repeat(count, [&] {
                          OpenSheet(contact, sheet);
                          OpenWizard(wizard);
                      })};
    openings.platform = Repeat(count, [&] { OpenTwins(sheet, wizard); });
    return openings;
}
