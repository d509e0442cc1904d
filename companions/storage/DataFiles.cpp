#include "companions/storage/DataFiles.h"

#include "companions/server/ComObject.h"
#include "framework/Files.h"
#include "framework/Text.h"

#include <charconv>

namespace practice {

namespace {

constexpr DWORD kLockPatienceMs = 30'000;
constexpr LONGLONG kMaxFileSize = 16LL * 1024 * 1024;

/// A count in memory that every process of the session shares, as it shares the lock.
class SharedCount : NonCopyable {
public:
    SharedCount() noexcept
        : mapping_(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG64),
                                      "Tallisvane.TVQOR.DataChanges")),
          count_(mapping_ ? static_cast<LONG64*>(MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, 0))
                          : nullptr)
    {}

    ~SharedCount()
    {
        if (count_)
            UnmapViewOfFile(count_);
    }

    [[nodiscard]] std::optional<std::int64_t> Get() const noexcept
    {
        return count_ ? std::optional(InterlockedCompareExchange64(count_, 0, 0)) : std::nullopt;
    }

    void Increment() const noexcept
    {
        if (count_)
            InterlockedIncrement64(count_);
    }

private:
    // Held open, because Wine lets the name go with the last handle although the view still lives.
    UniqueKernelObject mapping_;
    LONG64* count_;
};

const SharedCount& DataChanges() noexcept
{
    static const SharedCount count;
    return count;
}

/// Opened once: every process of the session shares it by its name. Null when it cannot be had.
HANDLE DataMutex() noexcept
{
    static const UniqueKernelObject mutex(CreateMutexA(nullptr, FALSE, "Tallisvane.TVQOR.Data"));
    return mutex.get();
}

/// How many `DataLock`s this thread holds.
thread_local int locksHeld = 0;

} // namespace

std::optional<std::int64_t> DataChangeCount() noexcept
{
    return DataChanges().Get();
}

void CountDataChange() noexcept
{
    DataChanges().Increment();
}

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

DataLock::DataLock() : outermost_(locksHeld == 0)
{
    if (!outermost_) {
        ++locksHeld;
        return;
    }
    // A holder that has died has left every file whole, so its lock is as good as any.
    const HANDLE mutex = DataMutex();
    const DWORD result = mutex ? WaitForSingleObject(mutex, kLockPatienceMs) : WAIT_FAILED;
    if (result != WAIT_OBJECT_0 && result != WAIT_ABANDONED)
        throw Error("Ein anderes Programm gibt die Homebanking-Daten nicht frei.", STG_E_LOCKVIOLATION);
    ++locksHeld;
}

DataLock::~DataLock()
{
    --locksHeld;
    if (outermost_)
        ReleaseMutex(DataMutex());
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
    CountDataChange();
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
