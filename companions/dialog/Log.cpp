#include "companions/dialog/Log.h"

#include "companions/segments/Fields.h"
#include "companions/server/ComObject.h"
#include "companions/storage/Settings.h"
#include "components/api/Properties.h"
#include "framework/Files.h"
#include "framework/Text.h"

namespace practice {

namespace {

bool IsLogOn()
{
    try {
        return ReadSetting(setting::kIsTraceOn) == "1";
    } catch (const Error&) {
        return false;
    }
}

} // namespace

void LogMessage(const std::string& heading, const Segments& message)
{
    if (!IsLogOn())
        return;

    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::string entry = Format("%02d.%02d.%04d %02d:%02d:%02d %s\r\n", now.wDay, now.wMonth, now.wYear,
                               now.wHour, now.wMinute, now.wSecond, heading.c_str());
    for (const Segment& segment : message)
        entry += "    " + FormatSegments({WithoutSecrets(segment)}) + "\r\n";

    // One write in append mode, so that the entries of two processes do not mingle.
    const UniqueKernelObject file = AdoptFile(CreateFileA(
        JoinPath(PersonalFolder(), "HBCILOG.TXT").c_str(), FILE_APPEND_DATA,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file)
        WriteFile(file.get(), entry.data(), static_cast<DWORD>(entry.size()), &written, nullptr);
}

} // namespace practice
