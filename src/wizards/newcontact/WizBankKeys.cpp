#include "wizards/newcontact/WizBankKeys.h"

#include "framework/FileDialog.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "online/KeyHash.h"
#include "res/ids/NewContactKeys.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/newcontact/BankKeyChange.h"
#include "wizards/newcontact/KeyExchange.h"

#include <span>

namespace {

/// A reset that the medium refuses is let be: what the medium keeps still shows in the key's status.
void ResetBankKeys(const qor::Security& medium, std::span<const KeyId> ids)
{
    if (const auto keys = medium.As<qor::SecurityKeys>()) {
        for (const KeyId id : ids)
            IgnoreComErrors([&] { keys.ResetBankKey(id); });
    }
}

/// A bank may issue its cards with the hash of its key on them, which spares the user the comparison.
bool MediumVouchesForBankKey(const qor::Security& medium)
{
    const std::string expected = medium.TryGetProperty(prop::kBankHash);
    return !expected.empty() && expected == GetCurrentBankKeyHash(medium);
}

/// kStay when there is no key to encrypt with.
PageId PageAfterBankKeys(const qor::Security& medium)
{
    const KeyStatus signature = medium.GetKeyStatus(KeyId::BankSignature, KeyStatus::Absent);
    const KeyStatus ciphering = medium.GetKeyStatus(KeyId::BankCiphering, KeyStatus::Absent);
    if (ciphering == KeyStatus::Absent)
        return kStay;
    if (MediumVouchesForBankKey(medium))
        return IDD_WIZ_USER_KEYS;

    const bool confirmed =
        ciphering == KeyStatus::Active && (signature == KeyStatus::Active || signature == KeyStatus::Absent);
    return confirmed ? IDD_WIZ_USER_KEYS : IDD_WIZ_VERIFY_HASH;
}

} // namespace

const MessageMap& CWizBankKeys::GetMessageMap() const
{
    using Self = CWizBankKeys;
    static const MessageMap map{
        on::Click(IDC_BANK_KEYS_ONLINE, &Self::OnBnClickedOnline),
        on::Click(IDC_BANK_KEYS_IMPORT, &Self::OnBnClickedImport),
        on::Click(IDC_BANK_KEYS_KEEP, &Self::OnBnClickedKeep),
        on::Click(IDC_BANK_KEYS_BROWSE, &Self::OnBnClickedBrowse),
        on::Change(IDC_BANK_KEYS_PATH, &Self::OnEnChangeKeyFile),
    };
    return map;
}

CWizBankKeys::CWizBankKeys(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_BANK_KEYS, topic::kWizBankKeys)
{}

bool CWizBankKeys::OnSetActive()
{
    if (!initialised_ && !CancelWizardOnError([&] { return InitFromMedium(); }))
        return false;
    UpdateButtons();
    return true;
}

bool CWizBankKeys::InitFromMedium()
{
    const qor::SecurityProcedure procedure = Medium().GetProcedure();
    if (procedure.code == kProcedureDdv)
        return false;

    // RDH-3 and RDH-5 need the keys on the contact, so those on the medium are no help.
    const KeyStatus present =
        procedure.IsRdh3Or5() ? KeyStatus::Absent : Medium().GetKeyStatus(KeyId::BankCiphering);
    EnableDlgItems({IDC_BANK_KEYS_KEEP, IDC_BANK_KEYS_KEEP_HINT}, present != KeyStatus::Absent);
    Choose(present == KeyStatus::Active ? IDC_BANK_KEYS_KEEP : IDC_BANK_KEYS_ONLINE);
    initialised_ = true;
    return true;
}

void CWizBankKeys::Choose(UINT radio)
{
    CheckRadioButton(IDC_BANK_KEYS_ONLINE, IDC_BANK_KEYS_KEEP, radio);
    OnChoiceChanged();
}

void CWizBankKeys::OnBnClickedOnline()
{
    OnChoiceChanged();
}

void CWizBankKeys::OnBnClickedImport()
{
    OnChoiceChanged();
}

void CWizBankKeys::OnBnClickedKeep()
{
    OnChoiceChanged();
}

void CWizBankKeys::OnChoiceChanged()
{
    UpdateButtons();
    EnableImportControls();
}

void CWizBankKeys::EnableImportControls()
{
    EnableDlgItems({IDC_BANK_KEYS_PATH, IDC_BANK_KEYS_BROWSE}, IsDlgButtonChecked(IDC_BANK_KEYS_IMPORT));
}

void CWizBankKeys::OnBnClickedBrowse()
{
    const CFileDialog dialog{.filter = "HBCI öffentliche Bankschlüssel (*.pkd)|*.pkd||",
                             .fileName = "*.pkd",
                             .flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY};
    if (const std::optional<std::string> path = dialog.AskToOpen()) {
        SetDlgItemText(IDC_BANK_KEYS_PATH, *path);
        Choose(IDC_BANK_KEYS_IMPORT);
    }
}

