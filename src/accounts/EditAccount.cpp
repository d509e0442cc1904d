/*
 * Edits one account in a modal dialog that works directly on the caller's segment. Opening it
 * reads each editable field through Load, which shows the text and also remembers the value in
 * loaded_. OK checks the entries and writes them field by field; if one write fails, PutBack
 * restores the remembered values and the dialog stays open. The bank code is only shown, never
 * written.
 */
#include "accounts/EditAccount.h"

#include "accounts/AccountFields.h"
#include "customization/Help.h"
#include "framework/WinApp.h"
#include "res/ids/Accounts.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

#include <algorithm>

namespace {

constexpr int kMaxAccountNumberLength = 10;
constexpr int kMaxCustomerIdLength = 30;
constexpr int kMaxProductNameLength = 30;
constexpr int kMaxHolderLength = 27;
constexpr size_t kCurrencyCodeLength = 3;

} // namespace

const MessageMap& CEditAccount::GetMessageMap() const
{
    using Self = CEditAccount;
    // The currency code is not watched here, since it may stay blank and has its length tested in
    // OnOK.
    static const MessageMap map{
        on::Click(IDC_ACCOUNT_EURO, &Self::UpdateCurrencyEdit),
        on::Click(IDC_ACCOUNT_OTHER_CURRENCY, &Self::UpdateCurrencyEdit),
        on::Change(IDC_ACCOUNT_NUMBER, &Self::UpdateOkButton),
        on::Change(IDC_ACCOUNT_CUSTOMER_ID, &Self::UpdateOkButton),
        on::Change(IDC_ACCOUNT_PRODUCT, &Self::UpdateOkButton),
        on::Change(IDC_ACCOUNT_HOLDER, &Self::UpdateOkButton),
    };
    return map;
}

CEditAccount::CEditAccount(HWND parent) : CDialog(IDD_EDIT_ACCOUNT, parent) {}

int CEditAccount::DoModalForSegment(qor::Segment account)
{
    // Set before DoModal, because OnInitDialog already reads from it.
    account_ = std::move(account);
    return DoModal();
}

void CEditAccount::OnInitDialog()
{
    // What cannot be read is left for the user to fill in.
    std::string currency;
    // One guard spans all the reads, so the first that fails skips the rest: if the customer ID
    // cannot be read, product, currency and holder stay blank and get no entry in loaded_.
    IgnoreComErrors([&] {
        SetDlgItemText(IDC_ACCOUNT_BANK_CODE, hiupd::kBankCode.Read(account_));
        SetDlgItemText(IDC_ACCOUNT_NUMBER, Load(hiupd::kAccountNumber));
        SetDlgItemText(IDC_ACCOUNT_CUSTOMER_ID, Load(hiupd::kCustomerId));
        SetDlgItemText(IDC_ACCOUNT_PRODUCT, Load(hiupd::kProductName));
        currency = Load(hiupd::kCurrency);
        SetDlgItemText(IDC_ACCOUNT_HOLDER, Load(hiupd::kName1));
    });

    // "EUR" selects the euro button and leaves the code blank; "USD" selects the other button and
    // is shown. An empty currency, or one that could not be read, also selects the other button.
    const bool isEuro = currency == kEuro;
    CheckRadioButton(IDC_ACCOUNT_EURO, IDC_ACCOUNT_OTHER_CURRENCY,
                     isEuro ? IDC_ACCOUNT_EURO : IDC_ACCOUNT_OTHER_CURRENCY);
    SetDlgItemText(IDC_ACCOUNT_CURRENCY_CODE, isEuro ? "" : currency);
    UpdateCurrencyEdit();

    LimitDlgItemText(IDC_ACCOUNT_NUMBER, kMaxAccountNumberLength);
    LimitDlgItemText(IDC_ACCOUNT_CUSTOMER_ID, kMaxCustomerIdLength);
    LimitDlgItemText(IDC_ACCOUNT_PRODUCT, kMaxProductNameLength);
    LimitDlgItemText(IDC_ACCOUNT_HOLDER, kMaxHolderLength);
    UpdateOkButton();
}

