#pragma once

#include "framework/ImageList.h"
#include "framework/Wnd.h"

#include <initializer_list>
#include <string>
#include <vector>

/// A list view in report mode. Its notifications come in their 8-bit form.
class CListCtrl : public CWnd {
public:
    static constexpr int kNoRow = -1;

    struct Column {
        std::string heading;
        int width; ///< in pixels
    };

    struct Row {
        std::vector<std::string> cells; ///< at least one
        int image = 0;
        int stateImage = 0; ///< counted from 1; 0 is none
        LPARAM data = 0;
    };

    /// While one lives, the list is neither drawn nor laid out, whatever is done to it; when the last one
    /// ends, it is laid out and drawn once.
    class Freeze : ::NonCopyable {
    public:
        explicit Freeze(CListCtrl& list);
        ~Freeze();

    private:
        CListCtrl& list_;
    };

    CListCtrl() = default;

    /// Left-aligned.
    void InsertColumns(std::initializer_list<Column> columns);
    /// In pixels, or LVSCW_AUTOSIZE or LVSCW_AUTOSIZE_USEHEADER.
    void SetColumnWidth(int column, int width);
    /// Makes a column as wide as its heading and its cells need.
    void FitColumn(int column);
    void SetExtendedStyle(DWORD style);
    /// `kind` is LVSIL_SMALL or LVSIL_STATE.
    void SetImageList(const CImageList& images, int kind);

    /// At the end, or where its label belongs if the list sorts itself. Returns the row's index.
    int AddRow(const Row& row);
    /// As AddRow one by one. A list view that sorts itself sorts all its rows anew for every row added,
    /// and any list view draws itself anew, which makes a long list slow to fill; here it sorts them once,
    /// by the same rule, and is drawn once, inside a `Freeze`.
    void AddRows(const std::vector<Row>& rows);
    void DeleteAllItems();

    [[nodiscard]] int GetItemCount() const;
    [[nodiscard]] std::string GetItemText(int row, int column) const;
    [[nodiscard]] LPARAM GetItemData(int row) const;

    /// The first selected row, or kNoRow.
    [[nodiscard]] int GetSelectedRow() const;
    void SelectRow(int row);
    void EnsureVisible(int row);

    /// `compare` is given the data of two rows, and `context`. It is called by Windows.
    void SortItems(int(CALLBACK* compare)(LPARAM, LPARAM, LPARAM) noexcept, LPARAM context);

protected:
    void OnAttach() override;

private:
    void SetItemData(int row, LPARAM data);
    /// By the labels, as a list view with LVS_SORTASCENDING or LVS_SORTDESCENDING keeps its rows.
    void SortByLabel(bool descending);

    /// How many `Freeze`s live.
    int freezes_ = 0;
};
