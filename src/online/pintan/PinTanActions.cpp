/*
 * Carries out the administrative jobs of one PIN/TAN contact. Every job goes through WithJob,
 * which looks up the bank's parameter segment, creates the job from it and passes it to a lambda.
 * The lambda asks the user where needed, fills in the fields and calls RunPinTanJob, which talks
 * to the bank in the online window. The lookup leaves its segment and form in members that some
 * lambdas read, so it has to come first.
 */
#include "online/pintan/PinTanActions.h"

#include "components/Banking.h"
#include "framework/Files.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "online/HBCIOnline.h"
#include "online/pintan/ActivateTanListDlg.h"
#include "online/pintan/BlockTanListDlg.h"
#include "online/pintan/ChangeOnlinePINDlg.h"
#include "online/pintan/PinLengthLimits.h"
#include "online/pintan/TanUsageReport.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

namespace {

/// The version of the "DK" jobs that knows of two-step TAN procedures.
constexpr int kTwoStepVersion = 2;

// Lets a failed component call through, so callers have to run inside ReportComErrors, as the
// lambdas given to WithJob do.
int Parameter(const qor::Segment& parameters, const char* name)
{
    return parameters.GetField("Parameter1", name).ToInteger();
}

// A two-step procedure asks for its TANs by itself, once the job is on its way.
CActivateTanListDlg::Questions QuestionsToActivate(const qor::Segment& parameters, bool isStandardForm,
                                                   bool isTwoStep)
{
    if (isStandardForm) {
        const int mode = Parameter(parameters, "TANListenFreischaltungsmodus1");
        // Mode 1 wants a TAN from the new list, mode 2 the list number, mode 3 both. For a
        // two-step contact the new list's TAN drops out, so mode 3 leaves the number and the old
        // list's TAN.
        return {.newListTan = (mode == 1 || mode == 3) && !isTwoStep,
                .oldListTan = true,
                .listNumber = mode == 2 || mode == 3};
    }
    // A two-step contact is still asked for the old list's TAN unless the segment has version 2,
    // so with version 1 it sees that edit but not the one for the new list's TAN.
    return {.newListTan = !isTwoStep,
            .oldListTan = !(isTwoStep && parameters.GetVersion() == kTwoStepVersion),
            .listNumber = Parameter(parameters, "TANListennummerErforderlich1") != 0};
}

bool NeedsListNumberToBlock(const qor::Segment& parameters, bool isStandardForm)
{
    // Each form keeps this under a field name of its own. The standard form wants the number for
    // codes from 1 up, the other for any value but 0.
    return isStandardForm ? Parameter(parameters, "TANListennummerErforderlichCode1") >= 1
                          : Parameter(parameters, "TANListennummerErforderlich1") != 0;
}

bool PresetTan(CHBCIOnline& online, const std::string& tan)
{
    // An empty TAN counts as success and leaves the security object untouched, so that jobs
    // without one are still sent.
    return tan.empty() || online.LogComErrors([&] {
        online.GetDialog().GetSecurity().TryPutProperty(prop::kTAN, tan);
        return true;
    });
}

} // namespace

// Tries the standard form first and the other one only if that is missing: for "PAE", "HIPAES" and
// then "DIPAES". Both outcomes leave isStandardForm_ telling which of the two lookups applied.
bool PinTanActions::FindParameterSegment(std::string_view code)
{
    isStandardForm_ = LookupBpdSegment("HI" + std::string(code) + "S");
    if (isStandardForm_)
        return true;

    if (!contact_.TryGetProperty(prop::kITANVerfahren).empty())
        preferredVersion_ = kTwoStepVersion;
    return LookupBpdSegment("DI" + std::string(code) + "S");
}

bool PinTanActions::LookupBpdSegment(const std::string& name)
{
    const qor::Segments bpd = contact_.GetBpd().GetSegments();
    int index = bpd.Find(name, preferredVersion_);
    // The preferred version is a wish, not a demand. If version 2 is preferred and the BPD has
    // only version 1, this second search finds that one.
    if (index < 0 && preferredVersion_ != qor::Segments::kAnyVersion)
        index = bpd.Find(name, qor::Segments::kAnyVersion);

    // Assigned after a miss as well, so that no segment of an earlier lookup stays behind.
    parameters_ = index < 0 ? qor::Segment() : bpd.GetItem(index);
    return index >= 0;
}

qor::Segment PinTanActions::CreateJob(std::string_view code)
{
    const qor::Banking banking = qor::CreateBankingObject();
    if (!FindParameterSegment(code))
        return {};
    // The job takes its version from the parameter segment: a "DITLFS" of version 2 leads to a
    // "DKTLF" of version 2.
    return banking.CreateSegment((isStandardForm_ ? "HK" : "DK") + std::string(code),
                                 parameters_.GetVersion());
}

