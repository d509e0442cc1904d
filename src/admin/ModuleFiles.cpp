#include "admin/ModuleFiles.h"

#include "framework/Files.h"
#include "framework/Handles.h"
#include "framework/Resources.h"
#include "framework/Text.h"

#include <cstring>
#include <vector>

namespace {

struct Translation {
    WORD language;
    WORD codePage;
};

constexpr Translation kUsEnglish{0x0409, 0x04E4};

/// Stricter than PathIsRelative: "C:name" and "\name" depend on the current folder too.
bool IsFullPath(std::string_view path)
{
    const auto isSlash = [&](size_t at) { return at < path.size() && (path[at] == '\\' || path[at] == '/'); };
    return (isSlash(0) && isSlash(1)) || (isSlash(2) && path[1] == ':');
}

bool IsModule(const std::string& path)
{
    return IsFullPath(path) && UniqueModule(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

std::vector<std::string> SearchFolders()
{
    std::vector folders{FolderOf(ModulePath(nullptr)), SystemFolder(), WindowsFolder(),
                        FolderOf(ModulePath(ThisModule()))};
    const std::string variable = ExpandVariables("%PATH%");
    for (std::string_view rest = variable; !rest.empty();)
        folders.emplace_back(TakeField(rest, ';'));
    return folders;
}

/// Null when the resource has no such block. `size` is what VerQueryValue makes of it.
const void* FindBlock(const std::vector<char>& resource, const std::string& block, UINT& size)
{
    void* value = nullptr;
    return VerQueryValueA(resource.data(), block.c_str(), &value, &size) && size > 0 ? value : nullptr;
}

} // namespace

std::optional<std::string> FindModuleFile(const std::string& file)
{
    if (file.find_first_of("\\/:") != std::string::npos)
        return IsModule(file) ? std::optional(file) : std::nullopt;
    if (file.empty())
        return std::nullopt;

    if (HMODULE loaded = GetModuleHandleA(file.c_str()))
        return ModulePath(loaded);
    for (const std::string& folder : SearchFolders()) {
        if (std::string path = JoinPath(folder, file); IsModule(path))
            return path;
    }
    return std::nullopt;
}

std::string GetFileVersionString(const std::string& path, const char* name)
{
    const DWORD resourceSize = GetFileVersionInfoSizeA(path.c_str(), nullptr);
    std::vector<char> resource(resourceSize + 1);
    if (resourceSize == 0 || !GetFileVersionInfoA(path.c_str(), 0, resourceSize, resource.data()))
        return {};

    UINT size = 0;
    Translation translation = kUsEnglish;
    const void* translations = FindBlock(resource, R"(\VarFileInfo\Translation)", size);
    if (translations && size >= sizeof translation)
        std::memcpy(&translation, translations, sizeof translation);

    const std::string block =
        Format(R"(\StringFileInfo\%04X%04X\%s)", translation.language, translation.codePage, name);
    const auto* text = static_cast<const char*>(FindBlock(resource, block, size));
    return text ? std::string(text, strnlen(text, size)) : std::string();
}
