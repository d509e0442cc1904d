#pragma once

#include "contactsheet/EditContactPage.h"

/// "Aktionen", for a key file or a chip card: what can be done with the user's own keys.
class CEditContactActionsHBCI : public CEditContactPage {
public:
    explicit CEditContactActionsHBCI(const qor::Contact& contact);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;

    void OnBnClickedIniLetter();
    void OnBnClickedChangeKeys();
    void OnBnClickedUpgradeKeys();
    void OnBnClickedSendKeys();

    /// Null when the contact has none.
    [[nodiscard]] qor::Security GetSecurityMedium() const;
};
