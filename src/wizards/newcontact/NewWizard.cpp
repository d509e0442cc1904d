#include "wizards/newcontact/NewWizard.h"

#include "framework/Resources.h"
#include "res/ids/Strings.h"
#include "wizards/newcontact/WizHBCIVersion.h"

struct CNewWizard::Pages {
    CNewWizard& wizard;

    CWizHBCIVersion hbciVersion{wizard};
};

qor::Customer CNewWizard::RunNewContactWizard(HWND parent)
{
    CNewWizard wizard(parent);
    wizard.DoModal();
    return wizard.state_.NewContact;
}

CNewWizard::CNewWizard(HWND parent)
    : CPropertySheet(LoadText(IDS_NEW_WIZARD_CAPTION), parent, kWizardFlags), pages_(new Pages{*this})
{
    AddPage(pages_->hbciVersion);
}

CNewWizard::~CNewWizard() = default;

void CNewWizard::PushPage(PageId id)
{
    state_.PageHistory.push_back(id);
}

PageId CNewWizard::PopPage()
{
    if (state_.PageHistory.empty())
        return kStay;
    const PageId id = state_.PageHistory.back();
    state_.PageHistory.pop_back();
    return id;
}
