/*
 * Lets the user make the INI letter before the contact is saved, and declines activation when none
 * is awaited.
 */
#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Ini-Brief"
class CWizINILetter : public CNewWizardPage {
public:
    explicit CWizINILetter(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void OnBnClickedIniLetter();
};
