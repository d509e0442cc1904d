#include "online/HBCIOnline.h"

#include "components/Banking.h"
#include "customization/Customization.h"
#include "framework/Resources.h"
#include "framework/SystemLibrary.h"
#include "online/BankResult.h"
#include "online/HkvvbVersion.h"
#include "res/ids/Online.h"
#include "res/ids/Strings.h"

#include <wininet.h>

#include <algorithm>

namespace {

constexpr int kIconSize = 16;
constexpr int kColumnWidth = 360;
/// Of a line that holds a component's text.
constexpr size_t kMaxLineLength = 1023;

CHBCIOnline::Icon IconFor(int returnCode)
{
    using enum CHBCIOnline::Icon;
    if (returnCode >= BankResult::kFirstError)
        return Error;
    return returnCode >= BankResult::kFirstWarning ? Warning : Information;
}

std::string SendingLine(const qor::Segment& job)
{
    const auto syntax = qor::Create<qor::Syntax>(progid::kSyntax);
    const qor::SegmentDescription description = syntax.GetDescription(job.GetName(), job.GetVersion());
    const std::string jobName = description ? description.GetText() : "";
    if (jobName.empty())
        return LoadText(IDS_SENDING);
    return (jobName + " wird an Banksystem übertragen.").substr(0, kMaxLineLength);
}

/// Only a connection needs the internet library, which would bring the network's libraries into every start
/// of the applet. Without it there is no way to the bank. Its function is looked up for each connection,
/// which costs nothing beside the connection.
bool CanReachInternet()
{
    static const HMODULE internet = LastingSystemLibrary("wininet.dll");
    const auto attempt =
        internet ? FindExport<decltype(InternetAttemptConnect)>(internet, "InternetAttemptConnect") : nullptr;
    return attempt && attempt(0) == ERROR_SUCCESS;
}

bool IsKeystrokeWaiting()
{
    MSG message{};
    return PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != FALSE;
}

} // namespace

std::string CaptionForKind(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Synchronise:
    case DialogKind::SynchroniseMessageNumber:
    case DialogKind::SynchroniseSignatureId:
        return LoadText(IDS_ONLINE_SYNCHRONISE);
    case DialogKind::ChangeKeys:
        return LoadText(IDS_ONLINE_CHANGE_KEYS);
    case DialogKind::FetchBankKeys:
        return LoadText(IDS_ONLINE_FETCH_BANK_KEYS);
    case DialogKind::SendUserKeys:
        return LoadText(IDS_ONLINE_SEND_USER_KEYS);
    case DialogKind::LockKeys:
    case DialogKind::LockKeysWithoutMedium:
        return LoadText(IDS_ONLINE_LOCK_KEYS);
    default:
        return LoadText(IDS_ONLINE_DIALOG);
    }
}

qor::Dialog CreateDialogObject(const qor::Customer& customer, const qor::Security& medium)
{
    return qor::CreateBankingObject().CreateDialog(customer, medium);
}

const MessageMap& CHBCIOnline::GetMessageMap() const
{
    using Self = CHBCIOnline;
    static const MessageMap map{
        on::Click(IDC_ONLINE_CLOSE, &Self::OnBnClickedClose),
        on::Message(WM_DESTROY, &Self::OnDestroy),
        on::Request(WM_NCHITTEST, &Self::OnNcHitTest),
    };
    return map;
}

CHBCIOnline::CHBCIOnline(qor::Dialog dialog, std::string caption, HWND parent)
    : CDialog(IDD_ONLINE, parent),
      dialog_(std::move(dialog)),
      caption_(std::move(caption)),
      disabledParent_(GetAncestor(parent, GA_ROOT))
{
    icons_.Create(kIconSize, kIconSize);
    for (const char* icon : {IDI_ASTERISK, IDI_EXCLAMATION, IDI_HAND})
        icons_.Add(LoadIconA(nullptr, icon));
    Create();
}

CHBCIOnline::~CHBCIOnline()
{
    disabledParent_.Restore();
    DestroyWindow();
}

void CHBCIOnline::OnInitDialog()
{
    const std::string contact = dialog_.GetParameters().GetProperty(prop::kContact);
    if (!contact.empty())
        SetDlgItemText(IDC_ONLINE_CONTACT, contact);
    if (!caption_.empty())
        SetDlgItemText(IDC_ONLINE_ACTION, caption_);

    log_.SubclassDlgItem(IDC_ONLINE_LOG, *this);
    log_.InsertColumns({{"Konto", kColumnWidth}});
    log_.SetImageList(icons_, LVSIL_SMALL);
    ShowDlgItem(IDC_ONLINE_COPYRIGHT, IsCopyrightShown());
    EnableClose(false);
}

void CHBCIOnline::OnCancel()
{
    if (IsDlgItemEnabled(IDC_ONLINE_CLOSE))
        EndDialog(IDCANCEL);
}

bool CHBCIOnline::RunDialog(DialogKind kind, std::string_view name)
{
    AddLine(IDS_CONNECTING);
    if (!CanReachInternet()) {
        AddLine(IDS_NO_INTERNET, Icon::Error);
        return false;
    }
    return LogComErrors([&] { return OpenWithRetry(kind, name); });
}

