#include "contactsheet/HBCIVersionDlg.h"

#include "res/ids/ContactSheet.h"
#include "wizards/VersionRadios.h"

CHBCIVersion::CHBCIVersion() : CDialog(IDD_HBCI_VERSION) {}

std::optional<HbciVersionCode> CHBCIVersion::SelectVersion(HbciVersionCode current)
{
    version_ = current;
    return DoModal() == IDOK ? std::optional(version_) : std::nullopt;
}

void CHBCIVersion::OnInitDialog()
{
    CheckVersionRadio(*this, version_);
    if (!CheckedVersion(*this))
        CheckVersionRadio(*this, kHbci201);
}

void CHBCIVersion::OnOK()
{
    version_ = CheckedVersion(*this).value_or(version_);
    CDialog::OnOK();
}
