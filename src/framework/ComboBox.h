#pragma once

#include "framework/Wnd.h"

#include <string>
#include <vector>

/// A drop-down list. Its window text is the entry that is selected.
class CComboBox : public CWnd {
public:
    CComboBox() = default;

    /// Replaces the entries. `selected` is one of them; the parent is not notified.
    void Fill(const std::vector<std::string>& entries, const std::string& selected);
};
