#pragma once

#include "contactsheet/EditContactPage.h"

/// "Kontakt": the contact's name, its protocol version, the user's identity and the key file.
class CEditContactContact : public CEditContactPage {
public:
    explicit CEditContactContact(const qor::Contact& contact);

private:
    struct Values {
        std::string name;
        HbciVersionCode version = 0;
        std::string bankCode;
        std::string userId;
        std::string customerId;
        /// The key file's path; for the other media, what they are called.
        std::string medium;
    };

    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    bool OnKillActive() override;
    void WriteChanges() override;

    void OnChooseVersion();
    void OnBrowse();
    void UpdateOkButton();

    void ShowBanksLabel(UINT label, std::string_view property);
    void ShowVersion(HbciVersionCode version);
    [[nodiscard]] Values Entered() const;
    /// False, after the message, when the contact cannot have that name.
    [[nodiscard]] bool Rename(const std::string& name) const;
    void DiscardParametersOfOldVersion() const;
    void UpdateMedium(const Values& entered) const;

    MediaType mediaType_ = MediaType::KeyFile;
    Values loaded_;
    HbciVersionCode version_ = 0;
};
