#include "wizards/newcontact/WizINILetter.h"

#include "online/IniLetter.h"
#include "res/ids/NewContactKeys.h"
#include "res/ids/Wizards.h"

namespace {

/// The contact has no name yet, so the user writes one in by hand.
constexpr const char* kLineForName = "___________________";

} // namespace

const MessageMap& CWizINILetter::GetMessageMap() const
{
    static const MessageMap map{on::Click(IDC_INI_LETTER_MAKE, &CWizINILetter::OnBnClickedIniLetter)};
    return map;
}

CWizINILetter::CWizINILetter(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_INI_LETTER, topic::kWizINILetter)
{}

bool CWizINILetter::OnSetActive()
{
    if (!state_.AwaitsIniLetter())
        return false;
    SetWizardButtons(WizardButtons::Next);
    return true;
}

void CWizINILetter::OnBnClickedIniLetter()
{
    ReportComErrors([&] {
        // A new medium has not been told the version.
        std::string version = Medium().GetProperty(prop::kHBCIVersion);
        if (version.empty())
            version = std::to_string(state_.HBCIVersion);
        const std::string customerId = Medium().GetProperty(prop::kCustomerID);
        MakeIniLetter(kLineForName, Medium(), customerId, version);
    });
}

PageId CWizINILetter::OnWizardNext()
{
    return AdvanceTo(IDD_WIZ_SAVE_CONTACT);
}
