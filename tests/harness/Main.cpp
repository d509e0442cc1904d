/*
 * Starts the test program: it sets up the watchdog, the watched module and OLE, then either does a
 * child's job or runs the tests. A listener gives each test a fresh Sandbox. Whatever is thrown on
 * the way is printed and ends in exit code 1.
 */
#include "framework/ComError.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "tests/harness/ChildProcess.h"
#include "tests/harness/Sandbox.h"
#include "tests/harness/Watchdog.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

class SandboxForEveryTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        ReportProgress();
        // The sandbox stands before the test's fixture is built, and falls only after the fixture
        // is gone.
        sandbox_.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override { sandbox_.reset(); }

    std::optional<Sandbox> sandbox_;
};

/// The prefix is the tests' own, so the build's components can be registered in it for good.
void RegisterPracticeComponents()
{
    // The library is never freed, so it stays loaded for the whole run.
    HMODULE components = LoadLibraryA(BuiltFile("TVQOR.DLL").c_str());
    if (!components)
        throw _com_error(HRESULT_FROM_WIN32(GetLastError()));
    ThrowIfFailed(FindExport<HRESULT WINAPI()>(components, "DllRegisterServer")());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        testing::InitGoogleMock(&argc, argv);
        // GoogleTest takes ownership of the listener.
        testing::UnitTest::GetInstance()->listeners().Append(new SandboxForEveryTest);

        StartWatchdog();
        WatchModule(ThisModule());
        InitCommonControls();
        ThrowIfFailed(OleInitialize(nullptr));
        // A child process leaves here, before it would register components or run tests.
        if (const std::optional<int> exitCode = RunChildJob(argc, argv))
            return *exitCode;
        RegisterPracticeComponents();

        CWinApp application;
        application.SetAppName("Test");
        return RUN_ALL_TESTS();
    } catch (const _com_error& error) {
        std::fprintf(stderr, "The tests could not start: %s\n", DescribeError(error).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The tests could not start: %s\n", error.what());
    } catch (...) {
        std::fputs("The tests could not start.\n", stderr);
    }
    return 1;
}
