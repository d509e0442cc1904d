/*
 * Gives each test a registry, folders and environment of its own, and puts functions in front of a
 * module's message boxes, shell calls and help that note what was asked. The constructor builds
 * the scratch keys and folders, turns HKEY_CURRENT_USER to them and last of all sets the pointer
 * through which the replacement functions find the running sandbox. The destructor goes the other
 * way and clears that pointer first. The patches of WatchModule outlast every sandbox, so their
 * notes go to whichever one is current.
 */
#include "tests/harness/Sandbox.h"

#include "customization/Customization.h"
#include "customization/Pictures.h"
#include "framework/ComError.h"
#include "framework/Files.h"
#include "framework/Registry.h"
#include "framework/Text.h"
#include "tests/harness/ImportPatch.h"

#include <htmlhelp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

Sandbox* current = nullptr;

// The real functions, taken before any import is patched.
const auto realMessageBox = FindExport<decltype(MessageBoxA)>(LoadLibraryA("user32"), "MessageBoxA");
// Help lookups go through this pointer, so they reach the system even from a module whose own
// GetProcAddress is patched.
const auto realGetProcAddress =
    FindExport<decltype(GetProcAddress)>(LoadLibraryA("kernel32"), "GetProcAddress");
// Taken at start-up, because the constructor points TEMP into the sandbox. Read later, it would
// place the next sandbox inside the folder of the one before.
const std::string realTempFolder = TempFolder();

int WINAPI NoteMessageBox(HWND owner, const char* text, const char* caption, UINT style)
{
    current->messageStyle = style;
    return realMessageBox(owner, text, caption, style);
}

HINSTANCE WINAPI NoteShellExecute(HWND, const char*, const char* file, const char*, const char*, int)
{
    // ShellExecute reports success with a value above 32, so 42 counts as opened, while SE_ERR_FNF
    // is 2 and counts as a failure.
    constexpr INT_PTR kOpened = 42;
    current->opened.emplace_back(file);
    return reinterpret_cast<HINSTANCE>(FileExists(file) || PathIsURLA(file) ? kOpened : SE_ERR_FNF);
}

HWND WINAPI NoteHtmlHelp(HWND owner, const char* file, UINT, DWORD_PTR)
{
    constexpr std::string_view kHelpFile = "tvqorcpl.chm::/";
    const std::string_view asked = file;
    // "tvqorcpl.chm::/pin.htm" is noted as "pin.htm"; a name without that prefix is noted whole.
    const std::string& topic =
        current->helpTopics.emplace_back(asked.substr(asked.starts_with(kHelpFile) ? kHelpFile.size() : 0));
    if (current->helpFile.empty())
        return nullptr;
    const std::string shown = current->helpFile + "::/" + topic;
    return current->helpWindow = RealHtmlHelp(owner, shown.c_str(), HH_DISPLAY_TOPIC, 0);
}

void* WINAPI FindExportButHelp(HMODULE module, const char* name)
{
    // GetProcAddress also takes an ordinal in place of the name. That is a small number, not a
    // pointer, and must not be read as text.
    if (!IS_INTRESOURCE(name)) {
        const std::string_view wanted = name;
        // Decided before the test's own replacements, so an entry "HtmlHelpA" in exports has no
        // effect.
        if (wanted == "HtmlHelpA")
            return reinterpret_cast<void*>(NoteHtmlHelp);
        if (current) {
            if (const auto replaced = current->exports.find(wanted); replaced != current->exports.end())
                return replaced->second;
        }
    }
    return reinterpret_cast<void*>(realGetProcAddress(module, name));
}

std::string ScratchKey()
{
    // The process id keeps test programs that run at the same time apart: process 4711 works under
    // Software\TvqorTest4711.
    return Format(R"(Software\TvqorTest%lu)", GetCurrentProcessId());
}

UniqueRegistryKey CreateKey(HKEY root, const std::string& name)
{
    UniqueRegistryKey key;
    const LSTATUS status =
        RegCreateKeyExA(root, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr);
    ThrowIfFailed(HRESULT_FROM_WIN32(status));
    return key;
}

std::string ProductKey(const std::string& subkey)
{
    return subkey.empty() ? kProductKey : JoinPath(kProductKey, subkey);
}

void RemoveFolder(const std::string& folder)
{
    // With an error code, remove_all reports failure without throwing, which the destructor relies
    // on. A folder that does not exist is no error.
    std::error_code ignored;
    std::filesystem::remove_all(ToWide(folder), ignored);
}

} // namespace

