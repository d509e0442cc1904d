#include "wizards/keyfile/DlgCreateKeyfile.h"

#include "components/api/Properties.h"
#include "framework/FileDialog.h"
#include "framework/Resources.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "online/NewPinChecks.h"
#include "res/ids/NewContactMedia.h"
#include "support/ErrorBox.h"
#include "wizards/BankCode.h"
#include "wizards/MediumOwner.h"
#include "wizards/keyfile/KeyFilePaths.h"

const MessageMap& CDlgCreateKeyfile::GetMessageMap() const
{
    using Self = CDlgCreateKeyfile;
    static const MessageMap map{
        on::Change(IDC_CREATE_KEY_BANK_CODE, &Self::OnEnChangeBankCode),
        on::Select(IDC_CREATE_KEY_FORMAT, &Self::OnCbnSelchangeFormat),
        on::Click(IDC_CREATE_KEY_BROWSE, &Self::OnBnClickedBrowse),
        on::Click(IDOK, &Self::OnBnClickedOk),
    };
    return map;
}

CDlgCreateKeyfile::CDlgCreateKeyfile(HWND parent) : CDialog(IDD_CREATE_KEY_FILE, parent) {}

void CDlgCreateKeyfile::OnInitDialog()
{
    formats_.SubclassDlgItem(IDC_CREATE_KEY_FORMAT, *this);
    keyLengths_.SubclassDlgItem(IDC_CREATE_KEY_LENGTH, *this);
    SetDlgItemFont(IDC_CREATE_KEY_PASSWORD, DEFAULT_GUI_FONT);
    SetDlgItemFont(IDC_CREATE_KEY_REPETITION, DEFAULT_GUI_FONT);
    LimitDlgItemText(IDC_CREATE_KEY_BANK_CODE, kBankCodeLength);
    OnEnChangeBankCode();
}

void CDlgCreateKeyfile::OnEnChangeBankCode()
{
    file_.bankCode = GetDlgItemText(IDC_CREATE_KEY_BANK_CODE);
    const std::optional<qor::BankRecord> bank =
        IsBankCodeValid(file_.bankCode) ? qor::BankRecord::Find(file_.bankCode) : std::nullopt;
    file_.bankName = bank ? bank->GetValue(directory::kName) : "";
    rdh2Offered_ = bank && BankTakesRdh2(file_.bankCode, *bank);

    SetDlgItemText(IDC_CREATE_KEY_BANK_NAME, file_.bankName);
    std::vector<std::string> offered{Rdh1Format().name};
    if (rdh2Offered_)
        offered.push_back(Rdh2Format().name);
    formats_.Fill(offered, offered.back());
    OnCbnSelchangeFormat();
}

void CDlgCreateKeyfile::OnCbnSelchangeFormat()
{
    const KeyFileFormat& format = ChosenFormat();
    keyLengths_.Fill(format.keyLengths, format.keyLengths.front());
    SetDlgItemText(IDC_CREATE_KEY_PASSWORD_HINT, LoadText(format.passwordHint));
}

void CDlgCreateKeyfile::OnBnClickedBrowse()
{
    const std::string rdh1Filter = "HBCI Sicherheitsdatei (*.rdh)|*.rdh|";
    const std::string rdh2Filter = rdh2Offered_ ? "KEY Sicherheitsdatei(*.key)|*.key|" : "";
    const std::string extension = rdh2Offered_ ? "KEY" : "RDH";
    const CFileDialog dialog{.filter = rdh1Filter + rdh2Filter + '|',
                             .title = LoadText(IDS_SAVE_KEY_FILE),
                             .fileName = "KEYS." + extension,
                             .defaultExtension = extension,
                             .initialFolder = FolderToBrowse(GetDlgItemText(IDC_CREATE_KEY_PATH)),
                             .flags = OFN_HIDEREADONLY | OFN_NOREADONLYRETURN | OFN_OVERWRITEPROMPT};

    if (const std::optional<std::string> path = dialog.AskToSave()) {
        // The dialog has asked only if there was something to lose.
        replaceable_ = FileExists(*path) ? *path : "";
        SetDlgItemText(IDC_CREATE_KEY_PATH, *path);
    }
}

void CDlgCreateKeyfile::OnBnClickedOk()
{
    file_.path = GetDlgItemText(IDC_CREATE_KEY_PATH);
    file_.password = GetDlgItemText(IDC_CREATE_KEY_PASSWORD);
    file_.keyLength = keyLengths_.GetWindowText();
    file_.version = ChosenFormat().version;
    if (!AcceptPassword())
        return;

    file_.replacedFile = FileExists(file_.path);
    if (file_.replacedFile && RefuseContactsKeyFile())
        return;
    if (const DWORD error = WriteEmptyFile())
        ShowSystemError(error);
    else
        CDialog::OnOK();
}

bool CDlgCreateKeyfile::RefuseContactsKeyFile() const
{
    std::optional<std::string> contact;
    // Without the contacts nobody can tell whose file it is, and it is not written over.
    if (!ReportComErrors([&] { contact = FindContactOfKeyFile(file_.path, KeyFileUsers::All); }))
        return true;
    if (contact) {
        AfxMessageBox(
            Format(LoadText(IDS_KEY_FILE_OF_CONTACT_REPLACED).c_str(), file_.path.c_str(), contact->c_str()),
            MB_ICONEXCLAMATION);
    }
    return contact.has_value();
}

bool CDlgCreateKeyfile::IsRdh2Chosen() const
{
    return formats_.GetWindowText() == Rdh2Format().name;
}

const KeyFileFormat& CDlgCreateKeyfile::ChosenFormat() const
{
    return IsRdh2Chosen() ? Rdh2Format() : Rdh1Format();
}

bool CDlgCreateKeyfile::AcceptPassword()
{
    if (!AcceptRepetition(file_.password, GetDlgItemText(IDC_CREATE_KEY_REPETITION))) {
        ClearDlgItems({IDC_CREATE_KEY_PASSWORD, IDC_CREATE_KEY_REPETITION});
        return false;
    }
    if (!IsRdh2Chosen())
        return ConfirmIfEmptyPin(file_.password, MB_ICONQUESTION);

    const std::optional<std::string> fault = FaultOfRdh2Password(file_.password);
    if (fault)
        AfxMessageBox(*fault, MB_ICONEXCLAMATION);
    return !fault;
}

DWORD CDlgCreateKeyfile::WriteEmptyFile() const
{
    if (file_.path.size() >= MAX_PATH)
        return ERROR_FILENAME_EXCED_RANGE;

    const CWaitCursor wait;
    if (!IsRdh2Chosen())
        return WriteEmptyRdh1File(file_.path);
    // The file that is there may hold the only copy of somebody's private keys.
    return WriteEmptyRdh2File(file_.path,
                              IsSamePath(file_.path, replaceable_) ? IfExists::Replace : IfExists::Fail);
}
