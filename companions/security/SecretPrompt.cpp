/*
 * Asks for a PIN or a TAN in one shared modal dialog. An optional without a value means that the
 * user cancelled: PromptForPin hands that on, while AskForPin and AskForTan go through AskFor,
 * which turns it into an Error.
 */
#include "companions/security/SecretPrompt.h"

#include "companions/res/SecretPromptIds.h"
#include "companions/server/ComObject.h"
#include "framework/Dialog.h"

namespace practice {

namespace {

class CSecretPrompt : public CDialog {
public:
    CSecretPrompt(std::string secretName, std::string request)
        : CDialog(IDD_SECRET_PROMPT), secretName_(std::move(secretName)), request_(std::move(request))
    {}

    [[nodiscard]] std::optional<std::string> Ask()
    {
        // The result is not needed, since secret_ is set in OnOK and stays without a value
        // otherwise.
        DoModal();
        return secret_;
    }

private:
    void OnInitDialog() override
    {
        SetWindowText(secretName_ + "-Eingabe");
        SetDlgItemText(IDC_SECRET_REQUEST, request_);
        // The ampersand makes "P" or "T" the access key of the label.
        SetDlgItemText(IDC_SECRET_LABEL, "&" + secretName_ + ":");
    }

    void OnOK() override
    {
        // An edit left empty still sets secret_, so it differs from cancelling.
        secret_ = GetDlgItemText(IDC_SECRET);
        CDialog::OnOK();
    }

    std::string secretName_;
    std::string request_;
    std::optional<std::string> secret_;
};

std::string AskFor(const std::string& secretName, const std::string& request)
{
    if (std::optional<std::string> secret = CSecretPrompt(secretName, request).Ask())
        return *secret;
    throw Error("Die " + secretName + "-Eingabe wurde abgebrochen.", E_ABORT);
}

} // namespace

std::optional<std::string> PromptForPin(const std::string& request)
{
    return CSecretPrompt("PIN", request).Ask();
}

std::string AskForPin(const std::string& request)
{
    return AskFor("PIN", request);
}

std::string AskForTan(const std::string& request)
{
    return AskFor("TAN", request);
}

} // namespace practice
