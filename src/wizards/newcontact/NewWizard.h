#pragma once

#include "components/Banking.h"
#include "wizards/WizPage.h"
#include "wizards/newcontact/WizardState.h"

#include <memory>
#include <string>
#include <vector>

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
    /// For a page that sends the user back to an earlier one: the way from there is forgotten, as if the
    /// user had gone back page by page. Returns that page.
    [[nodiscard]] PageId ReturnTo(PageId earlier);

    /// Turns what the pages have gathered into NewContact. When it throws, there is no new contact, nor
    /// half of one, unless the component could not take it away; the next attempt and the wizard's end try
    /// again.
    void CreateContact();

private:
    struct Pages;

    /// Cancel on the page first offers to take away the key files that this run has left unfinished.
    void AddGuardedPage(CWizPage& page);
    [[nodiscard]] bool ConfirmCancel(CWizPage& page);
    void PostNcDestroy() override;

    /// The key files that this run has made and whose keys nobody has, neither the bank nor a contact.
    /// Left behind, they would be of no use, and would stand in the way of RDH-1 files of their names.
    [[nodiscard]] std::vector<std::string> UnfinishedKeyFiles() const;
    /// Deletes them. After that, no file is the run's to take away: what is left is somebody's.
    void DiscardUnfinishedKeyFiles();
    /// Takes away what a failed creation of the contact may have left under the run's bank and user.
    void RemoveHalfContact(const qor::Banking& banking);
    /// A run that ends before the keys of the medium's old bank or user are reset leaves the medium naming
    /// those again.
    void PutBackMediumNames();

    WizardState state_;
    std::unique_ptr<Pages> pages_;
};
