#pragma once

#include "components/Contact.h"
#include "framework/Dialog.h"
#include "framework/ListCtrl.h"
#include "framework/WindowDisabler.h"
#include "online/BankResult.h"

/// The name of the action, for the online window.
[[nodiscard]] std::string CaptionForKind(DialogKind kind);

/// The dialog of a contact that the banking component does not keep yet. The medium may be empty.
[[nodiscard]] qor::Dialog CreateDialogObject(const qor::Customer& customer, const qor::Security& medium);

/// "Homebanking Aktion": the window in which a dialog with the bank runs and is logged. It is on the screen
/// for as long as the object lives:
///
///     CHBCIOnline online(dialog, CaptionForKind(kind), Handle());
///     const bool done = online.RunDialog(kind) && online.SendByNumber(request);
///     online.Finish();
///
/// A step that fails, at the bank or in the component, says so in the log and throws nothing.
class CHBCIOnline final : public CDialog {
public:
    enum class Icon { Information, Warning, Error };

    /// The top-level window of `parent`, which may be a page or null, is disabled meanwhile.
    CHBCIOnline(qor::Dialog dialog, std::string caption, HWND parent);
    ~CHBCIOnline() override;

    /// Opens the dialog. True when the bank has accepted it.
    bool RunDialog(DialogKind kind, std::string_view name = {});
    /// The response is also given when the bank has refused the job; it is empty when there was none.
    bool SendJob(const qor::Segment& job, qor::Response& response);
    bool SendByNumber(PredefinedRequest request);
    /// Ends the dialog with the bank, if it is open. False, after the error line, when it may still be open.
    bool CloseDialog();
    /// Lets the user read the log. True after "Schließen", false when the wait ended in another way.
    bool WaitForClose();
    /// CloseDialog, then WaitForClose.
    void Finish();

    /// The HKVVB segment version that RunDialog has settled on: "2", "3" or nothing.
    [[nodiscard]] const std::string& ResultHKVVBVersion() const noexcept { return resultHkvvbVersion_; }

    // For a caller who conducts the dialog itself.
    [[nodiscard]] const qor::Dialog& GetDialog() const noexcept { return dialog_; }
    void AddLine(std::string text, Icon icon = Icon::Information);
    void AddLine(UINT stringId, Icon icon = Icon::Information);
    /// Logs the bank's messages. False when there is an error among them.
    bool ShowResult(const qor::Response& response);
    /// Logs the bank's messages, and gives what they say.
    BankResult Show(const qor::Response& response);
    /// Runs a step, with a component's error as a line of the log and the result false.
    bool LogComErrors(const std::function<bool()>& step);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

    void OnBnClickedClose() { done_ = true; }
    void OnDestroy() { disabledParent_.Restore(); }
    /// With no title bar, the window is dragged by its background.
    LRESULT OnNcHitTest() { return HTCAPTION; }

    [[nodiscard]] bool OpenWithRetry(DialogKind kind, std::string_view name);
    [[nodiscard]] BankResult Open(DialogKind kind, std::string_view name);
    void AddErrorLine(const _com_error& error);
    void EnableClose(bool enable);

    qor::Dialog dialog_;
    std::string resultHkvvbVersion_;
    std::string caption_;
    WindowDisabler disabledParent_;
    CImageList icons_;
    CListCtrl log_;
    bool done_ = false;
};
