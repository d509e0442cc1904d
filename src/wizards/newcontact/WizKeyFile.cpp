/*
 * Lets the user pick or create a key file and opens it as the wizard's medium. A change of path
 * runs OnPathChanged, which updates multiUser_ and fileMissing_; the buttons and the Next step
 * rely on both. Next checks the PIN, the file and its location, turns away a key file that a
 * contact already uses, and then creates and opens the medium. A newly created file goes through
 * the same checks, because its data is put into the fields and Next is pressed.
 */
#include "wizards/newcontact/WizKeyFile.h"

#include "framework/Files.h"
#include "framework/Resources.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "online/NewPinChecks.h"
#include "res/ids/NewContactMedia.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/MediumOwner.h"
#include "wizards/keyfile/DlgCreateKeyfile.h"
#include "wizards/keyfile/KeyFileDialog.h"
#include "wizards/keyfile/KeyFilePaths.h"

const MessageMap& CWizKeyFile::GetMessageMap() const
{
    using Self = CWizKeyFile;
    static const MessageMap map{
        on::Change(IDC_KEY_FILE_PATH, &Self::OnPathChanged),
        on::Change(IDC_KEY_FILE_USER, &Self::UpdateWizardButtons),
        on::Click(IDC_KEY_FILE_BROWSE, &Self::OnBrowse),
        on::Click(IDC_KEY_FILE_NEW, &Self::OnNewKeyFile),
    };
    return map;
}

CWizKeyFile::CWizKeyFile(CNewWizard& wizard) : CNewWizardPage(wizard, IDD_WIZ_KEY_FILE, topic::kWizKeyFile) {}

bool CWizKeyFile::OnSetActive()
{
    ProposeKeyFile();
    UpdateWizardButtons();
    return true;
}

void CWizKeyFile::ProposeKeyFile()
{
    // Setting the text raises the field's change notification, so OnPathChanged has set both flags
    // before OnSetActive goes on to the buttons.
    SetDlgItemText(IDC_KEY_FILE_PATH, ProposedKeyFile(kDiskette));
}

void CWizKeyFile::OnPathChanged()
{
    const std::string path = ChosenPath();
    multiUser_ = IsMultiUserKeyFile(path);
    EnableDlgItems({IDC_KEY_FILE_USER_HINT, IDC_KEY_FILE_USER_LABEL, IDC_KEY_FILE_USER}, multiUser_);
    if (multiUser_)
        SetDlgItemText(IDC_KEY_FILE_USER, GetKeyFileUserName(path).value_or(""));

    UpdatePinControls();
    UpdateWizardButtons();
}

void CWizKeyFile::UpdatePinControls()
{
    fileMissing_ = !FileExists(ChosenPath());
    EnableDlgItems({IDC_KEY_FILE_PIN_HINT, IDC_KEY_FILE_PIN_LABEL, IDC_KEY_FILE_PIN}, !fileMissing_);
}

void CWizKeyFile::UpdateWizardButtons()
{
    // A multi-user file needs a user name here, any other an existing file. Whether a multi-user
    // file exists is left to OnWizardNext.
    OfferBackAndNextIf(!Trim(ChosenPath()).empty() &&
                       (multiUser_ ? !GetDlgItemText(IDC_KEY_FILE_USER).empty() : !fileMissing_));
}

void CWizKeyFile::OnBrowse()
{
    if (const auto path = AskForKeyFile("KEYS.RDH", OFN_NOREADONLYRETURN, FolderToBrowse(ChosenPath())))
        SetDlgItemText(IDC_KEY_FILE_PATH, *path);
}

void CWizKeyFile::OnNewKeyFile()
{
    CDlgCreateKeyfile dialog(Handle());
    if (dialog.DoModal() != IDOK)
        return;

    const NewKeyFile& file = dialog.File();
    // Registered before Next is pressed, since OpenKeyFile looks the file up by its path to find
    // the chosen key length and version.
    state_.KeyFiles.Add(file);
    state_.BankCode = file.bankCode;
    state_.BankName = file.bankName;
    SetDlgItemText(IDC_KEY_FILE_PIN, file.password);
    SetDlgItemText(IDC_KEY_FILE_PATH, file.path);
    Sheet().PressNext();
}

PageId CWizKeyFile::OnWizardNext()
{
    if (fileMissing_) {
        ClearDlgItems({IDC_KEY_FILE_PIN});
        return Refuse(IDS_KEY_FILE_MISSING);
    }
    const std::string pin = GetDlgItemText(IDC_KEY_FILE_PIN);
    if (!ConfirmIfEmptyPin(pin, MB_ICONQUESTION))
        return kStay;
    if (ChosenPath().empty())
        return Refuse(IDS_NO_MEDIUM_CHOSEN);
    if (!FileExists(ChosenPath()))
        return kStay;
    // The location includes the user name, so a short enough path can become too long with it.
    // MAX_PATH is 260 with the terminating null, which leaves 259 characters.
    if (ChosenLocation().size() >= MAX_PATH) {
        ShowSystemError(ERROR_FILENAME_EXCED_RANGE);
        return kStay;
    }
    // The search for an owning contact comes first, so a refused file does not replace the medium
    // in the shared state.
    return StayOnError([&] { return RefuseContactsKeyFile() ? kStay : OpenKeyFile(pin); });
}

bool CWizKeyFile::RefuseContactsKeyFile() const
{
    const std::optional<std::string> contact =
        FindContactOfKeyFile(ChosenLocation(), KeyFileUsers::OfLocation);
    if (!contact)
        return false;
    AfxMessageBox(multiUser_ ? Format(LoadText(IDS_KEY_FILE_USER_OF_CONTACT).c_str(),
                                      GetDlgItemText(IDC_KEY_FILE_USER).c_str(), contact->c_str())
                             : Format(LoadText(IDS_KEY_FILE_OF_CONTACT).c_str(), contact->c_str()),
                  MB_ICONEXCLAMATION);
    return true;
}

PageId CWizKeyFile::OpenKeyFile(const std::string& pin)
{
    const CWaitCursor wait;
    state_.SecurityMediaID = ChosenLocation();
    if (!CreateMedium(progid::kSecurityKeyFile, MediaType::KeyFile))
        return kStay;

    return StayOnError([&] {
        // What the user chose for a file that this run has made. No other file is told of it.
        if (const MadeKeyFiles::File* made = state_.KeyFiles.Find(ChosenPath())) {
            Medium().PutProperty(prop::kDesiredKeyLen, made->keyLength);
            Medium().PutProperty(prop::kSecurityProcedureVersion, made->version);
        }
        Medium().Open(state_.SecurityMediaID, pin);
        state_.Pin = pin;
        return AdvanceTo(IDD_WIZ_SEL_CONTACT);
    });
}

std::string CWizKeyFile::ChosenPath() const
{
    return GetDlgItemText(IDC_KEY_FILE_PATH);
}

std::string CWizKeyFile::ChosenLocation() const
{
    const std::string user = GetDlgItemText(IDC_KEY_FILE_USER);
    // A name left in the disabled field is ignored when the file is not a multi-user one, and
    // without a name the bare path stands.
    return multiUser_ && !user.empty() ? AppendUserNameToPath(ChosenPath(), user) : ChosenPath();
}
