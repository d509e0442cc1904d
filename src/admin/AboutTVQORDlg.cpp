/*
 * Fills the property page that shows the maker, the installed modules and the switch for the
 * banking log. Modules given by class ID are first resolved to a file through the registry and
 * then take the same path as those given by file name: find the file, compare its signer if asked
 * to, add a row. The reference certificate must be loaded before the first row that is checked.
 * The log switch is read from the banking component when the page opens and written back at each
 * click.
 */
#include "admin/AboutTVQORDlg.h"

#include "admin/HBCIAdminDlg.h"
#include "admin/ModuleFiles.h"
#include "components/Banking.h"
#include "customization/Customization.h"
#include "customization/Help.h"
#include "customization/Pictures.h"
#include "framework/Files.h"
#include "framework/Guid.h"
#include "framework/Registry.h"
#include "framework/Resources.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "res/ids/About.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

namespace {

constexpr const char* kMakersAddress = "https://www.tallisvane.example/";

/// Where the banking component writes its log.
std::string LogFilePath()
{
    return JoinPath(PersonalFolder(), "HBCILOG.TXT");
}

const char* SignatureText(SignatureResult result)
{
    switch (result) {
    case SignatureResult::Trusted:
        return "OK";
    case SignatureResult::NotTrusted:
        return "Error";
    // A result that is neither of the two leaves the cell blank, which looks the same as a module
    // listed with Skip.
    default:
        return "";
    }
}

} // namespace

const MessageMap& CAboutTVQORDlg::GetMessageMap() const
{
    using Self = CAboutTVQORDlg;
    static const MessageMap map{
        on::Click(IDC_ABOUT_TRACE, &Self::OnTraceSwitch),
        on::Click(IDC_ABOUT_SHOW_LOG, &Self::OnShowLogFile),
        on::Click(IDC_ABOUT_SWITCH_ADMIN, &Self::OnSwitchAdministrator),
    };
    return map;
}

CAboutTVQORDlg::CAboutTVQORDlg() : CPropertyPage(IDD_ABOUT, HelpButton::Enabled) {}

void CAboutTVQORDlg::OnInitDialog()
{
    const CWaitCursor wait;
    ShowMaker();
    FillComponentList();
    // Comes last, so that maker and module list are already filled in when the banking component
    // cannot be created. The box is then left as it was.
    ReportComErrors([&] {
        const qor::Banking banking = qor::CreateBankingObject(progid::kBankingAnyVersion);
        CheckDlgButton(IDC_ABOUT_TRACE, banking.GetSetting(setting::kIsTraceOn) == "1");
    });
}

void CAboutTVQORDlg::OnHelpTopic()
{
    OpenHelpTopic(topic::kAbout);
}

// The box already has its new state when the click arrives. Switching on needs a confirmation,
// while switching off happens either way and the question only decides whether the log file is
// deleted.
void CAboutTVQORDlg::OnTraceSwitch()
{
    bool traces = false;
    if (IsDlgButtonChecked(IDC_ABOUT_TRACE)) {
        traces = Confirm(IDS_CONFIRM_TRACE_ON, MB_OKCANCEL | MB_ICONEXCLAMATION);
        // A refusal takes the tick away again; traces is then false, and "0" is written below.
        CheckDlgButton(IDC_ABOUT_TRACE, traces);
    } else if (Confirm(IDS_CONFIRM_DELETE_LOG, MB_YESNO | MB_ICONEXCLAMATION)) {
        DeleteFileA(LogFilePath().c_str());
    }
    ReportComErrors([&] { qor::CreateBankingObject().PutSetting(setting::kIsTraceOn, traces ? "1" : "0"); });
}

