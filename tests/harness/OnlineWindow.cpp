/*
 * Turns the log of the online window into plain lines that a test can compare.
 */
#include "tests/harness/OnlineWindow.h"

#include "framework/Resources.h"
#include "framework/Text.h"
#include "res/ids/Online.h"
#include "res/ids/Strings.h"

std::vector<std::string> ReadLog(const User& user)
{
    // The index is that of the row's icon: image 1 gives "[!] ".
    const std::vector<std::string> marks{"", kWarningLine, kErrorLine};
    std::vector<std::string> lines;
    for (const auto& row : user.Rows(IDC_ONLINE_LOG))
        lines.push_back(marks.at(user.RowImage(IDC_ONLINE_LOG, static_cast<int>(lines.size()))) +
                        Trim(row.at(0)));
    return lines;
}

std::vector<std::string> CloseOnlineWindow(User& user)
{
    std::vector<std::string> lines = ReadLog(user);
    // Only whole lines are erased, so one with a mark stays.
    for (const UINT routine : {IDS_CONNECTING, IDS_DISCONNECTING, IDS_ONLINE_DONE})
        std::erase(lines, LoadText(routine));
    user.Click(IDC_ONLINE_CLOSE);
    return lines;
}
