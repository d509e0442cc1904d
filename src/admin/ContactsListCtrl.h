#pragma once

#include "framework/ListCtrl.h"

#include <functional>

/// The list of contacts. The data of a row is a number that no other row has.
class CContactsListCtrl : public CListCtrl {
public:
    enum ColumnIndex { kNameColumn, kBankCodeColumn, kUserIdColumn };

    explicit CContactsListCtrl(std::function<void()> onKeyUp) : onKeyUp_(std::move(onKeyUp)) {}

    /// Always ascending. Anything but one of the three columns means the column of the last sort.
    void SortBy(int column);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnKeyUp() { onKeyUp_(); }

    std::function<void()> onKeyUp_;
    int sortColumn_ = kNameColumn;
};