void CAboutTVQORDlg::OnShowLogFile()
{
    // ShellExecuteA returns a status number in the guise of a handle, hence the cast to an integer
    // before comparing.
    HINSTANCE result =
        ShellExecuteA(Handle(), "open", LogFilePath().c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
    if (reinterpret_cast<INT_PTR>(result) == SE_ERR_FNF)
        AfxMessageBox(IDS_LOG_NOT_FOUND, MB_ICONEXCLAMATION);
}

void CAboutTVQORDlg::OnSwitchAdministrator()
{
    // The code equals IDRETRY, which keeps this ending apart from OK and Cancel.
    EndDialog(CHBCIAdminDlg::kSwitchAdministrator);
}

void CAboutTVQORDlg::ShowMaker()
{
    logo_.SubclassDlgItem(IDC_ABOUT_LOGO, *this);
    SetAboutImage(logo_);
    CustomizeText(IDC_ABOUT_COPYRIGHT_1, GetCopyright1());
    CustomizeText(IDC_ABOUT_COPYRIGHT_2, GetCopyright2());

    link_.SubclassDlgItem(IDC_ABOUT_LINK, *this);
    const std::string target = GetCopyrightLink();
    // Target and text of the link are customized separately: without a target of its own the link
    // leads to the maker's address, even if its text is replaced.
    link_.SetLink(target.empty() ? kMakersAddress : target);
    CustomizeText(IDC_ABOUT_LINK, GetCopyrightLinkText());
}

// An empty text means that nothing was customized, and the control keeps what it shows.
void CAboutTVQORDlg::CustomizeText(UINT id, const std::string& text)
{
    if (!text.empty())
        SetDlgItemText(id, text);
}

void CAboutTVQORDlg::FillComponentList()
{
    components_.SubclassDlgItem(IDC_ABOUT_COMPONENTS, *this);
    components_.InsertColumns({
        {LoadText(IDS_COLUMN_MODULE), 80},
        {"Version", 70},
        {LoadText(IDS_COLUMN_DESCRIPTION), 150},
        {"Signatur", 70},
        {LoadText(IDS_COLUMN_FILE), 200},
    });
    components_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // Needed by every row below that is listed with Check, so it has to be loaded ahead of them.
    referenceCertificate_ = LoadReferenceCertificate(ThisModule(), IDR_SIGNER_CERTIFICATE);

    using enum Signature;
    // The running module is listed by its own full path, so the row describes the copy that is
    // loaded.
    ListComponentByFile("TVQORCPL", ModulePath(ThisModule()), Check);
    ListComponentByFile("TVQORCTM", "TVQORCTM.CPL", Check);
    ListComponentByClsid("TVQOR   ", clsid::kBanking, Check);
    ListComponentByClsid("TVQORTCP", clsid::OfModule(1), Check);
    ListComponentByClsid("TVQORRDH", clsid::OfModule(2), Check);
    ListComponentByClsid("TVQORDTA", clsid::OfModule(3), Check);
    ListComponentByClsid("TVQORDT2", clsid::OfModule(4), Check);
    ListComponentByClsid("TVQORCT ", clsid::OfModule(5), Check);
    ListComponentByClsid("TVQORICC", clsid::OfModule(6), Check);
    ListComponentByClsid("TVQORDDV", clsid::OfModule(7), Check);
    ListComponentByClsid("TVQORMT9", clsid::OfModule(8), Check);
    ListComponentByClsid("TVQORSC ", clsid::OfModule(9), Check);
    ListComponentByClsid("TVQORHTP", clsid::OfModule(10), Check);
    ListComponentByClsid("TVGK    ", clsid::OfModule(11), Check);
    ListComponentByClsid("TVQORXML", clsid::OfModule(12), Check);
    ListComponentByClsid("TVQORTAN", clsid::OfModule(13), Check);
    ListComponentByClsid("TVQORASP", clsid::OfModule(14), Skip);
    ListComponentByClsid("TVQORBLZ", clsid::OfModule(15), Check);
    ListComponentByClsid("TVQORFS4", clsid::OfModule(16), Check);
    ListComponentByClsid("TVQORDLG", clsid::OfModule(17), Check);
    ListComponentByClsid("TVQORWEB", clsid::OfModule(18), Skip);
    ListComponentByClsid("KOLTAR  ", clsid::OfModule(19), Skip);
    // From here on the modules are found by file name and get no verdict on their signature.
    ListComponentByFile("MSXML   ", "MSXML.DLL", Skip);
    ListComponentByFile("SHLWAPI ", "SHLWAPI.DLL", Skip);
    ListComponentByFile("WININET ", "WININET.DLL", Skip);
    ListComponentByFile("SHELL32 ", "SHELL32.DLL", Skip);
    ListComponentByFile("OLEAUT32", "OLEAUT32.DLL", Skip);
    ListComponentByFile("msvbvm60", "msvbvm60.dll", Skip);
    ListComponentByFile("msvbvm50", "msvbvm50.dll", Skip);
    ListComponentByFile("WINHTTP", "winhttp.dll", Skip);
}

void CAboutTVQORDlg::ListComponentByClsid(const char* name, REFCLSID classId, Signature signature)
{
    // COM keeps the file of an in-process server in the unnamed value of this key, which the null
    // name asks for. A class that is not registered has no such value and so gets no row.
    const std::string key = R"(CLSID\)" + GuidToText(classId) + R"(\InprocServer32)";
    if (const auto server = ReadRegistryText(HKEY_CLASSES_ROOT, key, nullptr))
        ListComponentByFile(name, *server, signature);
}

void CAboutTVQORDlg::ListComponentByFile(const char* name, const std::string& file, Signature signature)
{
    // Takes a bare name such as "MSXML.DLL" as well as whatever the registry holds for a class.
    // From here on only the path that was found is used.
    const auto path = FindModuleFile(file);
    if (!path)
        return;

    // With Skip the signers are not compared at all, and the cell stays blank.
    const char* verdict = signature == Signature::Check
                              ? SignatureText(CompareSigners(*path, referenceCertificate_.get()))
                              : "";
    // The cells follow the order of the columns set up in FillComponentList: module, version,
    // description, signature, file.
    components_.AddRow({.cells = {name, GetFileVersionString(*path, "FileVersion"),
                                  GetFileVersionString(*path, "FileDescription"), verdict, *path}});
}
