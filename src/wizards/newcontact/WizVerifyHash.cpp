/*
 * Shows the hash of one of the bank's public keys for the user to compare, and activates keys on
 * the medium when the user goes on. Each time the page becomes active it chooses the key anew and
 * remembers it, and Next activates the remembered key. Next therefore relies on the page having
 * been shown successfully before.
 */
#include "wizards/newcontact/WizVerifyHash.h"

#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "online/KeyHash.h"
#include "res/ids/NewContactKeys.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"

namespace {

std::string InTwoLines(ByteView hash)
{
    // An odd count puts the extra byte on the second line: 21 bytes are split into 10 and 11.
    const size_t half = hash.size() / 2;
    return HexBytes(hash.first(half)) + "\r\n" + HexBytes(hash.subspan(half));
}

} // namespace

CWizVerifyHash::CWizVerifyHash(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_VERIFY_HASH, topic::kWizVerifyHash)
{}

void CWizVerifyHash::OnInitDialog()
{
    CNewWizardPage::OnInitDialog();
    SetDlgItemFont(IDC_VERIFY_HASH, ANSI_FIXED_FONT);
}

bool CWizVerifyHash::OnSetActive()
{
    // Every time: the user may have gone back and fetched other keys.
    if (!CancelWizardOnError([&] { return ShowKeyHash(); }))
        return false;
    SetWizardButtons(WizardButtons::BackAndNext);
    return true;
}

bool CWizVerifyHash::ShowKeyHash()
{
    const KeyStatus signature = Medium().GetKeyStatus(KeyId::BankSignature);
    const std::optional<KeyId> key = BankKeyInLetter(signature, Medium().GetKeyStatus(KeyId::BankCiphering));
    if (!key) {
        AfxMessageBox(IDS_BANK_KEYS_FAULTY, MB_ICONERROR);
        EndDialog(IDCANCEL);
        return false;
    }

    // Kept for OnWizardNext, so that the key activated is the one whose hash was on view.
    shownKey_ = *key;
    const std::string modulus = Medium().GetKeyAttribute(shownKey_, KeyItem::Modulus);
    SetDlgItemText(IDC_VERIFY_HASH, InTwoLines(PublicKeyHash(modulus)));
    return true;
}

PageId CWizVerifyHash::OnWizardNext()
{
    const CWaitCursor wait;
    return CancelWizardOnError([&] {
        Medium().ActivateKey(shownKey_);
        // A bank that signs has signed its ciphering key, so one comparison confirms both.
        if (shownKey_ == KeyId::BankSignature)
            Medium().ActivateKey(KeyId::BankCiphering);
        return AdvanceTo(IDD_WIZ_USER_KEYS);
    });
}
