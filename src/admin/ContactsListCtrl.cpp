#include "admin/ContactsListCtrl.h"

#include "framework/Text.h"

#include <unordered_map>

namespace {

/// The text of each row in the sort column, by the row's data.
using SortKeys = std::unordered_map<LPARAM, std::string>;

int CALLBACK CompareContactRows(LPARAM left, LPARAM right, LPARAM context) noexcept
{
    const auto& keys = *reinterpret_cast<const SortKeys*>(context);
    return CompareNoCase(keys.find(left)->second, keys.find(right)->second);
}

} // namespace

const MessageMap& CContactsListCtrl::GetMessageMap() const
{
    static const MessageMap map{on::Message(WM_KEYUP, &CContactsListCtrl::OnKeyUp)};
    return map;
}

void CContactsListCtrl::SortBy(int column)
{
    if (column >= kNameColumn && column <= kUserIdColumn)
        sortColumn_ = column;

    // Read once: the list finds a row by its data only by walking through all of them.
    SortKeys keys;
    for (int row = 0, count = GetItemCount(); row < count; ++row)
        keys[GetItemData(row)] = GetItemText(row, sortColumn_);
    SortItems(CompareContactRows, reinterpret_cast<LPARAM>(&keys));
}
