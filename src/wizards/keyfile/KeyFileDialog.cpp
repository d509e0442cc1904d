#include "wizards/keyfile/KeyFileDialog.h"

#include "framework/FileDialog.h"
#include "framework/Resources.h"
#include "res/ids/Strings.h"

std::optional<std::string> AskForKeyFile(const std::string& proposedName, DWORD flags,
                                         const std::string& initialFolder)
{
    const CFileDialog dialog{.filter = LoadText(IDS_KEY_FILE_FILTER),
                             .title = LoadText(IDS_CHOOSE_KEY_FILE),
                             .fileName = proposedName,
                             .defaultExtension = "RDH",
                             .initialFolder = initialFolder,
                             .flags = flags | OFN_HIDEREADONLY};
    return dialog.AskToOpen();
}
