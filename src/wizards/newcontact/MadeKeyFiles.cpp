#include "wizards/newcontact/MadeKeyFiles.h"

#include "framework/Files.h"

#include <algorithm>

namespace {

auto FindIn(auto& files, const std::string& path)
{
    return std::ranges::find_if(files,
                                [&](const MadeKeyFiles::File& file) { return IsSamePath(file.path, path); });
}

} // namespace

void MadeKeyFiles::Add(const NewKeyFile& made)
{
    const auto known = FindIn(files_, made.path);
    if (known == files_.end()) {
        files_.push_back({made.path, made.keyLength, made.version, !made.replacedFile});
        return;
    }
    // Made once more, over the run's own file or over one that was there before: it stays what it was.
    known->keyLength = made.keyLength;
    known->version = made.version;
}

const MadeKeyFiles::File* MadeKeyFiles::Find(const std::string& path) const
{
    const auto found = FindIn(files_, path);
    return found == files_.end() ? nullptr : &*found;
}

std::vector<std::string> MadeKeyFiles::OwnFilesBut(const std::string& kept) const
{
    std::vector<std::string> own;
    for (const File& file : files_) {
        if (file.isOwn && !IsSamePath(file.path, kept) && FileExists(file.path))
            own.push_back(file.path);
    }
    return own;
}
