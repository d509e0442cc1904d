#pragma once

#include "wizards/newcontact/NewWizardPage.h"

class KeyExchange;
struct BankKey;

/// "Neuer Homebanking Kontakt: Bankschlüssel"
class CWizBankKeys : public CNewWizardPage {
public:
    explicit CWizBankKeys(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    /// False for a medium that needs no keys of the bank's.
    [[nodiscard]] bool InitFromMedium();
    void Choose(UINT radio);
    void OnBnClickedOnline();
    void OnBnClickedImport();
    void OnBnClickedKeep();
    /// The three choices are handled alike.
    void OnChoiceChanged();
    void EnableImportControls();
    void OnBnClickedBrowse();
    void OnEnChangeKeyFile();
    void UpdateButtons();

    // Each is false when the keys could not be had, and the user has been told why.
    [[nodiscard]] bool ObtainKeys();
    [[nodiscard]] bool FetchKeys();
    /// Both keys, in one dialog with the bank, trying RDH-3 where an RDH-5 card finds no key for RDH-5.
    [[nodiscard]] bool FetchKeysOnline();
    [[nodiscard]] bool RequestKeys(KeyExchange& exchange);
    [[nodiscard]] bool ImportKeyFile(const std::string& path);

    /// All of them, or none.
    void StoreBankKeys(const std::vector<BankKey>& keys);
    void StoreBankUserId(const std::string& bankUserId);

    bool initialised_ = false;
};
