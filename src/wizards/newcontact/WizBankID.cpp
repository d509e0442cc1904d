#include "wizards/newcontact/WizBankID.h"

#include "components/Services.h"
#include "framework/WaitCursor.h"
#include "res/ids/NewContact.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/BankCode.h"

namespace {

/// Replaces all that the directory has said of an earlier bank, also when it does not know this one.
void LookupBankDirectory(std::string_view bankCode, WizardState& state)
{
    using namespace directory;
    const CWaitCursor wait;
    const std::optional<qor::BankRecord> bank = qor::BankRecord::Find(bankCode);
    const auto valueOf = [&](std::string_view key) { return bank ? bank->GetValue(key) : std::string(); };

    state.DirectoryBankName = valueOf(kName);
    state.DirectoryHbciAddress = valueOf(kHbciAddress);
    state.DirectoryPinTanUrl = valueOf(kPinTanUrl);
    state.USEBLZ = valueOf(kUseBankCode);
    state.DirectoryVersion = ToInt(valueOf(state.IsPinTan ? kPinTanVersion : kHbciVersion));
    state.CustomerIDName = valueOf(state.IsPinTan ? kPinTanCustomerIdName : kHbciCustomerIdName);
    state.UserIDName = valueOf(state.IsPinTan ? kPinTanUserIdName : kHbciUserIdName);
}

} // namespace

const MessageMap& CWizBankID::GetMessageMap() const
{
    static const MessageMap map{on::Change(IDC_BANK_ID_CODE, &CWizBankID::OnBankCodeChanged)};
    return map;
}

CWizBankID::CWizBankID(CNewWizard& wizard) : CNewWizardPage(wizard, IDD_WIZ_BANK_ID, topic::kWizBankID) {}

bool CWizBankID::OnSetActive()
{
    if (!initialised_ && !CancelWizardOnError([&] { InitFromMedium(); }))
        return false;
    UpdateButtons();
    return true;
}

void CWizBankID::InitFromMedium()
{
    mediumBankCode_ = Medium().GetProperty(prop::kBankCode);
    mediumBankName_ = Medium().GetProperty(prop::kBankName);

    // The name follows as it does when the user types.
    LimitDlgItemText(IDC_BANK_ID_CODE, kBankCodeLength);
    SetDlgItemText(IDC_BANK_ID_CODE, mediumBankCode_.empty() ? state_.BankCode : mediumBankCode_);
    initialised_ = true;
}

void CWizBankID::OnBankCodeChanged()
{
    bankCode_ = GetDlgItemText(IDC_BANK_ID_CODE);
    bankName_ = FindBankName();
    SetDlgItemText(IDC_BANK_ID_NAME, bankName_);
    UpdateButtons();
}

std::string CWizBankID::FindBankName()
{
    if (bankCode_ == mediumBankCode_ && !mediumBankName_.empty())
        return mediumBankName_;
    if (!IsBankCodeValid(bankCode_))
        return {};
    LookupBankDirectory(bankCode_, state_);
    return state_.DirectoryBankName;
}

void CWizBankID::UpdateButtons()
{
    OfferNextIf(IsBankCodeValid(bankCode_));
}

PageId CWizBankID::OnWizardNext()
{
    if (!IsBankCodeValid(bankCode_))
        return Refuse(IDS_BANK_CODE_INVALID);

    // The later pages need the directory's answers even when the medium has supplied the name.
    LookupBankDirectory(bankCode_, state_);
    state_.CountryCode = kCountryGermany;
    state_.BankCode = bankCode_;
    state_.BankName = bankName_;

    return CancelWizardOnError([&] {
        if (bankCode_ != mediumBankCode_)
            MoveMediumToBank();
        // Not noted for the way back: the next page returns here by the sheet's order.
        return IDD_WIZ_USER_ID;
    });
}

void CWizBankID::MoveMediumToBank()
{
    // The old bank's keys stay active until the user's page resets them: should the run end before, the
    // medium is to name the old bank again.
    const auto put = [&](std::string_view name, const std::string& value) {
        state_.NamesBefore.Note(Medium(), name);
        Medium().PutProperty(name, value);
    };
    put(prop::kCountryCode, std::to_string(state_.CountryCode));
    put(prop::kBankCode, bankCode_);
    put(prop::kBankName, bankName_);

    // Only a medium that names the new bank has keys that belong to the old one.
    mediumBankCode_ = bankCode_;
    mediumBankName_ = bankName_;
    state_.ResetBankKeys = true;
    state_.ResetUserKeys = true;
}
