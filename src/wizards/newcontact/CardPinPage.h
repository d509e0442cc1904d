#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// What the three pages that unlock a chip card have in common.
class CCardPinPage : public CNewWizardPage {
protected:
    CCardPinPage(CNewWizard& wizard, PageId templateId, HelpButton help);

    [[nodiscard]] const PinRules& Rules() const noexcept { return state_.CardPinRules; }

    /// Empties an edit, and has it take only what the card takes.
    void InitPinEdit(UINT id);

    /// Whether the card refuses a character of the PIN. Pasting gets past a digits-only edit.
    [[nodiscard]] bool BreaksDigitsRule(std::string_view pin) const;

    /// Opens the medium and moves on. A failure is thrown.
    [[nodiscard]] PageId OpenCard(const std::string& pin);

    [[nodiscard]] static bool WantsTransportPinChanged();
};
