/*
 * Starts the Control Panel with one applet and measures the time until a visible window with a
 * caption appears that was not there before. Windows are told apart by handle alone, against a set
 * taken before the start, so nothing else should open one meanwhile.
 */
#include "bench/Startup.h"

#include "bench/Measure.h"
#include "framework/Handles.h"
#include "framework/Text.h"

#include <set>
#include <stdexcept>

namespace {

constexpr double kPatienceMs = 30'000;
constexpr DWORD kExitPatienceMs = 15'000;

/// Those that a user could see: visible, with a caption.
std::set<HWND> TopLevelWindows()
{
    std::set<HWND> windows;
    // The callback is a plain function and cannot capture, so the set travels through the LPARAM.
    // Returning TRUE keeps the enumeration going.
    EnumWindows(
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window) && GetWindowTextLengthA(window) > 0)
                reinterpret_cast<std::set<HWND>*>(found)->insert(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND NewWindow(const std::set<HWND>& before)
{
    for (HWND window : TopLevelWindows()) {
        if (!before.contains(window))
            return window;
    }
    return nullptr;
}

} // namespace

double TimeToFirstWindow(const std::string& applet)
{
    const std::set<HWND> before = TopLevelWindows();
    std::string command = "control.exe " + applet;
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};

    // The clock starts before CreateProcessA, so making the process is part of the figure.
    const Clock::time_point start = Clock::now();
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        throw std::runtime_error("Cannot start " + command + '.');
    // Both handles have an owner from here on, so the exceptions below do not leak them.
    const UniqueKernelObject process(started.hProcess);
    const UniqueKernelObject thread(started.hThread);

    HWND window = nullptr;
    // Looked for as often as the scheduler allows: a millisecond is far below what is measured.
    while (!(window = NewWindow(before))) {
        if (MillisecondsSince(start) > kPatienceMs)
            throw std::runtime_error(command + " has shown no window.");
        Sleep(1);
    }
    // Read before the window is closed, so that the shutdown is not counted.
    const double elapsed = MillisecondsSince(start);

    PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.get(), kExitPatienceMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.get(), 1);
        throw std::runtime_error(command + " did not end when its window was closed.");
    }
    return elapsed;
}