qor::Response PinTanActions::RunPinTanJob(const char* caption, const qor::Segment& job, HWND parent,
                                          const Secrets& secrets) const
{
    const CWaitCursor wait;
    // Keeps the banking component running for as long as its dialog does.
    const qor::Banking banking = qor::CreateBankingObject();
    // What counts is whether a PIN was given, not whether it has characters, so a PIN entered as
    // empty is passed on too.
    const qor::Dialog dialog = secrets.pin ? contact_.GetDialogWithPin(*secrets.pin) : contact_.GetDialog();
    if (!dialog)
        return {};

    CHBCIOnline online(dialog, caption, parent);
    qor::Response response;
    // The order matters: the TAN has to be in the security object before SendJob runs. The first
    // step that fails skips the rest.
    const bool done = online.RunDialog(DialogKind::Normal) && PresetTan(online, secrets.tan) &&
                      online.SendJob(job, response);
    // Reached after a failed step as well, so the online window is finished either way.
    online.Finish();
    // Callers take a response that is not empty as success, so whatever SendJob may have left in
    // it after a failure is dropped.
    return done ? response : qor::Response();
}

// The lookup, the action and the message share one ReportComErrors, so an action may let component
// errors through. The template is defined here and can therefore be used only in this source file.
template <class Action>
void PinTanActions::WithJob(std::string_view code, HWND parent, Action action)
{
    const UINT notOffered =
        code == transaction::kChangePin ? IDS_PIN_CHANGE_NOT_OFFERED : IDS_JOB_NOT_OFFERED;
    ReportComErrors([&] {
        if (const qor::Segment job = CreateJob(code))
            action(job);
        else
            AfxMessageBox(notOffered, MB_ICONERROR, parent);
    });
}

void PinTanActions::RunIfConfirmed(std::string_view code, UINT question, const char* caption, HWND parent)
{
    WithJob(code, parent, [&](const qor::Segment& job) {
        // The second button, No, is the default, so pressing Enter at once does not send the job.
        if (Confirm(question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, parent))
            RunPinTanJob(caption, job, parent);
    });
}

void PinTanActions::ChangeOnlinePin(HWND parent)
{
    WithJob(transaction::kChangePin, parent, [&](const qor::Segment& job) {
        CChangeOnlinePINDlg dialog(contact_, parent);
        const PinLengthLimits limits = GetPinLengthLimits(contact_);
        dialog.SetMinPinLength(limits.minimum);
        dialog.SetMaxPinLength(limits.maximum);
        if (dialog.DoModal() != IDOK)
            return;

        job.PutField("NeuePIN1", 1, dialog.GetNewPin());
        // Only the new PIN is a field of the job. The old one is what the bank dialog is obtained
        // with.
        RunPinTanJob("Online-PIN ändern", job, parent, {.pin = dialog.GetOldPin()});
    });
}

void PinTanActions::BlockOnlinePin(HWND parent)
{
    RunIfConfirmed(transaction::kBlockPin, IDS_CONFIRM_BLOCK_PIN, "Online PIN sperren", parent);
}

void PinTanActions::UnblockOnlinePin(HWND parent)
{
    RunIfConfirmed(transaction::kUnblockPin, IDS_CONFIRM_UNBLOCK_PIN, "Online-PIN entsperren", parent);
}

void PinTanActions::RequestTanList(HWND parent)
{
    RunIfConfirmed(transaction::kRequestTanList, IDS_CONFIRM_REQUEST_TAN_LIST, "TAN Liste anfordern", parent);
}

void PinTanActions::ActivateTanList(HWND parent)
{
    WithJob(transaction::kActivateTanList, parent, [&](const qor::Segment& job) {
        const auto questions =
            QuestionsToActivate(parameters_, isStandardForm_, contact_.IsSet(prop::kITanSupported));
        CActivateTanListDlg dialog(contact_.GetProperty(prop::kContact), questions, parent);
        if (dialog.DoModal() != IDOK)
            return;

        // Both fields are written even if the user was not asked, and then receive an empty text.
        job.PutField("NeueTAN1", 1, dialog.GetNewListTan());
        job.PutField("TANListennummer1", 1, dialog.GetListNumber());
        // The old list's TAN is no field of the job; PresetTan gives it to the security object, or
        // skips it when it was left empty.
        RunPinTanJob("TAN-Liste freischalten", job, parent, {.tan = dialog.GetOldListTan()});
    });
}

void PinTanActions::BlockTanList(HWND parent)
{
    WithJob(transaction::kBlockTanList, parent, [&](const qor::Segment& job) {
        const bool askListNumber = NeedsListNumberToBlock(parameters_, isStandardForm_);
        CBlockTanListDlg dialog(contact_.GetProperty(prop::kContact), askListNumber, parent);
        if (dialog.DoModal() != IDOK)
            return;

        job.PutField("TANListennummer1", 1, dialog.GetListNumber());
        RunPinTanJob("TAN-Liste sperren", job, parent);
    });
}

// The only job here that starts without a question or an input dialog of its own.
void PinTanActions::RequestTanUsage(HWND parent)
{
    WithJob(transaction::kTanUsage, parent, [&](const qor::Segment& job) {
        const qor::Response response = RunPinTanJob("TAN Verbrauchsinformationen anfordern", job, parent);
        if (!response)
            return;

        // A single job was sent, so its result is taken from the first item.
        const Html report = BuildTanUsageReport(contact_, response.GetJobs().GetItem(0).GetResultSegments());
        const std::string path = JoinPath(TempFolder(), "TANList.html");
        if (WriteDocument(path, report))
            OpenDocument(path, parent);
    });
}
