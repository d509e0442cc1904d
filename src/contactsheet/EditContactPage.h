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

    const qor::Contact contact_;

private:
    void OnHelpTopic() final;

    std::string_view helpTopic_;
};
