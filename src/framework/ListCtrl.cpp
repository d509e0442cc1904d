#include "framework/ListCtrl.h"

namespace {

/// The list view's structures serve reading and writing alike, so their texts are not const.
char* Lend(const std::string& text)
{
    return const_cast<char*>(text.c_str());
}

} // namespace

CListCtrl::Freeze::Freeze(CListCtrl& list) : list_(list)
{
    if (list_.freezes_++ == 0)
        list_.Send(WM_SETREDRAW, FALSE);
}

CListCtrl::Freeze::~Freeze()
{
    if (--list_.freezes_ == 0) {
        list_.Send(WM_SETREDRAW, TRUE);
        list_.Invalidate();
    }
}

void CListCtrl::OnAttach()
{
    Send(LVM_SETUNICODEFORMAT, FALSE);
}

void CListCtrl::InsertColumns(std::initializer_list<Column> columns)
{
    int index = 0;
    for (const auto& [heading, width] : columns) {
        const LVCOLUMNA column{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                               .fmt = LVCFMT_LEFT,
                               .cx = width,
                               .pszText = Lend(heading)};
        Send(LVM_INSERTCOLUMNA, index++, &column);
    }
}

void CListCtrl::SetColumnWidth(int column, int width)
{
    Send(LVM_SETCOLUMNWIDTH, column, width);
}

void CListCtrl::FitColumn(int column)
{
    // Wine leaves a heading less room than it takes to draw it.
    constexpr int kSlack = 6;
    SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    SetColumnWidth(column, static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column)) + kSlack);
}

void CListCtrl::SetExtendedStyle(DWORD style)
{
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style);
}

void CListCtrl::SetImageList(const CImageList& images, int kind)
{
    Send(LVM_SETIMAGELIST, kind, images.Handle());
}

int CListCtrl::AddRow(const Row& row)
{
    const LVITEMA item{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_PARAM,
                       .iItem = GetItemCount(),
                       .state = static_cast<UINT>(INDEXTOSTATEIMAGEMASK(row.stateImage)),
                       .stateMask = LVIS_STATEIMAGEMASK,
                       .pszText = Lend(row.cells.front()),
                       .iImage = row.image,
                       .lParam = row.data};
    const LRESULT index = Send(LVM_INSERTITEMA, 0, &item);

    for (size_t column = 1; column < row.cells.size(); ++column) {
        const LVITEMA cell{.iSubItem = static_cast<int>(column), .pszText = Lend(row.cells[column])};
        Send(LVM_SETITEMTEXTA, index, &cell);
    }
    return static_cast<int>(index);
}

void CListCtrl::AddRows(const std::vector<Row>& rows)
{
    // Drawn once, and not laid out again when its style changes.
    const Freeze frozen(*this);
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
    const LONG_PTR order = style & (LVS_SORTASCENDING | LVS_SORTDESCENDING);
    SetWindowLongPtrA(Handle(), GWL_STYLE, style & ~order);
    for (const Row& row : rows)
        AddRow(row);
    SetWindowLongPtrA(Handle(), GWL_STYLE, style);
    if (order)
        SortByLabel(order == LVS_SORTDESCENDING);
}

void CListCtrl::SortByLabel(bool descending)
{
    struct Labels {
        std::vector<std::string> texts;
        bool descending;
    };
    // The list sorts by the rows' data alone, so each row's data is its place while it sorts.
    const int count = GetItemCount();
    Labels labels{.descending = descending};
    std::vector<LPARAM> data;
    for (int row = 0; row < count; ++row) {
        labels.texts.push_back(GetItemText(row, 0));
        data.push_back(GetItemData(row));
        SetItemData(row, row);
    }
    SortItems(
        [](LPARAM left, LPARAM right, LPARAM context) noexcept {
            const auto& sorted = *reinterpret_cast<const Labels*>(context);
            const int order = lstrcmpA(sorted.texts[static_cast<size_t>(left)].c_str(),
                                       sorted.texts[static_cast<size_t>(right)].c_str());
            return sorted.descending ? -order : order;
        },
        reinterpret_cast<LPARAM>(&labels));
    for (int row = 0; row < count; ++row)
        SetItemData(row, data[static_cast<size_t>(GetItemData(row))]);
}

void CListCtrl::SetItemData(int row, LPARAM data)
{
    const LVITEMA item{.mask = LVIF_PARAM, .iItem = row, .lParam = data};
    Send(LVM_SETITEMA, 0, &item);
}

void CListCtrl::DeleteAllItems()
{
    Send(LVM_DELETEALLITEMS);
}

int CListCtrl::GetItemCount() const
{
    return static_cast<int>(Send(LVM_GETITEMCOUNT));
}

std::string CListCtrl::GetItemText(int row, int column) const
{
    // The list does not tell a text's length: a buffer that comes back full may have been too small.
    for (std::string text(128, '\0');; text.resize(text.size() * 2)) {
        LVITEMA cell{.iSubItem = column, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
        const auto length = static_cast<size_t>(Send(LVM_GETITEMTEXTA, row, &cell));
        if (length + 1 < text.size())
            return text.substr(0, length);
    }
}

LPARAM CListCtrl::GetItemData(int row) const
{
    LVITEMA item{.mask = LVIF_PARAM, .iItem = row};
    Send(LVM_GETITEMA, 0, &item);
    return item.lParam;
}

int CListCtrl::GetSelectedRow() const
{
    return Handle() ? static_cast<int>(Send(LVM_GETNEXTITEM, kNoRow, LVNI_SELECTED)) : kNoRow;
}

void CListCtrl::SelectRow(int row)
{
    // To the list view, a row of -1 means every row.
    if (row < 0)
        return;
    constexpr UINT kState = LVIS_SELECTED | LVIS_FOCUSED;
    const LVITEMA item{.state = kState, .stateMask = kState};
    Send(LVM_SETITEMSTATE, row, &item);
}

void CListCtrl::EnsureVisible(int row)
{
    Send(LVM_ENSUREVISIBLE, row, FALSE);
}

void CListCtrl::SortItems(int(CALLBACK* compare)(LPARAM, LPARAM, LPARAM) noexcept, LPARAM context)
{
    Send(LVM_SORTITEMS, context, compare);
}
