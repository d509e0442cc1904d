#pragma once

#include "res/ids/Wizards.h"
#include "tests/harness/Harness.h"
#include "wizards/newcontact/NewWizard.h"

/// The new-contact wizard with a fake medium in hand, to be started on any of its pages.
struct WizardRun {
    WizardRun() { state.SecurityMedium = medium->Wrapped(); }

    [[nodiscard]] User StartOn(PageId page)
    {
        wizard.SetStartPage(wizard.GetPageIndex(page));
        return User([this] { result = wizard.DoModal(); });
    }

    ComPtr<FakeMedium> medium = Make<FakeMedium>();
    CNewWizard wizard{nullptr};
    WizardState& state = wizard.State();
    int result = 0;
};
