#include "online/SynchroniseWithSystemId.h"

#include "framework/WinApp.h"
#include "online/BankResult.h"
#include "online/HBCIOnline.h"
#include "online/HkvvbVersion.h"
#include "res/ids/Strings.h"

namespace {

constexpr const char* kOfferClassicProcedure =
    "Sie haben ein Zwei-Schritt-TAN Verfahren ausgewählt, allerdings unterstützt ihr Kreditinstitut derzeit "
    "keine Synchronisation mit ihrem Zwei-Schritt-TAN Verfahren. Soll der Kontakt wieder auf das klassische "
    "TAN Verfahren umgestellt werden?";

struct TanProcedure {
    /// The two-step procedures that the bank allows the user.
    std::string codes;
    /// The one of them that the user has chosen.
    std::string chosen;

    [[nodiscard]] static TanProcedure Of(const qor::Contact& contact)
    {
        return {contact.TryGetProperty(prop::kITANVerfahren),
                contact.TryGetProperty(prop::kSicherheitsfunktion)};
    }

    [[nodiscard]] bool IsTwoStep() const { return !codes.empty() && codes != kClassicTanProcedure; }
};

class Synchronisation {
public:
    Synchronisation(const qor::Contact& contact, CHBCIOnline& online)
        : contact_(contact),
          online_(online),
          dialog_(online.GetDialog()),
          customerId_(contact.TryGetProperty(prop::kCustomerID)),
          saved_(TanProcedure::Of(contact))
    {}

    bool Run();

private:
    enum class Outcome { Succeeded, Failed, TryAgain };

    bool Synchronise();
    void FetchMissingBankKeys();
    void AdoptBankUserId(const std::string& bankUserId);
    Outcome Attempt();
    Outcome JudgeTwoStep(const qor::Response& response, const std::string& codes);
    Outcome JudgeClassic(const qor::Response& response);
    Outcome Abort(const qor::Response& response);
    void RefreshSepaAccounts();

    void PutProcedure(const TanProcedure& procedure);
    /// On every way out but success, whatever ended the synchronisation.
    void PutBack();
    void RestoreProcedure();
    void PutHkvvbVersion(const char* version);
    /// Between two attempts, which the log tells as one connection.
    void CloseQuietly();
    /// After a failed call, whose error is what the user is to read.
    void AbortQuietly();

