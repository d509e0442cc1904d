/*
 * Ends the test process when no progress has been reported for over a minute, or when code outside
 * the Windows directory faults. A background thread compares the clock with the last reported
 * tick, and an exception handler looks at faults. Both finish in the same function, which prints
 * the visible dialogs of the thread that called StartWatchdog and then terminates the process.
 */
#include "tests/harness/Watchdog.h"

#include "tests/harness/Windows.h"

#include <atomic>
#include <cstdio>

namespace {

constexpr ULONGLONG kPatienceMs = 60'000;

std::atomic<ULONGLONG> lastProgress;
DWORD testThread = 0;

[[noreturn]] void Abandon(const std::string& reason)
{
    std::printf("\n[  FAILED  ] %s\n", reason.c_str());
    for (HWND window : VisibleDialogsOf(testThread))
        std::printf("On the screen: %s\n", DescribeWindow(window).c_str());
    // Termination does not flush stdio, so a buffered report would be lost without this.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

DWORD WINAPI Watch(void*)
{
    for (;;) {
        Sleep(1000);
        // Read before the clock. In the other order a report arriving in between could make `last`
        // the later of the two, and the unsigned difference would wrap to a huge value.
        const ULONGLONG last = lastProgress;
        if (GetTickCount64() - last > kPatienceMs)
            Abandon("The test hangs.");
    }
}

/// Wine swallows a crash inside a window procedure, so it is caught here first. A trap on undefined
/// behaviour is an illegal instruction.
LONG WINAPI OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION &&
        record.ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION &&
        record.ExceptionCode != EXCEPTION_INT_DIVIDE_BY_ZERO)
        return EXCEPTION_CONTINUE_SEARCH;

    // Windows itself probes pointers and survives it.
    MEMORY_BASIC_INFORMATION code{};
    char module[MAX_PATH]{};
    // For code in a loaded module the allocation base is the module handle, which leads to the
    // path tested below.
    VirtualQuery(record.ExceptionAddress, &code, sizeof code);
    GetModuleFileNameA(static_cast<HMODULE>(code.AllocationBase), module, MAX_PATH);
    if (StrStrIA(module, R"(\windows\)"))
        return EXCEPTION_CONTINUE_SEARCH;

    char reason[MAX_PATH + 64]{};
    std::snprintf(reason, sizeof reason, "Exception %08lX at %p in %s.", record.ExceptionCode,
                  record.ExceptionAddress, module);
    Abandon(reason);
}

} // namespace

void StartWatchdog()
{
    testThread = GetCurrentThreadId();
    // Must come before the thread starts: measured from zero, the silence would be the whole
    // uptime of the system.
    ReportProgress();
    SetErrorMode(SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS);
    AddVectoredExceptionHandler(TRUE, OnException);
    CloseHandle(CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr));
}

void ReportProgress()
{
    lastProgress = GetTickCount64();
}
