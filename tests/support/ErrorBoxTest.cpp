/*
 * Checks how a failed component call reaches the user: ReportComErrors runs a piece of code, shows
 * a box if a _com_error comes out and returns whether the code ran to its end. Fake media supply
 * the failures, and a User reads and answers the box. FailingPage counts its handler's runs to
 * reveal clicks that get past an open box, and OtherProgramsWindow competes for the activation
 * when the box closes.
 */
#include "support/ErrorBox.h"

#include "framework/PropertySheet.h"
#include "framework/Text.h"
#include "res/ids/Admin.h"
#include "tests/harness/Harness.h"

#include <thread>

namespace {

/// A page whose "Neu..." reports a failed component call, as every handler of the applet does.
class FailingPage : public CPropertyPage {
public:
    FailingPage() : CPropertyPage(IDD_CONTACTS, HelpButton::Disabled) {}

    int runs = 0;
    int running = 0;
    int mostAtOnce = 0;

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map{on::Click(IDC_CONTACTS_NEW, &FailingPage::OnNew)};
        return map;
    }

    void OnNew()
    {
        ++runs;
        // The handler does not return while its box is open. A click that reached the page
        // meanwhile would nest a second run, and this would record 2.
        mostAtOnce = std::max(mostAtOnce, ++running);
        const auto medium = Make<FakeMedium>();
        medium->failures["Get"] = E_ACCESSDENIED;
        (void)ReportComErrors([&] { (void)medium->Wrapped().GetProperty("Name"); });
        --running;
    }
};

/// A window of another program, beneath those of the test, which Windows activates when the window in front
/// goes and the test has none that could take its place.
class OtherProgramsWindow : NonCopyable {
public:
    // Returns only when the window is up, so windows the test creates later come in front of it.
    // The window needs a thread of its own, as Windows keeps input and activation by thread.
    OtherProgramsWindow()
    {
        const UniqueKernelObject shown(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        // Started here and not in an initialiser, so that the 0 for threadId_ is set before the
        // thread writes its id there.
        thread_ = std::thread([this, event = shown.get()] {
            threadId_ = GetCurrentThreadId();
            HWND window = CreateWindowExA(0, "STATIC", "Anderes Programm", WS_POPUP | WS_VISIBLE, 0, 0, 200,
                                          100, nullptr, nullptr, nullptr, nullptr);
            // By now the id is stored and the thread has a message queue, so the destructor can
            // post to it.
            SetEvent(event);
            MSG message{};
            while (GetMessageA(&message, nullptr, 0, 0) > 0)
                DispatchMessageA(&message);
            // A window can be destroyed only by the thread that created it.
            DestroyWindow(window);
        });
        WaitForSingleObject(shown.get(), INFINITE);
    }

    ~OtherProgramsWindow()
    {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        // A std::thread that is destroyed while still joinable ends the program.
        thread_.join();
    }

private:
    std::thread thread_;
    DWORD threadId_ = 0;
};

// IsDone after the one answer proves that no second box follows.
TEST(ErrorBox, ShowsTheComponentsDescriptionOnceInABoxWithoutOwner)
{
    const auto medium = Make<FakeMedium>();
    medium->failures["Get"] = E_OUTOFMEMORY;
    bool ranToItsEnd = true;

    User user([&] { ranToItsEnd = ReportComErrors([&] { (void)medium->Wrapped().GetProperty("Name"); }); });
    EXPECT_EQ(GetWindow(user.Front(), GW_OWNER), nullptr);
    EXPECT_EQ(user.Caption(), "Fehler");
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
    user.IsDone();
    EXPECT_FALSE(ranToItsEnd);
}

TEST(ErrorBox, KeepsTheWindowsBehindItFromTakingAClickUntilItIsAnswered)
{
    const OtherProgramsWindow other;
    FailingPage page;
    CPropertySheet sheet("Blatt", nullptr, 0);
    sheet.AddPage(page);

    User user([&] { sheet.DoModal(); });
    user.Click(IDC_CONTACTS_NEW);
    // Sent to the sheet while the box is open; the count of 1 below shows that it had no effect.
    user.ClickBehind(IDC_CONTACTS_NEW);
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
    EXPECT_EQ(page.runs, 1);

    // Answered, the box gives the sheet back its input and its activation, which no other program takes.
    EXPECT_TRUE(user.CanUse(IDC_CONTACTS_NEW));
    EXPECT_EQ(GetActiveWindow(), user.Front());
    // Tells something only because the other window is there to take the foreground if the sheet
    // is enabled too late.
    EXPECT_EQ(GetForegroundWindow(), user.Front());
    user.Click(IDC_CONTACTS_NEW);
    user.Answer(kFakeFailure);
    EXPECT_EQ(page.runs, 2);
    EXPECT_EQ(page.mostAtOnce, 1);
    user.Click(IDCANCEL);
    user.IsDone();
}

TEST(ErrorBox, FallsBackOnTheSystemsTextAndThenOnTheCode)
{
    char systemText[200]{};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, E_OUTOFMEMORY, 0, systemText, sizeof systemText,
                   nullptr);
    // The system's text ends with a line break, which the description must not have.
    EXPECT_EQ(DescribeError(_com_error(E_OUTOFMEMORY)), Trim(systemText));

    // The parts combine to 0x81234567, a code without a system text, so the box shows the code
    // itself.
    User user([] { ShowComError(_com_error(MAKE_HRESULT(SEVERITY_ERROR, 0x123, 0x4567))); });
    user.Answer("81234567");
    user.IsDone();
}

// A component's E_OUTOFMEMORY is reported in a box, but a bad_alloc of the program's own is not
// caught.
TEST(ErrorBox, LetsOtherExceptionsPass)
{
    EXPECT_THROW(ReportComErrors([] { throw std::bad_alloc(); }), std::bad_alloc);
}

} // namespace
