/*
 * Keeps named texts in one record file, which is loaded whole for each read and write.
 */
#include "companions/storage/Settings.h"

#include "companions/storage/DataFiles.h"
#include "companions/storage/Record.h"

namespace practice {

namespace {

constexpr std::string_view kFile = "Settings.dat";

Record LoadSettings()
{
    return Record::Load(DataPath(kFile)).value_or(Record());
}

} // namespace

std::string ReadSetting(std::string_view name)
{
    return LoadSettings().Get(name);
}

void WriteSetting(std::string_view name, std::string_view text)
{
    // Spans load and save, or a change another process makes in between would be lost.
    const DataLock lock;
    Record settings = LoadSettings();
    settings.Put(name, text);
    settings.Save(DataPath(kFile));
}

} // namespace practice
