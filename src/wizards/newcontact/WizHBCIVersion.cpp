/*
 * Settles which HBCI version the contact will use. The first activation takes a proposal from the
 * medium, else from the bank directory, else from a default, and checks its radio button; later
 * activations keep the user's choice. Next puts the checked version into the shared state, and
 * also on the medium if that had a different version of its own.
 */
#include "wizards/newcontact/WizHBCIVersion.h"

#include "res/ids/Wizards.h"
#include "wizards/VersionRadios.h"

namespace {

/// A medium that does not know one of the properties has had its say with those before it.
HbciVersionCode VersionOfMedium(const qor::Security& medium, HbciVersionCode directoryVersion)
{
    HbciVersionCode version = 0;
    IgnoreComErrors([&] {
        version = medium.GetNumber(prop::kHBCIVersion);

        // These cards cannot follow their bank to FinTS.
        if (medium.GetProperty(prop::kSecurityMediaDetailID) == "Chipkarte.RDH.GD" &&
            directoryVersion >= kFinTs300)
            version = kHbci220;

        // The profiles after RDH-1 exist in FinTS only.
        const qor::SecurityProcedure procedure = medium.GetProcedure();
        // Comes last and so outranks both values above: a medium that stores kHbci220 but uses RDH
        // version 2 still yields kFinTs300.
        if (procedure.IsRdh3Or5() || (procedure.code == kProcedureRdh && procedure.version == "2"))
            version = kFinTs300;
    });
    return version;
}

HbciVersionCode ProposeVersion(HbciVersionCode mediumVersion, const WizardState& state)
{
    // With 0 from the medium and kFinTs300 from the directory the result is kFinTs300. With 0 from
    // both, PIN/TAN starts at kHbci220 and other media at kHbci201.
    if (mediumVersion != 0)
        return mediumVersion;
    if (state.DirectoryVersion != 0)
        return state.DirectoryVersion;
    return state.SecurityMediaType == MediaType::PinTan ? kHbci220 : kHbci201;
}

} // namespace

CWizHBCIVersion::CWizHBCIVersion(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_HBCI_VERSION, topic::kWizHBCIVersion)
{}

bool CWizHBCIVersion::OnSetActive()
{
    if (!std::exchange(initialised_, true))
        InitFromMedium();
    SetWizardButtons(WizardButtons::BackAndNext);
    return true;
}

void CWizHBCIVersion::InitFromMedium()
{
    mediumVersion_ = VersionOfMedium(Medium(), state_.DirectoryVersion);
    version_ = ProposeVersion(mediumVersion_, state_);
    CheckVersionRadio(*this, version_);
}

void CWizHBCIVersion::ReadVersion()
{
    version_ = CheckedVersion(*this).value_or(version_);
}

PageId CWizHBCIVersion::OnWizardNext()
{
    ReadVersion();
    state_.HBCIVersion = version_;
    if (version_ >= kFinTs300)
        state_.HKVVBVersion = hkvvb::kCurrent;

    return CancelWizardOnError([&] {
        if (mediumVersion_ != 0 && mediumVersion_ != version_) {
            Medium().PutProperty(prop::kHBCIVersion, std::to_string(version_));
            mediumVersion_ = version_;
        }
        return AdvanceTo(IDD_WIZ_IP_ADDRESS);
    });
}
