#include "wizards/newcontact/WizUserID.h"

#include "components/Banking.h"
#include "framework/Resources.h"
#include "framework/WaitCursor.h"
#include "res/ids/NewContact.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"

namespace {

constexpr int kMaxIdLength = 30;

/// The directory's label for the customer id of a bank that hands out none.
constexpr std::string_view kUnusedField = "(nicht belegt)";

bool ContactExists(int country, std::string_view bankCode, std::string_view userId)
{
    return qor::CreateBankingObject().GetContacts().IndexOf(country, bankCode, userId) >= 0;
}

} // namespace

const MessageMap& CWizUserID::GetMessageMap() const
{
    static const MessageMap map{on::Change(IDC_USER_ID, &CWizUserID::UpdateButtons)};
    return map;
}

CWizUserID::CWizUserID(CNewWizard& wizard) : CNewWizardPage(wizard, IDD_WIZ_USER_ID, topic::kWizUserID) {}

void CWizUserID::OnInitDialog()
{
    CNewWizardPage::OnInitDialog();
    LimitDlgItemText(IDC_USER_ID, kMaxIdLength);
    LimitDlgItemText(IDC_CUSTOMER_ID, kMaxIdLength);
    usualLabels_ = {.userId = GetDlgItemText(IDC_USER_ID_LABEL),
                    .customerId = GetDlgItemText(IDC_CUSTOMER_ID_LABEL),
                    .hint = GetDlgItemText(IDC_CUSTOMER_ID_HINT)};
}

bool CWizUserID::OnSetActive()
{
    if (!initialised_ && !CancelWizardOnError([&] { InitFromMedium(); }))
        return false;
    UpdateButtons();
    return true;
}

void CWizUserID::InitFromMedium()
{
    if (std::string bankName = Medium().GetProperty(prop::kBankName); !bankName.empty())
        state_.BankName = std::move(bankName);
    state_.BankCode = Medium().GetProperty(prop::kBankCode);
    state_.UserID = Medium().GetProperty(prop::kUserID);
    state_.CustomerID = Medium().GetProperty(prop::kCustomerID);

    SetDlgItemText(IDC_USER_ID, state_.UserID);
    SetDlgItemText(IDC_CUSTOMER_ID, state_.CustomerID);
    ShowBanksLabels();
    initialised_ = true;
}

void CWizUserID::ShowBanksLabels()
{
    const std::string& userIdName = state_.UserIDName;
    const std::string& customerIdName = state_.CustomerIDName;

    // Every label is set, because the user may have been here before with another bank.
    Labels labels = usualLabels_;
    if (!userIdName.empty())
        labels.userId = userIdName;
    if (!customerIdName.empty())
        labels.customerId = customerIdName;
    if (!userIdName.empty() || !customerIdName.empty())
        labels.hint =
            Format(LoadText(IDS_CUSTOMER_ID_HINT).c_str(), customerIdName.c_str(), userIdName.c_str());

    SetDlgItemText(IDC_USER_ID_LABEL, labels.userId);
    SetDlgItemText(IDC_CUSTOMER_ID_LABEL, labels.customerId);
    SetDlgItemText(IDC_CUSTOMER_ID_HINT, labels.hint);
    ShowDlgItems({IDC_CUSTOMER_ID_LABEL, IDC_CUSTOMER_ID, IDC_CUSTOMER_ID_HINT},
                 !EqualsNoCase(customerIdName, kUnusedField));
}

void CWizUserID::UpdateButtons()
{
    OfferBackAndNextIf(!Trim(GetDlgItemText(IDC_USER_ID)).empty());
}

PageId CWizUserID::OnWizardBack()
{
    // The user may come back with another bank.
    initialised_ = false;
    return kInOrder;
}

PageId CWizUserID::OnWizardNext()
{
    // What the medium already holds is taken as it is.
    const std::string userId = Trim(GetDlgItemText(IDC_USER_ID));
    const std::string customerId = Trim(GetDlgItemText(IDC_CUSTOMER_ID));
    if (userId != state_.UserID && (userId.empty() || userId.size() > kMaxIdLength))
        return Refuse(IDS_USER_ID_INVALID);
    if (customerId != state_.CustomerID && customerId.size() > kMaxIdLength)
        return Refuse(IDS_CUSTOMER_ID_INVALID);

    return CancelWizardOnError([&] {
        if (ContactExists(state_.CountryCode, state_.BankCode, userId))
            return Refuse(IDS_CONTACT_EXISTS);
        const CWaitCursor wait;
        StoreIds(userId, customerId);
        ResetInvalidatedKeys();
        return AdvanceTo(IDD_WIZ_HBCI_VERSION);
    });
}

void CWizUserID::StoreIds(const std::string& userId, const std::string& customerId)
{
    // The user's keys stay active until they are reset: should the run end before, the medium is to name
    // their user again.
    if (userId != state_.UserID) {
        state_.UserID = userId;
        state_.NamesBefore.Note(Medium(), prop::kUserID);
        Medium().PutProperty(prop::kUserID, userId);
        state_.ResetUserKeys = true;
    }
    if (customerId != state_.CustomerID) {
        state_.CustomerID = customerId;
        Medium().PutProperty(prop::kCustomerID, customerId);
    }
}

void CWizUserID::ResetInvalidatedKeys()
{
    std::vector<KeyId> invalidated;
    if (state_.ResetBankKeys)
        invalidated = {KeyId::BankSignature, KeyId::BankCiphering};
    if (state_.ResetUserKeys)
        invalidated.insert(invalidated.end(), {KeyId::UserSignature, KeyId::UserCiphering});
    if (invalidated.empty())
        return;

    // A key that the medium will not let go of still belongs to the previous bank or user: the contact
    // cannot be set up with it, so the failure goes on to end the wizard.
    const auto keys = Medium().As<qor::SecurityKeys>();
    for (const KeyId key : invalidated) {
        if (keys && Medium().GetKeyStatus(key) == KeyStatus::Active)
            keys.ResetKey(key);
    }
    // No key of before is left in force: the new names are the medium's for good.
    state_.NamesBefore.Forget();
}
