#include "contactsheet/EditContactPage.h"

#include "customization/Help.h"
#include "support/ErrorBox.h"

CEditContactPage::CEditContactPage(PageId templateId, std::string_view helpTopic, qor::Contact contact)
    : CPropertyPage(templateId), contact_(std::move(contact)), helpTopic_(helpTopic)
{}

void CEditContactPage::OnOK()
{
    ReportComErrors([this] { WriteChanges(); });
}

void CEditContactPage::OnHelpTopic()
{
    OpenHelpTopic(helpTopic_);
}
