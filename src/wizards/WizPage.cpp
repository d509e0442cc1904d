#include "wizards/WizPage.h"

#include "customization/Help.h"
#include "customization/Pictures.h"
#include "framework/WinApp.h"
#include "res/ids/Wizards.h"

CWizPage::CWizPage(PageId templateId, std::string_view helpTopic, HelpButton help)
    : CPropertyPage(templateId, help), helpTopic_(helpTopic)
{}

void CWizPage::OnInitDialog()
{
    header_.SubclassDlgItem(IDC_WIZ_HEADER, *this);
    SetNewContactImage(header_);
}

bool CWizPage::OnQueryCancel()
{
    // A copy, because a callback may take itself off the page.
    const CancelCallback callback = cancelCallback_;
    return !callback || callback(Sheet(), *this);
}

void CWizPage::OnHelpTopic()
{
    OpenHelpTopic(helpTopic_);
}

void CWizPage::OfferBackAndNextIf(bool complete)
{
    SetWizardButtons(complete ? WizardButtons::BackAndNext : WizardButtons::Back);
}

void CWizPage::OfferNextIf(bool complete)
{
    SetWizardButtons(complete ? WizardButtons::Next : WizardButtons::None);
}

PageId CWizPage::Refuse(UINT stringId, UINT icon)
{
    AfxMessageBox(stringId, icon);
    return kStay;
}
