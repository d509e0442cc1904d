#include "wizards/changekey/ChangeKeyWizard.h"

CChangeKeyWizard::CChangeKeyWizard(HWND parent, const qor::Customer& contact)
    : CPropertySheet("", parent, kWizardFlags), Contact(contact.As<qor::Contact>())
{
    AddPage(welcome_);
    AddPage(generate_);
    AddPage(send_);
    AddPage(finish_);
    AddPage(error_);
}
