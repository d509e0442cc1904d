#pragma once

#include "components/Contact.h"
#include "framework/Dialog.h"

/// "Ändern der PIN (Passwort)": changes the PIN of a chip card or key file. It ends with IDCANCEL when the
/// user keeps the old PIN, and with IDOK once the change has been tried, whether or not the medium took the
/// new PIN: only the message of success tells the user that it did.
class CChangePIN : public CDialog {
public:
    explicit CChangePIN(qor::Customer contact, HWND parent = nullptr);
    /// For a medium that belongs to no contact yet.
    explicit CChangePIN(qor::Security medium, HWND parent = nullptr);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnHelpTopic() override;

    void ChangePin(const std::string& oldPin, const std::string& newPin);
    [[nodiscard]] bool IsChipCard() const;

    // Exactly one of the two is set.
    qor::Customer contact_;
    qor::Security medium_;
};
