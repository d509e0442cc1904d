#pragma once

#include "components/HbciVersion.h"
#include "framework/Dialog.h"

/// "HBCI Version": chooses the protocol version of an existing contact.
class CHBCIVersion : public CDialog {
public:
    CHBCIVersion();

    /// The user's choice, or nothing after Cancel. For an unknown version the oldest is proposed.
    [[nodiscard]] std::optional<HbciVersionCode> SelectVersion(HbciVersionCode current);

private:
    void OnInitDialog() override;
    void OnOK() override;

    HbciVersionCode version_ = 0;
};
