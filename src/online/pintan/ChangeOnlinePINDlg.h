/*
 * Declares the modal dialog for a new online PIN, whose results are read after it has closed with
 * IDOK.
 */
#pragma once

#include "components/Contact.h"
#include "framework/Dialog.h"

/// "Online-PIN ändern"
class CChangeOnlinePINDlg : public CDialog {
public:
    CChangeOnlinePINDlg(qor::Customer contact, HWND parent);

    // Before the dialog runs. They hold for the old PIN as well.
    void SetMinPinLength(int length) noexcept { minLength_ = length; }
    void SetMaxPinLength(int length) noexcept { maxLength_ = length; }

    // OnOK fills both even when it then refuses the entries, so they count only after IDOK.
    [[nodiscard]] const std::string& GetOldPin() const noexcept { return oldPin_; }
    [[nodiscard]] const std::string& GetNewPin() const noexcept { return newPin_; }

private:
    // No length is at most -1, so as a maximum this has to be tested for before comparing.
    static constexpr int kNoBound = -1;

    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnHelpTopic() override;

    void UpdateOkButton();

    qor::Customer contact_;
    int minLength_ = kNoBound;
    int maxLength_ = kNoBound;
    std::string oldPin_;
    std::string newPin_;
};
