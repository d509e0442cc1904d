#include "wizards/newcontact/NewWizardPage.h"

#include "wizards/newcontact/NewWizard.h"

CNewWizardPage::CNewWizardPage(CNewWizard& wizard, PageId templateId, std::string_view helpTopic,
                               HelpButton help)
    : CWizPage(templateId, helpTopic, help), wizard_(wizard), state_(wizard.State())
{}

PageId CNewWizardPage::OnWizardBack()
{
    return wizard_.PopPage();
}

PageId CNewWizardPage::AdvanceTo(PageId next)
{
    wizard_.PushPage(Id());
    return next;
}
