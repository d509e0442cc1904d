#include "framework/ComboBox.h"

void CComboBox::Fill(const std::vector<std::string>& entries, const std::string& selected)
{
    constexpr auto kWholeList = static_cast<WPARAM>(-1);

    Send(CB_RESETCONTENT);
    for (const std::string& entry : entries)
        Send(CB_ADDSTRING, 0, entry.c_str());
    Send(CB_SETCURSEL, Send(CB_FINDSTRINGEXACT, kWholeList, selected.c_str()));
}