    const qor::Contact& contact_;
    CHBCIOnline& online_;
    const qor::Dialog& dialog_;
    const std::string customerId_;
    /// The component writes what the bank answers to the contact, even when the synchronisation fails.
    TanProcedure saved_;
    bool isFinTs_ = false;
    /// The bank has accepted the synchronisation, whatever fails after it.
    bool succeeded_ = false;
    /// With HKVVB version 2, which may be on the dialog's parameters from then on.
    bool retried_ = false;
    bool switchedToTwoStep_ = false;
};

bool Synchronisation::Run()
{
    try {
        return Synchronise();
    } catch (...) {
        // The error ends the synchronisation, but the bank is not to be left with a dialog that nobody ends.
        AbortQuietly();
        if (!succeeded_)
            IgnoreComErrors([&] { PutBack(); });
        throw;
    }
}

bool Synchronisation::Synchronise()
{
    online_.AddLine(IDS_CONNECTING);
    FetchMissingBankKeys();

    isFinTs_ = ToInt(contact_.TryGetProperty(prop::kHBCIVersion)) >= kFinTs300;
    if (isFinTs_)
        PutHkvvbVersion(hkvvb::kCurrent);

    Outcome outcome = Attempt();
    while (outcome == Outcome::TryAgain) {
        CloseQuietly();
        outcome = Attempt();
    }

    succeeded_ = outcome == Outcome::Succeeded;
    if (succeeded_) {
        if (switchedToTwoStep_)
            online_.AddLine("Der Kontakt wurde auf ein Zwei-Schritt-TAN Verfahren umgestellt.",
                            CHBCIOnline::Icon::Warning);
        RefreshSepaAccounts();
        if (retried_)
            online_.AddLine(hkvvb::kRetrySucceededLine);
    } else {
        PutBack();
        contact_.TryPutProperty(prop::kCustomerSystemID, "");
    }
    online_.CloseDialog();
    return succeeded_;
}

void Synchronisation::FetchMissingBankKeys()
{
    const bool bankSigns = contact_.TryGetProperty(prop::kITanBankSignature) == "1";
    if (!bankSigns || !contact_.TryGetProperty(prop::kBankCipheringKey).empty())
        return;

    if (online_.ShowResult(dialog_.Open(DialogKind::FetchBankKeys, customerId_))) {
        if (const std::string bankUserId = dialog_.GetBankUserID(); !bankUserId.empty())
            AdoptBankUserId(bankUserId);
    }
    CloseQuietly();
}

/// The contact keeps it and the medium signs with it: the one is not to hold it without the other.
void Synchronisation::AdoptBankUserId(const std::string& bankUserId)
{
    const qor::Security medium = dialog_.GetSecurity();
    // A write that failed may have gone through all the same, so each one that was tried is put back.
    const std::string onContact = contact_.GetProperty(prop::kBankUserID);
    const std::string onMedium = medium.GetProperty(prop::kBankUserID);
    bool mediumTried = false;
    try {
        contact_.PutProperty(prop::kBankUserID, bankUserId);
        mediumTried = true;
        medium.PutProperty(prop::kBankUserID, bankUserId);
    } catch (...) {
        if (mediumTried)
            medium.TryPutProperty(prop::kBankUserID, onMedium);
        contact_.TryPutProperty(prop::kBankUserID, onContact);
        throw;
    }
}

Synchronisation::Outcome Synchronisation::Attempt()
{
    const qor::Response response = dialog_.Open(DialogKind::Synchronise, customerId_);
    const TanProcedure current = TanProcedure::Of(contact_);
    return current.IsTwoStep() ? JudgeTwoStep(response, current.codes) : JudgeClassic(response);
}

Synchronisation::Outcome Synchronisation::JudgeTwoStep(const qor::Response& response,
                                                       const std::string& codes)
{
    const BankResult result = BankResult::Evaluate(response);
    if (result.IsAborted())
        return Abort(response);

    if (!result.IsSuccess() && !result.HasTwoStepProcedures()) {
        if (!Confirm(kOfferClassicProcedure, MB_YESNO | MB_ICONQUESTION))
            return Abort(response);
        PutProcedure({});
        return Outcome::TryAgain;
    }

    // The bank has refused the classic procedure, and named those that it wants instead.
    if (!result.IsSuccess() && !saved_.IsTwoStep()) {
        switchedToTwoStep_ = true;
        saved_ = {.codes = codes};
        PutProcedure(saved_);
        return Outcome::TryAgain;
    }

    return online_.ShowResult(response) ? Outcome::Succeeded : Outcome::Failed;
}

Synchronisation::Outcome Synchronisation::JudgeClassic(const qor::Response& response)
{
    const BankResult result = online_.Show(response);
    if (result.IsSuccess())
        return Outcome::Succeeded;

    // A PIN that the bank refused is not sent once more, for it would count again towards the lock.
    if (isFinTs_ && !result.RefusesTheCustomer() &&
        dialog_.GetParameters().GetProperty(prop::kHKVVBVersion) != hkvvb::kFallback) {
        // Ahead of the put, which may go through and fail all the same.
        retried_ = true;
        PutHkvvbVersion(hkvvb::kFallback);
        online_.AddLine(hkvvb::kRetryLine);
        return Outcome::TryAgain;
    }
    return Outcome::Failed;
}

Synchronisation::Outcome Synchronisation::Abort(const qor::Response& response)
{
    online_.ShowResult(response);
    online_.AddLine("Die Synchronisation wurde abgebrochen");
    return Outcome::Failed;
}

void Synchronisation::RefreshSepaAccounts()
{
    if (contact_.TryGetProperty(prop::kSEPASupported) != "1")
        return;

    // A bank takes no jobs in a synchronisation dialog, and a dialog that failed to close cannot be opened
    // anew: its own error has been logged, and is the one that the user is to read.
    if (!online_.CloseDialog())
        return;
    online_.AddLine("SEPA Kontoinformationen werden aktualisiert...");
    (void)dialog_.Open(DialogKind::Normal, customerId_);
    if (const auto accounts = contact_.As<qor::SepaAccounts>())
        accounts.Refresh(dialog_);
}

void Synchronisation::PutProcedure(const TanProcedure& procedure)
{
    contact_.TryPutProperty(prop::kITANVerfahren, procedure.codes);
    contact_.TryPutProperty(prop::kSicherheitsfunktion, procedure.chosen);
}

void Synchronisation::PutBack()
{
    RestoreProcedure();
    if (retried_)
        PutHkvvbVersion(hkvvb::kCurrent);
}

void Synchronisation::RestoreProcedure()
{
    if (!saved_.codes.empty())
        contact_.TryPutProperty(prop::kITANVerfahren, saved_.codes);
    if (!saved_.chosen.empty())
        contact_.TryPutProperty(prop::kSicherheitsfunktion, saved_.chosen);
}

void Synchronisation::PutHkvvbVersion(const char* version)
{
    dialog_.GetParameters().PutProperty(prop::kHKVVBVersion, version);
}

void Synchronisation::CloseQuietly()
{
    if (dialog_.IsOpen())
        dialog_.Close();
}

void Synchronisation::AbortQuietly()
{
    IgnoreComErrors([&] {
        if (dialog_.IsOpen())
            dialog_.Abort();
    });
}

} // namespace

bool SynchroniseWithSystemId(const qor::Contact& contact, CHBCIOnline& online)
{
    return Synchronisation(contact, online).Run();
}
