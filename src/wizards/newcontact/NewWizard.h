#pragma once

#include "framework/PropertySheet.h"
#include "wizards/newcontact/WizardState.h"

#include <memory>

/// The wizard that sets up a new contact.
class CNewWizard : public CPropertySheet {
public:
    /// The contact that was created, also when the user cancelled the pages after that; else empty.
    [[nodiscard]] static qor::Customer RunNewContactWizard(HWND parent);

    explicit CNewWizard(HWND parent);
    ~CNewWizard() override;

    [[nodiscard]] WizardState& State() noexcept { return state_; }

    void PushPage(PageId id);
    /// kStay when there is no page to go back to.
    [[nodiscard]] PageId PopPage();

private:
    struct Pages;

    WizardState state_;
    std::unique_ptr<Pages> pages_;
};
