#pragma once

#include "framework/ComboBox.h"
#include "framework/Dialog.h"
#include "wizards/keyfile/KeyFileFormat.h"

/// An empty key file, and what the user wants of it.
struct NewKeyFile {
    std::string path;
    std::string password;
    std::string bankCode;
    std::string bankName; ///< empty when the directory does not know the bank
    std::string keyLength;
    std::string version;
    /// It took the place of a file that was there before, which the user agreed to give up.
    bool replacedFile = false;
};

/// "Erzeugen einer neuen Schlüsseldatei". It ends with IDOK when it has made the file.
class CDlgCreateKeyfile : public CDialog {
public:
    explicit CDlgCreateKeyfile(HWND parent);

    /// After IDOK.
    [[nodiscard]] const NewKeyFile& File() const noexcept { return file_; }

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;

    void OnEnChangeBankCode();
    void OnCbnSelchangeFormat();
    void OnBnClickedBrowse();
    void OnBnClickedOk();

    [[nodiscard]] bool IsRdh2Chosen() const;
    [[nodiscard]] const KeyFileFormat& ChosenFormat() const;
    [[nodiscard]] bool AcceptPassword();
    /// Tells the user when the file that is there is a contact's: written anew, it would lose his keys.
    [[nodiscard]] bool RefuseContactsKeyFile() const;
    [[nodiscard]] DWORD WriteEmptyFile() const;

    CComboBox formats_;
    CComboBox keyLengths_;
    bool rdh2Offered_ = false;
    /// The file that the user has agreed, in the save dialog, to replace.
    std::string replaceable_;
    NewKeyFile file_;
};
