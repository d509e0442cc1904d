#pragma once

#include "companions/banks/Answer.h"
#include "companions/banks/Directory.h"
#include "companions/security/Media.h"
#include "companions/storage/Record.h"
#include "components/api/Dialogs.h"

#include <memory>

namespace practice {

/// What a customer says when he opens a dialog.
struct Greeting {
    DialogKind kind = DialogKind::Normal;
    std::string userId;
    std::string customerId;
    int hkvvbVersion = 0;
    std::string tanProcedure;
    /// Whether the bank is to send its BPD and UPD.
    bool wantsParameters = false;

    [[nodiscard]] bool IsSynchronisation() const noexcept
    {
        return kind == DialogKind::Synchronise || kind == DialogKind::SynchroniseMessageNumber ||
               kind == DialogKind::SynchroniseSignatureId;
    }
};

/// A practice bank's side of one dialog. What the bank refuses is an answer like any other; only a failure
/// of the medium or of the bank's files is thrown.
class Session : NonCopyable {
public:
    /// There is no medium only when keys are to be locked without it.
    [[nodiscard]] static std::unique_ptr<Session> Create(const Bank& bank, Greeting greeting,
                                                         std::optional<MediumAccess> medium);
    virtual ~Session() = default;

    /// Unless this is a refusal, requests may follow.
    [[nodiscard]] virtual Answer Open() = 0;
    [[nodiscard]] virtual Answer RunJob(const Segment& job);
    [[nodiscard]] virtual Answer RunRequest(PredefinedRequest request);
    /// Keeps what an answer to the opening gives the customer, so that the bank can tell it later: the
    /// two-step procedures that it names and the parameter data. An accepted synchronisation gets its system
    /// id here.
    void NoteWhatItGives(Answer& answer) const;

protected:
    Session(const Bank& bank, Greeting greeting, std::optional<MediumAccess> medium)
        : bank_(bank), greeting_(std::move(greeting)), medium_(std::move(medium))
    {}

    /// What the bank knows of the user; empty before his first contact. Hold a `DataLock` from loading to
    /// saving, and never while the user is being asked.
    [[nodiscard]] Record LoadUser() const;
    void SaveUser(const Record& user) const;

    [[nodiscard]] static Answer Welcome();
    [[nodiscard]] static Answer RefuseProcedure();
    /// Anybody may have them.
    [[nodiscard]] Answer SendBankKeys() const;
    void AddParametersIfWanted(Answer& answer) const;

    const Bank& bank_;
    const Greeting greeting_;
    const std::optional<MediumAccess> medium_;

private:
    [[nodiscard]] std::string UserPath() const;
};

} // namespace practice
