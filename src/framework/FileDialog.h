#pragma once

#include "framework/Win32.h"

#include <optional>
#include <string>

/// The common dialog for choosing a file.
struct CFileDialog {
    /// Pairs of a name and its patterns, each text ended by "|": "Texte (*.txt)|*.txt||".
    std::string filter;
    std::string title;
    std::string fileName;
    std::string defaultExtension;
    std::string initialFolder;
    DWORD flags = 0; ///< OFN_FILEMUSTEXIST and the like

    // The full path that the user chose, or nothing after Cancel.
    [[nodiscard]] std::optional<std::string> AskToOpen() const;
    [[nodiscard]] std::optional<std::string> AskToSave() const;
};
