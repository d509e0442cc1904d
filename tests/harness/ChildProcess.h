// A second process, for what two programs do to the same files and for what a killed one leaves behind:
//
//     const ChildJob kWriter("Writer", [](const std::string& path) { ... });
//     ...
//     EXPECT_EQ(ChildProcess(kWriter, path).Wait(), ChildEnd::Done);
#pragma once

#include "framework/Handles.h"

#include <optional>
#include <string>

/// What a child can be told to do. Define it at namespace scope. The job has COM and the data folder of
/// its parent's sandbox, but not that sandbox's registry.
class ChildJob : NonCopyable {
public:
    using Body = void (*)(const std::string& argument);

    ChildJob(const char* name, Body body);

    [[nodiscard]] const char* Name() const noexcept { return name_; }

private:
    const char* name_;
};

enum class ChildEnd : DWORD { Done = 0, Threw = 100, Killed = 101 };

/// Where in its first replacing of a file a child is killed.
enum class DeathPoint { Never, HalfWritten, BeforeRenaming, AfterRenaming };

class ChildProcess : NonCopyable {
public:
    explicit ChildProcess(const ChildJob& job, const std::string& argument = "",
                          DeathPoint death = DeathPoint::Never);
    /// Ends a child that is still running.
    ~ChildProcess();

    [[nodiscard]] ChildEnd Wait() const;

private:
    UniqueKernelObject process_;
};

/// For main: in a child, runs its job and gives the exit code.
[[nodiscard]] std::optional<int> RunChildJob(int argc, char** argv);
