/*
 * Gives the wizard's pages a shared way back along the route the user took, and one place to
 * create the medium that later pages work on.
 */
#include "wizards/newcontact/NewWizardPage.h"

#include "framework/WinApp.h"
#include "res/ids/Strings.h"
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
    // The page being left is pushed, so a page that returns its successor without this call is
    // passed over by Back.
    wizard_.PushPage(Id());
    return next;
}

bool CNewWizardPage::CreateMedium(const char* progId, MediaType type)
{
    state_.SecurityMedium = qor::TryCreate<qor::Security>(progId);
    if (!Medium()) {
        AfxMessageBox(IDS_COMPONENTS_MISSING, MB_ICONERROR);
        return false;
    }
    state_.SecurityProgID = progId;
    state_.SecurityMediaType = type;
    return true;
}
