#include "contactsheet/EditContactContact.h"

#include "components/ContactNames.h"
#include "contactsheet/HBCIVersionDlg.h"
#include "contactsheet/MediumUpdate.h"
#include "framework/WinApp.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Strings.h"
#include "wizards/NameCheck.h"
#include "wizards/keyfile/KeyFileDialog.h"

namespace {

std::string DescribeMedium(const qor::Contact& contact, MediaType type)
{
    switch (type) {
    case MediaType::KeyFile:
        return contact.GetProperty(prop::kSecurityMediaID);
    case MediaType::ChipCard:
        return "Chipkarte";
    case MediaType::PinTan:
        return "HBCI+ mit PIN/TAN";
    }
    return "Unbekanntes Sicherheitsverfahren!";
}

} // namespace

const MessageMap& CEditContactContact::GetMessageMap() const
{
    using Self = CEditContactContact;
    static const MessageMap map{
        on::Click(IDC_CONTACT_CHOOSE_VERSION, &Self::OnChooseVersion),
        on::Click(IDC_CONTACT_BROWSE, &Self::OnBrowse),
        on::Change(IDC_CONTACT_DISPLAY_NAME, &Self::UpdateOkButton),
        on::Change(IDC_CONTACT_MEDIUM, &Self::UpdateOkButton),
    };
    return map;
}

CEditContactContact::CEditContactContact(const qor::Contact& contact)
    : CEditContactPage(IDD_EDIT_CONTACT, topic::kEditContactContact, contact)
{}

void CEditContactContact::OnInitDialog()
{
    ShowBanksLabel(IDC_CONTACT_CUSTOMER_ID_LABEL, prop::kCustomerIDName);
    ShowBanksLabel(IDC_CONTACT_USER_ID_LABEL, prop::kUserIDName);

    loaded_.name = contact_.GetProperty(prop::kContact);
    loaded_.version = ParseHbciVersion(contact_.GetProperty(prop::kHBCIVersion));
    loaded_.bankCode = contact_.GetBankCode();
    loaded_.userId = contact_.GetUserID();
    loaded_.customerId = contact_.GetProperty(prop::kCustomerID);
    mediaType_ = contact_.GetMediaType();
    loaded_.medium = DescribeMedium(contact_, mediaType_);

    SetDlgItemText(IDC_CONTACT_DISPLAY_NAME, loaded_.name);
    ShowVersion(loaded_.version);
    SetDlgItemText(IDC_CONTACT_BANK_CODE, loaded_.bankCode);
    SetDlgItemText(IDC_CONTACT_USER_ID, loaded_.userId);
    SetDlgItemText(IDC_CONTACT_CUSTOMER_ID, loaded_.customerId);
    SetDlgItemText(IDC_CONTACT_MEDIUM, loaded_.medium);
    EnableDlgItems({IDC_CONTACT_MEDIUM, IDC_CONTACT_BROWSE}, mediaType_ == MediaType::KeyFile);
}

bool CEditContactContact::OnKillActive()
{
    return AcceptNameCharacters(GetDlgItemText(IDC_CONTACT_DISPLAY_NAME));
}

void CEditContactContact::WriteChanges()
{
    const Values entered = Entered();
    if (entered.name != loaded_.name && !Rename(entered.name))
        return;

    if (entered.version != loaded_.version)
        DiscardParametersOfOldVersion();
    if (entered.customerId != loaded_.customerId)
        contact_.PutProperty(prop::kCustomerID, entered.customerId);
    if (mediaType_ == MediaType::KeyFile && entered.medium != loaded_.medium)
        contact_.PutProperty(prop::kSecurityMediaID, entered.medium);
    if (entered.version != loaded_.version)
        contact_.PutProperty(prop::kHBCIVersion, std::to_string(entered.version));

    // User id and bank code change last: the medium is opened under the identity that it knows.
    UpdateMedium(entered);
    if (entered.userId != loaded_.userId)
        contact_.PutProperty(prop::kUserID, entered.userId);
    if (entered.bankCode != loaded_.bankCode)
        contact_.PutProperty(prop::kBankCode, entered.bankCode);
}

void CEditContactContact::OnChooseVersion()
{
    if (const auto chosen = CHBCIVersion().SelectVersion(version_))
        ShowVersion(*chosen);
}

void CEditContactContact::OnBrowse()
{
    if (const auto path = AskForKeyFile(GetDlgItemText(IDC_CONTACT_MEDIUM), OFN_FILEMUSTEXIST))
        SetDlgItemText(IDC_CONTACT_MEDIUM, *path);
}

void CEditContactContact::UpdateOkButton()
{
    EnableOk(!GetDlgItemText(IDC_CONTACT_DISPLAY_NAME).empty() &&
             !GetDlgItemText(IDC_CONTACT_MEDIUM).empty());
}

void CEditContactContact::ShowBanksLabel(UINT label, std::string_view property)
{
    if (const std::string text = contact_.GetProperty(property); !text.empty())
        SetDlgItemText(label, text);
}

void CEditContactContact::ShowVersion(HbciVersionCode version)
{
    version_ = version;
    SetDlgItemText(IDC_CONTACT_PROTOCOL, HbciVersionName(version));
}

CEditContactContact::Values CEditContactContact::Entered() const
{
    return {.name = GetDlgItemText(IDC_CONTACT_DISPLAY_NAME),
            .version = version_,
            .bankCode = GetDlgItemText(IDC_CONTACT_BANK_CODE),
            .userId = GetDlgItemText(IDC_CONTACT_USER_ID),
            .customerId = GetDlgItemText(IDC_CONTACT_CUSTOMER_ID),
            .medium = GetDlgItemText(IDC_CONTACT_MEDIUM)};
}

bool CEditContactContact::Rename(const std::string& name) const
{
    // The connection page enables OK without regard to this one, so the name may be empty after all.
    if (name.empty() || IsNameProbablyTaken(name)) {
        AfxMessageBox(IDS_CONTACT_NAME_TAKEN, MB_ICONERROR);
        return false;
    }
    contact_.PutProperty(prop::kContact, name);
    return true;
}

void CEditContactContact::DiscardParametersOfOldVersion() const
{
    if (loaded_.version == kFinTs300 && version_ < kFinTs300)
        contact_.PutProperty(prop::kHKVVBVersion, "");
    contact_.PutProperty(prop::kBPD, "");
    contact_.PutProperty(prop::kUPD, "");
}

void CEditContactContact::UpdateMedium(const Values& entered) const
{
    std::vector<std::pair<std::string_view, std::string>> changes;
    if (entered.customerId != loaded_.customerId)
        changes.emplace_back(prop::kCustomerID, entered.customerId);
    if (entered.version != loaded_.version)
        changes.emplace_back(prop::kHBCIVersion, std::to_string(entered.version));
    if (entered.userId != loaded_.userId)
        changes.emplace_back(prop::kUserID, entered.userId);
    if (entered.bankCode != loaded_.bankCode)
        changes.emplace_back(prop::kBankCode, entered.bankCode);
    if (changes.empty())
        return;

    OfferMediumUpdate(contact_, mediaType_, [&](const qor::Security& medium) {
        for (const auto& [name, value] : changes)
            medium.PutProperty(name, value);
    });
}
