#pragma once

#include "framework/Handles.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The world of one test, made before it starts and removed when it ends: an empty HKEY_CURRENT_USER, a
/// folder that holds the application data, the documents and TEMP, and a shell that only takes notes.
class Sandbox : NonCopyable {
public:
    Sandbox();
    ~Sandbox();

    /// A path in the test's folder.
    [[nodiscard]] std::string Path(std::string_view name) const;
    [[nodiscard]] std::string Documents() const { return Path("Documents"); }

    /// Returns the path.
    std::string WriteFile(std::string_view name, std::string_view content) const;

    /// A text under the product's key, or under a subkey of it.
    void SetUserValue(const char* name, const std::string& text, const std::string& subkey = "");
    /// From the first call on, the test has an empty HKEY_LOCAL_MACHINE too. COM does not notice.
    void SetMachineValue(const char* name, const std::string& text, const std::string& subkey = "");

    /// What ShellExecute was asked to open. It succeeds for a file that exists and for a web address.
    std::vector<std::string> opened;
    /// The topics that were asked of the help file.
    std::vector<std::string> helpTopics;
    /// When set, the system's help viewer shows each of those topics from this file.
    std::string helpFile;
    /// The window with which the viewer has answered the last of them.
    HWND helpWindow = nullptr;
    /// The style of the message box that was opened last.
    UINT messageStyle = 0;
    /// What a watched module finds in place of the system's function of that name, when it looks one up
    /// rather than importing it.
    std::map<std::string, void*, std::less<>> exports;

private:
    std::string folder_;
    UniqueRegistryKey user_;
    UniqueRegistryKey machine_;
};

/// That of the running test.
[[nodiscard]] Sandbox& TheSandbox();

/// Makes the shell and the help of a loaded module take notes too, for as long as the process lives.
void WatchModule(HMODULE module);

/// The system's own HtmlHelpA, which the patches of WatchModule do not reach.
HWND RealHtmlHelp(HWND owner, const char* file, UINT command, DWORD_PTR data);

/// A file that the build has put beside the test program.
[[nodiscard]] std::string BuiltFile(std::string_view name);

/// Empty when there is no such file.
[[nodiscard]] std::string ReadWholeFile(const std::string& path);

/// What the files in a folder and in all its subfolders hold, one after the other.
[[nodiscard]] std::string ReadEveryFile(const std::string& folder);
