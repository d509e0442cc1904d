#pragma once

#include "framework/Dialog.h"
#include "online/pintan/PinLengthLimits.h"

/// "Online-PIN ändern"
class CChangeOnlinePINDlg : public CDialog {
public:
    CChangeOnlinePINDlg(qor::Customer contact, PinLengthLimits limits, HWND parent);

    [[nodiscard]] const std::string& GetOldPin() const noexcept { return oldPin_; }
    [[nodiscard]] const std::string& GetNewPin() const noexcept { return newPin_; }

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnHelp() override;

    void UpdateOkButton();

    qor::Customer contact_;
    PinLengthLimits limits_;
    std::string oldPin_;
    std::string newPin_;
};
