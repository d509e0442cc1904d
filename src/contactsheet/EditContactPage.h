#pragma once

#include "components/Contact.h"
#include "customization/HelpTopics.h"
#include "framework/PropertySheet.h"

/// A page of the contact sheet: it has the contact and a help topic.
class CEditContactPage : public CPropertyPage {
protected:
    CEditContactPage(PageId templateId, std::string_view helpTopic, qor::Contact contact);

    /// The sheet's OK button.
    void EnableOk(bool enable) { Sheet().EnableDlgItem(IDOK, enable); }

    /// The sheet's OK, once this page has been shown: what the user has changed on it.
    virtual void WriteChanges() {}

    const qor::Contact contact_;

private:
    /// A failed write ends this page's writing and is shown here, so that the pages after it still write
    /// theirs, and the user learns of each write that was not made.
    void OnOK() final;
    void OnHelpTopic() final;

    std::string_view helpTopic_;
};
