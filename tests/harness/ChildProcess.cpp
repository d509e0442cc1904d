#include "tests/harness/ChildProcess.h"

#include "framework/ComError.h"
#include "framework/Text.h"
#include "tests/harness/ImportPatch.h"
#include "tests/harness/Sandbox.h"

#include <cstdio>
#include <deque>
#include <map>

namespace {

constexpr const char* kChildSwitch = "--child";

std::map<std::string, ChildJob::Body>& Jobs()
{
    static std::map<std::string, ChildJob::Body> jobs;
    return jobs;
}

BOOL Die()
{
    return TerminateProcess(GetCurrentProcess(), static_cast<UINT>(ChildEnd::Killed));
}

/// The program's own import of the function is diverted.
template <class Function>
Function* Real(const char* name)
{
    return FindExport<Function>(GetModuleHandleA("kernel32.dll"), name);
}

BOOL WINAPI WriteHalfAndDie(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* place)
{
    Real<decltype(WriteFile)>("WriteFile")(file, bytes, size / 2, written, place);
    return Die();
}

BOOL WINAPI DieBeforeRenaming(const char*, const char*, DWORD)
{
    return Die();
}

BOOL WINAPI RenameAndDie(const char* from, const char* to, DWORD flags)
{
    Real<decltype(MoveFileExA)>("MoveFileExA")(from, to, flags);
    return Die();
}

void RunUntil(DeathPoint death, ChildJob::Body body, const std::string& argument)
{
    // The job may use the components that are linked in, or those of the DLL.
    std::deque<ImportPatch> patches;
    for (HMODULE module : {GetModuleHandleA(nullptr), LoadLibraryA(BuiltFile("TVQOR.DLL").c_str())}) {
        if (death == DeathPoint::HalfWritten)
            patches.emplace_back("WriteFile", WriteHalfAndDie, module);
        else if (death == DeathPoint::BeforeRenaming)
            patches.emplace_back("MoveFileExA", DieBeforeRenaming, module);
        else if (death == DeathPoint::AfterRenaming)
            patches.emplace_back("MoveFileExA", RenameAndDie, module);
    }
    body(argument);
}

} // namespace

ChildJob::ChildJob(const char* name, Body body) : name_(name)
{
    Jobs()[name] = body;
}

ChildProcess::ChildProcess(const ChildJob& job, const std::string& argument, DeathPoint death)
{
    char program[MAX_PATH]{};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string command = Format(R"("%s" %s %s %d "%s")", program, kChildSwitch, job.Name(),
                                 static_cast<int>(death), argument.c_str());

    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        throw _com_error(HRESULT_FROM_WIN32(GetLastError()));
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
}

ChildProcess::~ChildProcess()
{
    TerminateProcess(process_.get(), static_cast<UINT>(ChildEnd::Killed));
    WaitForSingleObject(process_.get(), INFINITE);
}

ChildEnd ChildProcess::Wait() const
{
    DWORD code = 0;
    WaitForSingleObject(process_.get(), INFINITE);
    GetExitCodeProcess(process_.get(), &code);
    return ChildEnd{code};
}

std::optional<int> RunChildJob(int argc, char** argv)
{
    if (argc != 5 || std::string_view(argv[1]) != kChildSwitch)
        return std::nullopt;
    try {
        RunUntil(DeathPoint{ToInt(argv[3])}, Jobs().at(argv[2]), argv[4]);
        return static_cast<int>(ChildEnd::Done);
    } catch (const _com_error& error) {
        std::printf("The child failed: %s\n", DescribeError(error).c_str());
        return static_cast<int>(ChildEnd::Threw);
    }
}
