#include "framework/ListCtrl.h"

#include "tests/harness/Harness.h"

#include <utility>

namespace {

/// A list view of the given style on a window that nobody sees.
class ListOnWindow : public CWnd {
public:
    explicit ListOnWindow(DWORD style)
    {
        Attach(
            CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr));
        CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT | style, 0, 0, 200, 200, Handle(),
                        reinterpret_cast<HMENU>(kListId), nullptr, nullptr);
        list.SubclassDlgItem(kListId, *this);
        list.InsertColumns({{"Name", 100}, {"Mehr", 50}});
    }

    ~ListOnWindow() override { DestroyWindow(Handle()); }

    [[nodiscard]] std::vector<std::pair<std::string, LPARAM>> Rows() const
    {
        std::vector<std::pair<std::string, LPARAM>> rows;
        rows.reserve(list.GetItemCount());
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.emplace_back(list.GetItemText(row, 0) + '|' + list.GetItemText(row, 1),
                              list.GetItemData(row));
        return rows;
    }

    CListCtrl list;

private:
    static constexpr int kListId = 1;
};

TEST(ListCtrl, AddsManyRowsInTheOrderThatTheListWouldHaveGivenThemOneByOne)
{
    std::vector<CListCtrl::Row> rows;
    for (const char* label :
         {"Müller", "anna", "Zoe", "Anna", "müller", "Bert", "", "Ärger", "bert", "10", "9"})
        rows.push_back(
            {.cells = {label, std::to_string(rows.size())}, .data = static_cast<LPARAM>(rows.size())});

    for (const DWORD style : {DWORD{LVS_SORTASCENDING}, DWORD{LVS_SORTDESCENDING}, DWORD{0}}) {
        ListOnWindow oneByOne(style);
        for (const CListCtrl::Row& row : rows)
            oneByOne.list.AddRow(row);
        ListOnWindow atOnce(style);
        atOnce.list.AddRows(rows);

        EXPECT_EQ(atOnce.Rows(), oneByOne.Rows()) << style;
        EXPECT_EQ(GetWindowLongPtrA(atOnce.list.Handle(), GWL_STYLE) & style, LONG_PTR{style});
    }
}

} // namespace