Sandbox::Sandbox() : folder_(JoinPath(realTempFolder, Format("tvqor%lu", GetCurrentProcessId())))
{
    // Both scratch keys are made while HKEY_CURRENT_USER is still the real one. After the override
    // the same path would lead into the User key.
    SHDeleteKeyA(HKEY_CURRENT_USER, ScratchKey().c_str());
    user_ = CreateKey(HKEY_CURRENT_USER, ScratchKey() + R"(\User)");
    machine_ = CreateKey(HKEY_CURRENT_USER, ScratchKey() + R"(\Machine)");
    RegOverridePredefKey(HKEY_CURRENT_USER, user_.get());

    RemoveFolder(folder_);
    // CreateDirectory makes one level at a time, so the sandbox's folder has to come first.
    for (const std::string& folder : {folder_, Path("AppData"), Path("Temp"), Documents()})
        CreateDirectoryA(folder.c_str(), nullptr);
    SetEnvironmentVariableA("APPDATA", Path("AppData").c_str());
    SetEnvironmentVariableA("TEMP", Path("Temp").c_str());
    SetEnvironmentVariableA("TMP", Path("Temp").c_str());
    // The override is already in force, so this lands in the scratch key and leaves the user's
    // real documents folder alone.
    WriteRegistryText(HKEY_CURRENT_USER,
                      R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)", "Personal",
                      Documents());

    // The applet keeps these for the life of the process.
    ChooseCustomizationName("");
    SetNewContactImageSource("", 0);
    current = this;
}

Sandbox::~Sandbox()
{
    current = nullptr;
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    // The override must be gone before the next line, or the scratch path would be looked up
    // inside the scratch key itself.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    SHDeleteKeyA(HKEY_CURRENT_USER, ScratchKey().c_str());
    RemoveFolder(folder_);
}

std::string Sandbox::Path(std::string_view name) const
{
    return JoinPath(folder_, name);
}

std::string Sandbox::WriteFile(std::string_view name, std::string_view content) const
{
    std::string path = Path(name);
    const DWORD error = WriteWholeFile(path, content, IfExists::Replace);
    ThrowIfFailed(HRESULT_FROM_WIN32(error));
    return path;
}

void Sandbox::SetUserValue(const char* name, const std::string& text, const std::string& subkey)
{
    WriteRegistryText(user_.get(), ProductKey(subkey), name, text);
}

void Sandbox::SetMachineValue(const char* name, const std::string& text, const std::string& subkey)
{
    // Until this runs, the test reads the machine's real settings. Later calls set the same
    // override again.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_.get());
    WriteRegistryText(machine_.get(), ProductKey(subkey), name, text);
}

Sandbox& TheSandbox()
{
    return *current;
}

void WatchModule(HMODULE module)
{
    // Never undone, so never destroyed.
    new ImportPatch("MessageBoxA", NoteMessageBox, module);
    new ImportPatch("ShellExecuteA", NoteShellExecute, module);
    // Catches what the module looks up at run time, which the two patches above cannot see.
    new ImportPatch("GetProcAddress", FindExportButHelp, module);
}

HWND RealHtmlHelp(HWND owner, const char* file, UINT command, DWORD_PTR data)
{
    using HtmlHelpFunction = decltype(HtmlHelpA);
    // Looked up on the first call and kept. A failed lookup is kept as well, so each later call
    // throws too.
    static const auto htmlHelp = reinterpret_cast<HtmlHelpFunction*>(
        reinterpret_cast<void*>(realGetProcAddress(LoadLibraryA("hhctrl.ocx"), "HtmlHelpA")));
    if (!htmlHelp)
        throw std::runtime_error("There is no help viewer.");
    return htmlHelp(owner, file, command, data);
}

std::string BuiltFile(std::string_view name)
{
    return JoinPath(FolderOf(ModulePath(nullptr)), name);
}

std::string ReadWholeFile(const std::string& path)
{
    std::ostringstream content;
    // A file that cannot be opened adds no characters, so the result is empty. Binary mode leaves
    // line ends as they are.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::string ReadEveryFile(const std::string& folder)
{
    std::string contents;
    // The order of the files is not specified and nothing separates their contents, so this suits
    // a search for a text, not a comparison of the whole.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            contents += ReadWholeFile(entry.path().string());
    }
    return contents;
}
