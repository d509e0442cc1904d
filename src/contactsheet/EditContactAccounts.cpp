/*
 * Lists the accounts in a contact's user parameter data and lets the user add, edit or remove
 * them. A row's position equals the account's index, so the handlers pass the selected row
 * straight to the segment list. Each of these actions runs as a callback inside ChangeAccounts,
 * which reports COM errors and then fills the list again unless the callback says that nothing
 * changed. Editing and removing store the data themselves, while adding leaves the work to
 * BuildManualUpd.
 */
#include "contactsheet/EditContactAccounts.h"

#include "accounts/AccountFields.h"
#include "accounts/EditAccount.h"
#include "accounts/ManualUpd.h"
#include "framework/WinApp.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

namespace {

// Counted from 0, this is "Kontoname" in InitList and the product cell in DescribeAccount. All
// three must move together.
constexpr int kProductColumn = 1;

/// An account that cannot be read to its end is listed with what there is, so that it can be removed.
CListCtrl::Row DescribeAccount(const qor::Segment& account)
{
    std::string number;
    // Stays in the row only if reading fails before the product name has been read. If the failure
    // comes later, say at kName1, the row shows number and product and leaves the remaining cells
    // empty.
    std::string product = "!!! HIUPD-Segmentdaten fehlerhaft für dieses Konto !!!";
    std::string name;
    std::string currency;
    std::string customerId;
    IgnoreComErrors([&] {
        number = hiupd::kAccountNumber.Read(account);
        product = hiupd::kProductName.Read(account);
        name = hiupd::kName1.Read(account);
        // The space is added only when there is a second line, so a single-line name gets no
        // trailing blank.
        if (const std::string secondLine = hiupd::kName2.Read(account); !secondLine.empty())
            name += ' ' + secondLine;
        currency = hiupd::kCurrency.Read(account);
        customerId = hiupd::kCustomerId.Read(account);
    });
    // The cells must be in the order of the columns that InitList inserts.
    return {.cells = {number, product, name, currency, customerId}};
}

} // namespace

const MessageMap& CEditContactAccounts::GetMessageMap() const
{
    using Self = CEditContactAccounts;
    static const MessageMap map{
        on::Click(IDC_ACCOUNTS_NEW, &Self::OnBnClickedNew),
        on::Click(IDC_ACCOUNTS_EDIT, &Self::OnBnClickedEdit),
        on::Click(IDC_ACCOUNTS_REMOVE, &Self::OnBnClickedRemove),
        on::Notify(IDC_ACCOUNTS_LIST, NM_CLICK, &Self::UpdateButtons),
        on::Notify(IDC_ACCOUNTS_LIST, NM_DBLCLK, &Self::OnBnClickedEdit),
    };
    return map;
}

CEditContactAccounts::CEditContactAccounts(const qor::Contact& contact)
    : CEditContactPage(IDD_EDIT_ACCOUNTS, topic::kEditContactAccounts, contact)
{}

void CEditContactAccounts::OnInitDialog()
{
    InitList();
    ReportComErrors([&] { FillList(); });
}

void CEditContactAccounts::OnBnClickedNew()
{
    ChangeAccounts([&] {
        // Returning false here keeps the list and its selection as they are.
        if (contact_.IsSet(prop::kNeedSynchronisation)) {
            AfxMessageBox(IDS_SYNCHRONISE_BEFORE_ACCOUNTS, MB_ICONSTOP);
            return false;
        }
        return BuildManualUpd(contact_) == IDOK;
    });
}

void CEditContactAccounts::OnBnClickedEdit()
{
    const int row = list_.GetSelectedRow();
    if (row == CListCtrl::kNoRow)
        return;

    ChangeAccounts([&] {
        if (CEditAccount().DoModalForSegment(Accounts().GetItem(row)) != IDOK)
            return false;
        // The edited segment came from a separate GetUpd call, so this relies on both calls
        // reaching the same data.
        contact_.GetUpd().Store();
        return true;
    });
}

void CEditContactAccounts::OnBnClickedRemove()
{
    // The row is checked first, so nobody is asked to confirm a removal with nothing selected.
    // "No" is the default button.
    const int row = list_.GetSelectedRow();
    if (row == CListCtrl::kNoRow ||
        !Confirm(IDS_CONFIRM_REMOVE_ACCOUNT, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2))
        return;

    ChangeAccounts([&] {
        Accounts().Remove(row);
        contact_.GetUpd().Store();
        return true;
    });
}

void CEditContactAccounts::InitList()
{
    list_.SubclassDlgItem(IDC_ACCOUNTS_LIST, *this);
    list_.InsertColumns(
        {{"Konto", 70}, {"Kontoname", 120}, {"Kundenname", 120}, {"Whg", 38}, {"Kunden-ID", 80}});
    list_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
}

void CEditContactAccounts::FillList()
{
    // Emptying the list and disabling the buttons comes before the first COM call. If that call
    // fails, no old row is left to be chosen.
    list_.DeleteAllItems();
    UpdateButtons();

    const qor::Segments accounts = Accounts();
    // An error in GetItem ends the listing, but the rows added so far still match their indexes.
    for (int index = 0, count = accounts.GetCount(); index < count; ++index)
        list_.AddRow(DescribeAccount(accounts.GetItem(index)));
    list_.FitColumn(kProductColumn);
}

void CEditContactAccounts::UpdateButtons()
{
    EnableDlgItems({IDC_ACCOUNTS_REMOVE, IDC_ACCOUNTS_EDIT}, list_.GetSelectedRow() != CListCtrl::kNoRow);
}

void CEditContactAccounts::ChangeAccounts(const std::function<bool()>& change)
{
    // A call that failed may have done its work: an account removed or added, or stored, before the answer
    // was lost. A stale row would then stand for another account, and the user's next choice take that.
    bool changed = true;
    (void)ReportComErrors([&] { changed = change(); });
    // When `change` throws, the assignment never takes place and `changed` keeps its initial true.
    if (changed)
        (void)ReportComErrors([&] { FillList(); });
}
