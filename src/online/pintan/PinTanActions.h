#pragma once

#include "components/Contact.h"

#include <optional>

/// The transaction codes of the jobs with which a PIN/TAN access is administered.
namespace transaction {
inline constexpr std::string_view kChangePin = "PAE";
inline constexpr std::string_view kBlockPin = "PSP";
inline constexpr std::string_view kUnblockPin = "PSA";
inline constexpr std::string_view kRequestTanList = "TLA";
inline constexpr std::string_view kActivateTanList = "TLF";
inline constexpr std::string_view kBlockTanList = "TSP";
inline constexpr std::string_view kTanUsage = "TAZ";
} // namespace transaction

/// What the user can have the bank do about one PIN/TAN contact.
///
/// A bank offers a job by a parameter segment in its BPD, in one of two forms: "HIPAES" stands for the
/// standard job "HKPAE", and "DIPAES" for "DKPAE", the form that is particular to PIN/TAN.
class PinTanActions {
public:
    /// With an object that is not a contact, everything fails with E_POINTER.
    explicit PinTanActions(const qor::Customer& contact) : contact_(contact.As<qor::Contact>()) {}

    /// Throws when the BPD cannot be read.
    [[nodiscard]] bool IsSupported(std::string_view code) { return FindParameterSegment(code); }

    // Each asks what it needs to know, runs its job in the online window, and reports its own failures.
    void ChangeOnlinePin(HWND parent);
    void BlockOnlinePin(HWND parent);
    void UnblockOnlinePin(HWND parent);
    void RequestTanList(HWND parent);
    void ActivateTanList(HWND parent);
    void BlockTanList(HWND parent);
    void RequestTanUsage(HWND parent);

private:
    /// What the user has typed already, so that the security medium need not ask for it.
    struct Secrets {
        std::optional<std::string> pin;
        std::string tan;
    };

    [[nodiscard]] bool FindParameterSegment(std::string_view code);
    [[nodiscard]] bool LookupBpdSegment(const std::string& name);
    /// Empty when the bank does not offer the job.
    [[nodiscard]] qor::Segment CreateJob(std::string_view code);

    /// Hands the job to `action`, or tells the user that the bank does not offer it.
    template <class Action>
    void WithJob(std::string_view code, HWND parent, Action action);
    void RunIfConfirmed(std::string_view code, UINT question, const char* caption, HWND parent);
    /// Returns when the user has closed the online window. Empty unless the bank has carried the job out.
    qor::Response RunPinTanJob(const char* caption, const qor::Segment& job, HWND parent,
                               const Secrets& secrets = {}) const;

    qor::Contact contact_;
    /// Once a two-step contact has made it 2, it stays so for every later lookup.
    int preferredVersion_ = qor::Segments::kAnyVersion;

    // What the last lookup has found.
    qor::Segment parameters_;
    bool isStandardForm_ = false;
};
