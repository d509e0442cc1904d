#include "bench/OnlineIdle.h"

#include "bench/Measure.h"
#include "components/Contact.h"
#include "framework/Handles.h"
#include "online/HBCIOnline.h"
#include "res/ids/Online.h"
#include "tests/harness/Practice.h"
#include "tests/harness/Sandbox.h"

#include <stdexcept>

namespace {

/// What has settled on the screen since the last look is not counted.
constexpr DWORD kSettleMs = 500;

struct Observation {
    DWORD windowThread;
    double seconds;
    double load = -1;
};

HWND WaitingOnlineWindow(DWORD thread)
{
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM result) {
            HWND close = GetDlgItem(window, IDC_ONLINE_CLOSE);
            if (IsWindowVisible(window) && close && IsWindowEnabled(close))
                *reinterpret_cast<HWND*>(result) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

/// Some systems count the time of a process only coarsely, or not at all; a figure of nothing would then
/// look like a window that costs nothing.
bool CountsProcessTime()
{
    const double before = CpuMilliseconds();
    const Clock::time_point start = Clock::now();
    while (MillisecondsSince(start) < 200) {
    }
    return CpuMilliseconds() - before > 100;
}

/// On a thread of its own, which sleeps while it measures, so that what it counts is the window's.
DWORD WINAPI Observe(void* observation) noexcept
{
    auto& seen = *static_cast<Observation*>(observation);
    HWND window = nullptr;
    for (int look = 0; look < 1000 && !(window = WaitingOnlineWindow(seen.windowThread)); ++look)
        Sleep(10);
    if (!window)
        return 1;

    if (CountsProcessTime()) {
        Sleep(kSettleMs);
        const double cpuBefore = CpuMilliseconds();
        const Clock::time_point start = Clock::now();
        Sleep(static_cast<DWORD>(seen.seconds * 1000));
        seen.load = 100 * (CpuMilliseconds() - cpuBefore) / MillisecondsSince(start);
    }

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ONLINE_CLOSE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_ONLINE_CLOSE)));
    return 0;
}

} // namespace

double OnlineWindowIdleLoad(double seconds)
{
    const Sandbox sandbox;
    const qor::Contact contact = NewPinTanContact(kTwoStepBank);
    CHBCIOnline online(contact.GetDialogWithPin(kPracticePin), "Homebanking Dialog", nullptr);
    (void)online.RunDialog(DialogKind::Normal);

    Observation observation{.windowThread = GetCurrentThreadId(), .seconds = seconds};
    const UniqueKernelObject observer(CreateThread(nullptr, 0, Observe, &observation, 0, nullptr));
    online.Finish();
    WaitForSingleObject(observer.get(), INFINITE);
    if (observation.load < 0)
        throw std::runtime_error("The online window did not wait for the user, or the time that it takes "
                                 "cannot be counted here.");
    return observation.load;
}
