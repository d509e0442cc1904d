#include "contactsheet/EditContactSheet.h"

#include "framework/Resources.h"
#include "res/ids/Strings.h"

namespace {

constexpr int kPagesOfEveryContact = 2;

} // namespace

CEditContactSheet::CEditContactSheet(const qor::Customer& contact, HWND parent, StartOn start)
    : CPropertySheet(LoadText(IDS_CONTACT_SHEET_CAPTION), parent, PSH_NOAPPLYNOW),
      contact_(contact.As<qor::Contact>())
{
    AddPages();
    if (start == StartOn::MoreActions && GetPageCount() > kPagesOfEveryContact)
        SetStartPage(GetPageCount() - 1);
}

void CEditContactSheet::AddPages()
{
    const bool isPinTan = contact_.GetMediaType() == MediaType::PinTan;
    // The accounts, and the jobs that the bank offers, come with the synchronisation.
    const bool isSynchronised = contact_.GetNumber(prop::kNeedSynchronisation) == 0;

    AddPage(contactPage_);
    if (isSynchronised)
        AddPage(accountsPage_);
    AddPage(connectPage_);
    if (!isPinTan)
        AddPage(hbciActionsPage_);
    else if (isSynchronised)
        AddPage(pinTanActionsPage_);
    if (isPinTan && !contact_.GetProperty(prop::kITANVerfahren).empty())
        AddPage(iTanPage_);
}