bool CHBCIOnline::OpenWithRetry(DialogKind kind, std::string_view name)
{
    const auto getVersion = [&] { return dialog_.GetParameters().GetProperty(prop::kHKVVBVersion); };
    const auto putVersion = [&](const char* version) {
        dialog_.GetParameters().PutProperty(prop::kHKVVBVersion, version);
        resultHkvvbVersion_ = version;
    };

    resultHkvvbVersion_ = getVersion();
    const bool isFinTs = dialog_.GetHBCIVersion() >= kFinTs300;
    if (isFinTs && resultHkvvbVersion_.empty())
        putVersion(hkvvb::kCurrent);
    const BankResult first = Open(kind, name);
    if (first.IsSuccess())
        return true;

    // A dialog that changes something at the bank is not repeated, nor one whose PIN the bank refused.
    const bool synchronises = kind == DialogKind::Normal || kind == DialogKind::Synchronise;
    if (!isFinTs || !(synchronises || kind == DialogKind::FetchBankKeys) ||
        getVersion() == hkvvb::kFallback || first.RefusesTheCustomer())
        return false;

    const auto putBack = [&] {
        resultHkvvbVersion_.clear();
        dialog_.GetParameters().PutProperty(prop::kHKVVBVersion, hkvvb::kCurrent);
    };
    bool accepted = false;
    try {
        // The put may go through and fail all the same.
        putVersion(hkvvb::kFallback);
        AddLine(hkvvb::kRetryLine);
        accepted = Open(kind, name).IsSuccess();
    } catch (...) {
        IgnoreComErrors(putBack);
        throw;
    }
    if (!accepted) {
        putBack();
        return false;
    }
    if (synchronises)
        AddLine(hkvvb::kRetrySucceededLine);
    return true;
}

BankResult CHBCIOnline::Open(DialogKind kind, std::string_view name)
{
    BankResult result = Show(dialog_.Open(kind, name));
    if (!result.IsSuccess())
        dialog_.Abort();
    return result;
}

bool CHBCIOnline::SendJob(const qor::Segment& job, qor::Response& response)
{
    response.reset();
    return LogComErrors([&] {
        AddLine(SendingLine(job));
        response = dialog_.SendJob(job);
        return ShowResult(response);
    });
}

bool CHBCIOnline::SendByNumber(PredefinedRequest request)
{
    AddLine(IDS_SENDING);
    return LogComErrors([&] { return ShowResult(dialog_.SendPredefined(request)); });
}

bool CHBCIOnline::CloseDialog()
{
    return LogComErrors([&] {
        if (dialog_.IsOpen()) {
            AddLine(IDS_DISCONNECTING);
            dialog_.Close();
        }
        return true;
    });
}

bool CHBCIOnline::WaitForClose()
{
    // A key that was pressed while the bank kept the user waiting is not to close the log unread.
    PumpMessagesWhile(IsKeystrokeWaiting);

    EnableClose(true);
    done_ = false;
    AddLine(IDS_ONLINE_DONE);
    PumpMessagesWhile([this] { return !done_ && IsWindowVisible(); });
    return done_;
}

void CHBCIOnline::Finish()
{
    CloseDialog();
    WaitForClose();
}

void CHBCIOnline::AddLine(std::string text, Icon icon)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const int row = log_.AddRow({.cells = {std::move(text)}, .image = static_cast<int>(icon)});
    log_.SetColumnWidth(0, LVSCW_AUTOSIZE);
    log_.EnsureVisible(row);
    // The component's next call may take long, and no message is dispatched until it returns.
    UpdateWindow();
}

void CHBCIOnline::AddLine(UINT stringId, Icon icon)
{
    AddLine(LoadText(stringId), icon);
}

bool CHBCIOnline::ShowResult(const qor::Response& response)
{
    return Show(response).IsSuccess();
}

BankResult CHBCIOnline::Show(const qor::Response& response)
{
    BankResult result = BankResult::Evaluate(response);
    if (!result.BelowThresholdText().empty())
        AddLine(result.BelowThresholdText(), Icon::Warning);
    if (!result.MainText().empty())
        AddLine(result.MainText(), IconFor(result.HighestCode()));
    else if (!result.IsSuccess()) // a refusal without a word of explanation
        AddLine(Format("(%d)", result.HighestCode()), Icon::Error);
    return result;
}

bool CHBCIOnline::LogComErrors(const std::function<bool()>& step)
{
    try {
        return step();
    } catch (const _com_error& error) {
        AddErrorLine(error);
        return false;
    }
}

void CHBCIOnline::AddErrorLine(const _com_error& error)
{
    // The components count their own errors in the facility of Automation controls.
    const HRESULT result = error.Error();
    const auto code =
        static_cast<unsigned>(HRESULT_FACILITY(result) == FACILITY_CONTROL ? HRESULT_CODE(result) : result);
    const std::string number = code <= 0xFFFF ? Format(" (%u)", code) : Format(" (%08X)", code);
    AddLine((DescribeError(error) + number).substr(0, kMaxLineLength), Icon::Error);
}

void CHBCIOnline::EnableClose(bool enable)
{
    EnableDlgItem(IDC_ONLINE_CLOSE, enable);
}
