/*
 * Keeps a copy of the test folder's files in a subfolder and the product's registry values in
 * memory, both taken when the object is built. Restore deletes the present files and copies the
 * kept ones back. Changes and ChangedValues compare the present with that start in two passes: one
 * over what is there now, for the new and the altered, and one over what was there, for the
 * missing. Entries decides for copying, deleting and comparing alike what belongs to the test's
 * world, so that the three agree.
 */
#include "tests/faults/Snapshot.h"

#include "customization/Customization.h"
#include "framework/Text.h"
#include "tests/harness/Sandbox.h"

namespace faults {

namespace {

/// Every value below the key, by its path.
void ReadRegistryValues(HKEY key, const std::string& path, std::map<std::string, std::string>& values)
{
    char name[256];
    BYTE data[4096];
    for (DWORD index = 0;; ++index) {
        // The call overwrites both lengths with what it has read, so each round has to set them to
        // the full buffer sizes again.
        DWORD nameLength = sizeof name;
        DWORD dataLength = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS)
            break;
        // The type goes before the data, so that a change of type alone is noticed too: a REG_SZ
        // begins with 1: and a REG_DWORD with 4:.
        values[path + '\\' + name] = std::to_string(type) + ':' + std::string(data, data + dataLength);
    }
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = sizeof name;
        if (RegEnumKeyExA(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY subkey = nullptr;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &subkey) == ERROR_SUCCESS) {
            ReadRegistryValues(subkey, path + '\\' + name, values);
            RegCloseKey(subkey);
        }
    }
}

/// Those of the user that the applet and its components may write.
[[nodiscard]] std::map<std::string, std::string> ProductValues()
{
    std::map<std::string, std::string> values;
    HKEY key = nullptr;
    // If the key does not exist yet, the map stays empty, and values created later all count as
    // changed.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kProductKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        ReadRegistryValues(key, kProductKey, values);
        RegCloseKey(key);
    }
    return values;
}

} // namespace

Snapshot::Snapshot(const std::string& folder)
    : folder_(ToWide(folder)), copy_(folder_ / L"Before"), values_(ProductValues())
{
    fs::create_directory(copy_);
    // Entries leaves out copy_, without which the copy would be copied into itself.
    for (const fs::path& entry : Entries())
        fs::copy(entry, copy_ / entry.filename(), fs::copy_options::recursive);
}

void Snapshot::Restore() const
{
    // Entries returns a finished list, so nothing is deleted while the folder is still being
    // iterated. The copy is not on that list and stays for the next restore.
    for (const fs::path& entry : Entries())
        fs::remove_all(entry);
    for (const fs::directory_entry& entry : fs::directory_iterator(copy_))
        fs::copy(entry.path(), folder_ / entry.path().filename(), fs::copy_options::recursive);
}

std::map<std::string, Change> Snapshot::Changes() const
{
    const std::map<fs::path, std::string> before = Contents({copy_});
    const std::map<fs::path, std::string> now = Contents(Entries());
    std::map<std::string, Change> changes;
    const auto note = [&](const fs::path& path, Change change) {
        // The relative path is joined to the folder, so a removed file is also reported by where
        // it used to lie, not by its path in the copy.
        changes[ToNarrow((folder_ / path).wstring())] = change;
    };
    for (const auto& [path, content] : now) {
        const auto found = before.find(path);
        if (found == before.end())
            note(path, Change::Created);
        else if (found->second != content)
            note(path, Change::Changed);
    }
    for (const auto& [path, content] : before) {
        if (!now.contains(path))
            note(path, Change::Removed);
    }
    return changes;
}

std::set<std::string> Snapshot::ChangedValues() const
{
    const std::map<std::string, std::string> now = ProductValues();
    std::set<std::string> changed;
    for (const auto& [name, data] : now) {
        if (const auto found = values_.find(name); found == values_.end() || found->second != data)
            changed.insert(name);
    }
    for (const auto& [name, data] : values_) {
        if (!now.contains(name))
            changed.insert(name);
    }
    return changed;
}

std::vector<fs::path> Snapshot::Entries() const
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        // Only a Temp directly in the folder is left out; one further down is copied and compared
        // like any other.
        if (entry.path() != copy_ && entry.path().filename() != L"Temp")
            entries.push_back(entry.path());
    }
    return entries;
}

std::map<fs::path, std::string> Snapshot::Contents(const std::vector<fs::path>& entries) const
{
    std::map<fs::path, std::string> contents;
    const auto add = [&](const fs::path& file) {
        const fs::path& base = file.native().starts_with(copy_.native()) ? copy_ : folder_;
        contents[file.lexically_relative(base)] = ReadWholeFile(ToNarrow(file.wstring()));
    };
    for (const fs::path& entry : entries) {
        if (fs::is_regular_file(entry))
            add(entry);
        else if (entry == copy_ || fs::is_directory(entry)) {
            // Only files get an entry, so an empty directory that appears or vanishes is not
            // reported as a change.
            for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry)) {
                if (file.is_regular_file())
                    add(file.path());
            }
        }
    }
    return contents;
}

} // namespace faults
