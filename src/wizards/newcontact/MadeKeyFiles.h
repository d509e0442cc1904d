#pragma once

#include "wizards/keyfile/DlgCreateKeyfile.h"

#include <string>
#include <vector>

/// The key files that one run of the wizard has made empty, with what the user chose for each.
///
/// Of these, the run may take away only the ones that it has made where no file was before: a file that
/// the user agreed to write over may have been somebody's, and deleting it would not bring that back.
class MadeKeyFiles {
public:
    struct File {
        std::string path;
        std::string keyLength;
        std::string version;
        bool isOwn = false; ///< no file was there before the run
    };

    void Add(const NewKeyFile& made);

    /// Under any spelling of its path; null for a file that the run has not made.
    [[nodiscard]] const File* Find(const std::string& path) const;

    /// The run's own files that are still there, all but `kept`.
    [[nodiscard]] std::vector<std::string> OwnFilesBut(const std::string& kept) const;

    /// From now on, none of them is the run's to take away.
    void Forget() noexcept { files_.clear(); }

private:
    std::vector<File> files_;
};
