#include "companions/storage/DataFiles.h"

#include "companions/server/ComObject.h"
#include "framework/Files.h"
#include "framework/Text.h"

#include <charconv>

namespace practice {

namespace {

constexpr DWORD kLockPatienceMs = 30'000;
constexpr LONGLONG kMaxFileSize = 16LL * 1024 * 1024;

} // namespace

std::string DataPath(std::string_view name)
{
    char folder[MAX_PATH]{};
    const DWORD length = GetEnvironmentVariableA("APPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        throw Error("Die Umgebungsvariable APPDATA nennt keinen Ordner.", STG_E_PATHNOTFOUND);
    return JoinPath(JoinPath(folder, R"(Tallisvane\TVQOR)"), name);
}

std::string EscapeFileName(std::string_view text)
{
    std::string name;
    for (const char character : text) {
        if ((character >= 'a' && character <= 'z') || (character >= '0' && character <= '9'))
            name += character;
        else
            name += Format("%%%02X", static_cast<BYTE>(character));
    }
    return name;
}

std::string UnescapeFileName(std::string_view name)
{
    std::string text;
    for (size_t at = 0; at < name.size(); ++at) {
        auto byte = static_cast<BYTE>(name[at]);
        if (byte == '%' && at + 2 < name.size()) {
            std::from_chars(name.data() + at + 1, name.data() + at + 3, byte, 16);
            at += 2;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

DataLock::DataLock() : mutex_(CreateMutexA(nullptr, FALSE, "Tallisvane.TVQOR.Data"))
{
    // A holder that has died has left every file whole, so its lock is as good as any.
    const DWORD result = mutex_ ? WaitForSingleObject(mutex_.get(), kLockPatienceMs) : WAIT_FAILED;
    if (result != WAIT_OBJECT_0 && result != WAIT_ABANDONED)
        throw Error("Ein anderes Programm gibt die Homebanking-Daten nicht frei.", STG_E_LOCKVIOLATION);
}

std::optional<std::string> ReadFileIfThere(const std::string& path)
{
    const UniqueKernelObject file = AdoptFile(CreateFileA(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        ThrowFileError(path, "gelesen", error);
    }
    if (size.QuadPart > kMaxFileSize)
        ThrowFileError(path, "gelesen", ERROR_FILE_TOO_LARGE);

    std::string content(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr))
        ThrowFileError(path, "gelesen", GetLastError());
    content.resize(read);
    return content;
}

void WriteDataFile(const std::string& path, std::string_view content)
{
    DWORD error = WriteWholeFile(path, content, IfExists::Replace);
    if (error == ERROR_PATH_NOT_FOUND) {
        SHCreateDirectoryExA(nullptr, path.substr(0, path.rfind('\\')).c_str(), nullptr);
        error = WriteWholeFile(path, content, IfExists::Replace);
    }
    if (error != ERROR_SUCCESS)
        ThrowFileError(path, "geschrieben", error);
}

void ThrowFileError(const std::string& path, const char* participle, DWORD error)
{
    throw Error(
        Format("Die Datei \"%s\" konnte nicht %s werden (Fehler %lu).", path.c_str(), participle, error),
        HRESULT_FROM_WIN32(error));
}

} // namespace practice
