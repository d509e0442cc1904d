#include "wizards/newcontact/WizSelContact.h"

#include "framework/Resources.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "res/ids/NewContactMedia.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/MediumOwner.h"
#include "wizards/keyfile/KeyFilePaths.h"

namespace {

constexpr int kBankCodeColumn = 1;
constexpr int kUserIdColumn = 2;

/// What the card makers fill an unused slot with: blanks in hex, zeros or nines.
bool IsFillerBankCode(std::string_view bankCode)
{
    return bankCode == "20202020" || bankCode == "00000000" || bankCode == "99999999";
}

std::string ServiceName(int number)
{
    const std::string code = std::to_string(number);
    if (code == service::kBtx)
        return "BTXFiF";
    if (code == service::kTcpIp)
        return "TCP/IP";
    return code == service::kHttp || code == service::kHttpAlternate ? "HTTP" : "";
}

/// Leaves the medium addressing that slot.
CListCtrl::Row ReadSlot(const qor::Security& medium, int number)
{
    const std::string slot = std::to_string(number);
    medium.PutProperty(prop::kContactIndex, slot);
    std::string bankCode = medium.GetProperty(prop::kBankCode);
    const std::string userId = medium.GetProperty(prop::kUserID);
    const std::string stored = medium.GetProperty(prop::kCommunicationsService);
    const int serviceNumber = ToInt(stored.empty() ? std::string(service::kTcpIp) : stored);

    if (IsFillerBankCode(bankCode))
        bankCode.clear();
    if (bankCode.empty() && userId.empty())
        return {.cells = {slot, "", "-- frei --", ""}, .data = serviceNumber};
    return {.cells = {slot, bankCode, userId, ServiceName(serviceNumber)}, .data = serviceNumber};
}

} // namespace

const MessageMap& CWizSelContact::GetMessageMap() const
{
    static const MessageMap map{
        on::Notify(IDC_SLOT_LIST, LVN_ITEMCHANGED, &CWizSelContact::UpdateButtons),
    };
    return map;
}

CWizSelContact::CWizSelContact(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_SEL_CONTACT, topic::kWizSelContact)
{}

void CWizSelContact::OnInitDialog()
{
    CNewWizardPage::OnInitDialog();
    slots_.SubclassDlgItem(IDC_SLOT_LIST, *this);
    slots_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    slots_.InsertColumns({{"Nr.", 28}, {"BLZ", 60}, {"Benutzerkennung", 132}, {"Komm.", 52}});
}

bool CWizSelContact::OnSetActive()
{
    return CancelWizardOnError([&] {
        const CWaitCursor wait;
        slots_.DeleteAllItems();
        const int capacity = Medium().GetNumber(prop::kContactCapacity);
        const int current = Medium().GetNumber(prop::kContactIndex);
        if (capacity <= 1)
            return false;

        for (int slot = 1; slot <= capacity; ++slot)
            slots_.AddRow(ReadSlot(Medium(), slot));
        slots_.SelectRow(current - 1);
        UpdateButtons();
        return true;
    });
}

void CWizSelContact::UpdateButtons()
{
    OfferNextIf(slots_.GetSelectedRow() != CListCtrl::kNoRow);
}

PageId CWizSelContact::OnWizardNext()
{
    const int row = slots_.GetSelectedRow();
    if (row == CListCtrl::kNoRow)
        return kStay;

    return StayOnError([&] {
        if (RefuseContactsSlot(row))
            return kStay;
        if (std::to_string(slots_.GetItemData(row)) == service::kBtx &&
            !Confirm(IDS_CONFIRM_OVERWRITE_BTX_SLOT, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2))
            return kStay;

        const CWaitCursor wait;
        const std::string slot = std::to_string(row + 1);
        Medium().PutProperty(prop::kContactIndex, slot);
        Medium().PutProperty(prop::kPepareNewContact, "1");
        state_.SecurityMediaID = state_.SecurityMediaType == MediaType::ChipCard
                                     ? slot
                                     : AppendSlotToLocation(state_.SecurityMediaID, slot);
        return AdvanceTo(IDD_WIZ_BANK_ID);
    });
}

bool CWizSelContact::RefuseContactsSlot(int row) const
{
    const std::string slot = std::to_string(row + 1);
    std::optional<std::string> contact;
    if (state_.SecurityMediaType == MediaType::ChipCard)
        contact = FindContactOfCardSlot(slot, slots_.GetItemText(row, kBankCodeColumn),
                                        slots_.GetItemText(row, kUserIdColumn));
    else if (state_.SecurityMediaType == MediaType::KeyFile)
        contact = FindContactOfKeyFile(AppendSlotToLocation(state_.SecurityMediaID, slot),
                                       KeyFileUsers::OfLocation);
    if (contact)
        AfxMessageBox(Format(LoadText(IDS_SLOT_OF_CONTACT).c_str(), contact->c_str()), MB_ICONEXCLAMATION);
    return contact.has_value();
}
