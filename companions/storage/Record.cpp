// A record's file is a line with a checksum, and one segment with a group of name and text for each entry.
#include "companions/storage/Record.h"

#include "companions/segments/Segment.h"
#include "companions/server/ComObject.h"
#include "companions/storage/DataFiles.h"
#include "framework/Text.h"

#include <cinttypes>

namespace practice {

namespace {

/// FNV-1a, against accidents. Nothing in a record is kept from the user whose folder it lies in.
std::string ChecksumLine(std::string_view content)
{
    uint64_t sum = 0xCBF29CE484222325;
    for (const char byte : content)
        sum = (sum ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
    return Format("%016" PRIX64 "\r\n", sum);
}

} // namespace

std::string Record::Get(std::string_view name) const
{
    const auto found = texts_.find(name);
    return found == texts_.end() ? "" : found->second;
}

void Record::Put(std::string_view name, std::string_view text)
{
    if (text.empty())
        texts_.erase(std::string(name));
    else
        texts_[std::string(name)] = text;
}

std::optional<Record> Record::Load(const std::string& path)
{
    const DataLock lock;
    const std::optional<std::string> file = ReadFileIfThere(path);
    if (!file)
        return std::nullopt;

    const std::string_view content = std::string_view(*file).substr(file->find('\n') + 1);
    if (!file->starts_with(ChecksumLine(content)))
        throw Error(Format("Die Datei \"%s\" ist beschädigt.", path.c_str()), STG_E_DOCFILECORRUPT);

    Record record;
    for (const Segment& segment : ParseSegments(content)) {
        for (int entry = 2; entry <= std::ssize(segment.Elements()); ++entry)
            record.Put(segment.Get(entry, 1), segment.Get(entry, 2));
    }
    return record;
}

void Record::Save(const std::string& path) const
{
    Segment segment("TVQOR", 1);
    for (const auto& [name, text] : texts_)
        segment.Append({name, text});
    const std::string content = FormatSegments({segment});

    const DataLock lock;
    WriteDataFile(path, ChecksumLine(content) + content);
}

} // namespace practice