void CEditAccount::OnOK()
{
    if (!AreFilled({IDC_ACCOUNT_NUMBER, IDC_ACCOUNT_CUSTOMER_ID, IDC_ACCOUNT_HOLDER})) {
        AfxMessageBox(IDS_ACCOUNT_INCOMPLETE, MB_ICONSTOP);
        return;
    }
    const std::string currency =
        IsDlgButtonChecked(IDC_ACCOUNT_EURO) ? kEuro : GetDlgItemText(IDC_ACCOUNT_CURRENCY_CODE);
    // Blank is allowed and gets written as an empty currency, while "EU" with its two characters
    // is refused.
    if (!currency.empty() && currency.size() != kCurrencyCodeLength) {
        AfxMessageBox(IDS_CURRENCY_INVALID, MB_ICONSTOP);
        return;
    }

    const FieldText entries[] = {
        {&hiupd::kAccountNumber, GetDlgItemText(IDC_ACCOUNT_NUMBER)},
        {&hiupd::kCustomerId, GetDlgItemText(IDC_ACCOUNT_CUSTOMER_ID)},
        {&hiupd::kCurrency, currency},
        {&hiupd::kName1, GetDlgItemText(IDC_ACCOUNT_HOLDER)},
        {&hiupd::kProductName, GetDlgItemText(IDC_ACCOUNT_PRODUCT)},
    };
    // EndDialog stands behind Write in the same guard, so a failed write skips it and the user
    // keeps the entries for another try.
    ReportComErrors([&] {
        Write(entries);
        EndDialog(IDOK);
    });
}

// Remembers the value in the type it was read in, so that PutBack can return a number as a number.
// A field that throws on the way gets no entry.
std::string CEditAccount::Load(const UpdField& field)
{
    Variant value = field.ReadValue(account_);
    std::string text = value.ToText();
    loaded_.emplace_back(&field, std::move(value));
    return text;
}

// The segment is the account itself, and not a copy of it: what a failed OK left in it would be stored with
// the next change to any of the user's accounts.
void CEditAccount::Write(std::span<const FieldText> entries) const
{
    // If the third entry, index 2, throws, first(3) hands account number, customer ID and currency
    // to PutBack; holder and product were not touched yet.
    for (size_t index = 0; index < entries.size(); ++index) {
        try {
            entries[index].field->Write(account_, entries[index].text);
        } catch (const _com_error&) {
            // The one that failed as well: the component may have changed it all the same.
            PutBack(entries.first(index + 1));
            // Passed on so that OnOK does not close the dialog.
            throw;
        }
    }
}

// A field that could not be read at all is left as the user typed it, since nothing is known to put back.
void CEditAccount::PutBack(std::span<const FieldText> written) const
{
    // Undone from last to first, each under its own guard, so that one field refusing its old
    // value does not keep the others from being restored.
    for (auto entry = written.rbegin(); entry != written.rend(); ++entry) {
        // Fields are matched by address. That works because the hiupd constants are inline
        // variables, one object each in the whole program.
        const auto loaded = std::find_if(loaded_.begin(), loaded_.end(),
                                         [&](const auto& field) { return field.first == entry->field; });
        if (loaded != loaded_.end())
            IgnoreComErrors([&] { entry->field->Write(account_, loaded->second); });
    }
}

void CEditAccount::OnHelpTopic()
{
    OpenHelpTopic(topic::kEditAccount);
}

void CEditAccount::UpdateCurrencyEdit()
{
    // Switching to euro keeps a typed code in the disabled edit; OnOK ignores it while the euro
    // button is checked.
    EnableDlgItem(IDC_ACCOUNT_CURRENCY_CODE, IsDlgButtonChecked(IDC_ACCOUNT_OTHER_CURRENCY));
}

void CEditAccount::UpdateOkButton()
{
    EnableDlgItem(IDOK, AreFilled({IDC_ACCOUNT_NUMBER, IDC_ACCOUNT_CUSTOMER_ID, IDC_ACCOUNT_PRODUCT,
                                   IDC_ACCOUNT_HOLDER}));
}

bool CEditAccount::AreFilled(Ids edits) const
{
    return std::none_of(edits.begin(), edits.end(), [this](UINT id) { return GetDlgItemText(id).empty(); });
}