void CWizBankKeys::OnEnChangeKeyFile()
{
    UpdateButtons();
}

void CWizBankKeys::UpdateButtons()
{
    OfferBackAndNextIf(!IsDlgButtonChecked(IDC_BANK_KEYS_IMPORT) ||
                       !Trim(GetDlgItemText(IDC_BANK_KEYS_PATH)).empty());
}

PageId CWizBankKeys::OnWizardNext()
{
    const CWaitCursor wait;
    return StayOnError([&] {
        const PageId next = ObtainKeys() ? PageAfterBankKeys(Medium()) : kStay;
        return next == kStay ? kStay : AdvanceTo(next);
    });
}

bool CWizBankKeys::ObtainKeys()
{
    if (IsDlgButtonChecked(IDC_BANK_KEYS_ONLINE))
        return FetchKeys();
    if (IsDlgButtonChecked(IDC_BANK_KEYS_IMPORT)) {
        const std::string path = GetDlgItemText(IDC_BANK_KEYS_PATH);
        return !path.empty() && ImportKeyFile(path);
    }
    return true;
}

bool CWizBankKeys::FetchKeys()
{
    constexpr KeyId kBankKeys[] = {KeyId::BankSignature, KeyId::BankCiphering};
    ResetBankKeys(Medium(), kBankKeys);
    // A fetch that failed or was refused may have left a part of the bank's keys on the medium, which would
    // pass for the bank's on a later run. The medium had none before it.
    bool fetched = false;
    try {
        fetched = FetchKeysOnline();
    } catch (const _com_error&) {
        ResetBankKeys(Medium(), kBankKeys);
        throw;
    }
    if (!fetched)
        ResetBankKeys(Medium(), kBankKeys);
    return fetched;
}

bool CWizBankKeys::FetchKeysOnline()
{
    KeyExchange exchange(DialogKind::FetchBankKeys, state_, Sheet().Handle());
    bool fetched = RequestKeys(exchange);

    // A card for RDH-5 can do RDH-3 too, which a bank without keys for the one may offer instead.
    const qor::SecurityProcedure procedure = Medium().GetProcedure();
    if (procedure.code == kProcedureRdh && procedure.version == "5" &&
        state_.BankKeys[prop::kBankCipheringKey].empty()) {
        Medium().PutProperty(prop::kSecurityProcedureVersion, "3");
        fetched = RequestKeys(exchange);
    }

    exchange.Online().WaitForClose();
    return fetched && !HasWizardEnded();
}

bool CWizBankKeys::RequestKeys(KeyExchange& exchange)
{
    const bool accepted = exchange.Run();
    const qor::Dialog& dialog = exchange.Online().GetDialog();
    if (const std::string bankUserId = dialog.GetBankUserID(); !bankUserId.empty())
        StoreBankUserId(bankUserId);
    if (accepted) {
        const qor::Customer parameters = dialog.GetParameters();
        for (const std::string_view name : kBankKeyProperties)
            state_.BankKeys[name] = parameters.GetProperty(name);
    }
    exchange.Online().CloseDialog();
    return accepted;
}

bool CWizBankKeys::ImportKeyFile(const std::string& path)
{
    std::optional<std::vector<BankKey>> keys;
    UINT icon = MB_ICONERROR;
    try {
        keys = ReadBankKeyFile(path);
    } catch (const _com_error& error) {
        if (error.Error() != STG_E_FILENOTFOUND)
            throw;
        icon = MB_ICONEXCLAMATION;
    }
    if (!keys) {
        AfxMessageBox(IDS_BANK_KEY_FILE_UNREADABLE, icon);
        return false;
    }

    // Keys that were fetched before, and perhaps distrusted, must not end up on the contact.
    state_.BankKeys.clear();
    StoreBankKeys(*keys);
    return true;
}

void CWizBankKeys::StoreBankKeys(const std::vector<BankKey>& keys)
{
    // A key left over from a file that the medium refused in part would pass for the bank's, and its hash
    // is one that the user has never compared. So the keys of a file go on together or not at all, and
    // none is active before the medium has taken everything else.
    BankKeyChange change(Medium(), keys);
    try {
        for (const BankKey& key : keys)
            change.StoreBankKeySegment(key);
        // The key read last names the bank's user, as it would if each key named it in turn.
        change.PutBankUserId(keys.back().bankUserId);
        for (const BankKey& key : keys)
            change.ActivateKey(key.id);
    } catch (const _com_error&) {
        // Keys that are no longer there cannot be kept.
        if (!change.Undo())
            EnableDlgItems({IDC_BANK_KEYS_KEEP, IDC_BANK_KEYS_KEEP_HINT}, false);
        throw;
    }
    state_.BankUserID = keys.back().bankUserId;
}

void CWizBankKeys::StoreBankUserId(const std::string& bankUserId)
{
    Medium().PutProperty(prop::kBankUserID, bankUserId);
    state_.BankUserID = bankUserId;
}
