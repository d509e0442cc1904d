#pragma once

#include "wizards/WizPage.h"
#include "wizards/newcontact/WizardState.h"

class CNewWizard;

/// A page of the new-contact wizard. Back returns to the page that the user came from.
class CNewWizardPage : public CWizPage {
protected:
    CNewWizardPage(CNewWizard& wizard, PageId templateId, std::string_view helpTopic,
                   HelpButton help = HelpButton::Enabled);

    PageId OnWizardBack() override;

    /// Moves on, and notes this page for the way back.
    [[nodiscard]] PageId AdvanceTo(PageId next);

    /// Makes a new medium the wizard's own, or tells the user that its component is missing.
    [[nodiscard]] bool CreateMedium(const char* progId, MediaType type);

    [[nodiscard]] const qor::Security& Medium() const noexcept { return state_.SecurityMedium; }

    /// The wizard's owner may close it while the user reads a page's online window. The run is over then,
    /// its end has dealt with what was left, and nothing more is to be done or shown.
    [[nodiscard]] bool HasWizardEnded() const noexcept { return !Handle(); }

    CNewWizard& wizard_;
    WizardState& state_;
};
