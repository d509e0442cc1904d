#pragma once

#include "wizards/WizPage.h"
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

    /// Turns what the pages have gathered into NewContact. When it throws, there is no new contact.
    void CreateContact();

private:
    struct Pages;

    /// For a page on which Cancel may leave an unfinished key file behind.
    void AddGuardedPage(CWizPage& page);
    [[nodiscard]] bool ConfirmCancel(CWizPage& page);

    WizardState state_;
    std::unique_ptr<Pages> pages_;
};
