#include "wizards/newcontact/WizSaveContact.h"

#include "components/Banking.h"
#include "res/ids/NewContact.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/NameCheck.h"
#include "wizards/newcontact/NewWizard.h"

namespace {

constexpr int kMaxNameLength = 80;

} // namespace

const MessageMap& CWizSaveContact::GetMessageMap() const
{
    static const MessageMap map{on::Change(IDC_SAVE_CONTACT_NAME, &CWizSaveContact::OnEnChangeName)};
    return map;
}

CWizSaveContact::CWizSaveContact(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_SAVE_CONTACT, topic::kWizSaveContact)
{}

bool CWizSaveContact::OnSetActive()
{
    if (std::string proposal = state_.BankName; !proposal.empty()) {
        std::erase(proposal, '&');
        SetDlgItemText(IDC_SAVE_CONTACT_NAME, proposal);
    }
    LimitDlgItemText(IDC_SAVE_CONTACT_NAME, kMaxNameLength);
    UpdateButtons();
    return true;
}

std::string CWizSaveContact::EnteredName() const
{
    return Trim(GetDlgItemText(IDC_SAVE_CONTACT_NAME));
}

void CWizSaveContact::OnEnChangeName()
{
    UpdateButtons();
}

void CWizSaveContact::UpdateButtons()
{
    OfferNextIf(!EnteredName().empty());
}

PageId CWizSaveContact::OnWizardNext()
{
    state_.Contact = EnteredName();
    if (state_.Contact.empty() || !AcceptNameCharacters(state_.Contact))
        return kStay;

    return StayOnError([&] {
        // Stricter than for a renaming: whatever the component takes for the same name is refused.
        if (qor::CreateBankingObject().GetContacts().IndexOfName(state_.Contact) >= 0)
            return Refuse(IDS_CONTACT_NAME_TAKEN, MB_ICONERROR);

        wizard_.CreateContact();
        // From now on the contact opens the medium by itself, and there is no way back.
        state_.SecurityMedium.reset();
        return IDD_WIZ_SYNCHRONIZE;
    });
}
