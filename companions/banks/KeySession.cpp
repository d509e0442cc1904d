/*
 * Plays the bank's part in dialogs where the user signs with keys. Open chooses by the kind of
 * dialog whether to hand out or take keys, or to check a signature, and RunRequest then changes or
 * locks keys only in a dialog opened for that. What lasts between dialogs is the user's record: no
 * state at first, then released, then locked, and released again once other keys are sent in.
 */
#include "companions/banks/KeySession.h"

#include "companions/security/Crypto.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"

namespace practice {

namespace {

// The entries of a user's record. Nothing is enciphered here, so the signature key is all that it holds.
constexpr std::string_view kState = "State";
constexpr std::string_view kSignatureKey = "SignatureKey";

constexpr std::string_view kReleased = "Released";
constexpr std::string_view kLocked = "Locked";

/// Nothing when the bank holds keys of the user that are not locked.
std::optional<Answer> RefuseUnlessReleased(const Record& user)
{
    // An empty state means that no keys were ever taken, which is answered differently from keys
    // that were locked.
    if (user.Get(kState) == kReleased)
        return std::nullopt;
    if (user.Get(kState) == kLocked)
        return Answer::With(Code::KeysLocked, "Ihre Schlüssel sind gesperrt.");
    return Answer::With(Code::NoKeysHeld, "Dem Kreditinstitut liegen keine Schlüssel von Ihnen vor.");
}

Answer RefuseMissingKeys()
{
    return Answer::With(Code::InvalidContent, "Der Auftrag enthält nicht beide Schlüssel.");
}

} // namespace

Answer KeySession::Open()
{
    using enum DialogKind;
    // There may be no medium at all, as when keys are locked without one, so the pointer is tested
    // first.
    if (medium_ && medium_->IsPinTan())
        return RefuseProcedure();
    if (greeting_.hkvvbVersion == 3 && (greeting_.kind == Synchronise || greeting_.kind == FetchBankKeys))
        return Answer::With(Code::NotExpected, "Das Segment HKVVB wird in Version 3 nicht unterstützt.");

    if (greeting_.kind == FetchBankKeys)
        return SendBankKeys();
    if (greeting_.kind == SendUserKeys)
        return TakeFirstKeys();
    // With no medium there is nothing to sign with, so the stored state alone decides. `value_or`
    // takes a finished value, so Welcome() runs even when the refusal is returned.
    if (greeting_.kind == LockKeysWithoutMedium)
        return RefuseUnlessReleased(LoadUser()).value_or(Welcome());

    // A DDV card is known to its bank from the day that it was issued.
    if (medium_->GetProperty(prop::kSecurityProcedureCode) == kProcedureDdv)
        (void)TakeFirstKeys();
    // The answer of TakeFirstKeys was dropped on purpose: from a card's second dialog on it only
    // says that the keys are held or locked. Authenticate reads the record anew and gives the
    // answer that counts.
    Answer answer = Authenticate();
    if (!answer.IsRefusal())
        AddParametersIfWanted(answer);
    return answer;
}

Answer KeySession::RunRequest(PredefinedRequest request)
{
    const DialogKind kind = greeting_.kind;
    // A key request in a dialog of another kind is not refused here but falls through to the base
    // class.
    if (request == PredefinedRequest::ChangeKeys && kind == DialogKind::ChangeKeys)
        return ChangeKeys();
    if (request == PredefinedRequest::LockKeys &&
        (kind == DialogKind::LockKeys || kind == DialogKind::LockKeysWithoutMedium))
        return LockKeys();
    return Session::RunRequest(request);
}

Answer KeySession::Authenticate() const
{
    const Record user = LoadUser();
    if (std::optional<Answer> refusal = RefuseUnlessReleased(user))
        return std::move(*refusal);

    const std::string challenge = NewSalt();
    // The medium signs a new challenge, and the signature must fit the modulus stored when the
    // keys were taken. HasKey comes first, so Sign is not called for an absent key.
    if (!HasKey(KeyId::UserSignature) ||
        !RsaVerify(user.Get(kSignatureKey), challenge, medium_->Sign(KeyId::UserSignature, challenge)))
        return Answer::With(Code::WrongSignature,
                            "Die Signatur passt nicht zu Ihrem hinterlegten Schlüssel.");
    return Welcome();
}

Answer KeySession::TakeFirstKeys() const
{
    if (!HasKey(KeyId::UserSignature) || !HasKey(KeyId::UserCiphering))
        return RefuseMissingKeys();
    const std::string modulus = medium_->GetKey(KeyId::UserSignature).modulus;

    // Held from loading to saving, so that the state which is checked is also the one that is
    // replaced.
    const DataLock lock;
    Record user = LoadUser();
    // The same key again is answered as already held, or as locked if it was locked, so sending it
    // in once more does not unlock it. A different key is turned away while the old one is
    // released, but accepted when the old one is locked or there is none.
    if (!user.Get(kState).empty() && user.Get(kSignatureKey) == modulus)
        return RefuseUnlessReleased(user).value_or(
            Answer::With(Code::KeysAlreadyHeld, "Die Schlüssel liegen bereits vor."));
    if (user.Get(kState) == kReleased)
        return Answer::With(Code::NotPossible,
                            "Es liegen bereits andere Schlüssel vor. Sperren Sie diese zuerst.");

    user.Put(kState, kReleased);
    user.Put(kSignatureKey, modulus);
    SaveUser(user);
    return Answer::With(Code::Done, "Die Schlüssel wurden entgegengenommen und freigeschaltet.");
}

Answer KeySession::ChangeKeys() const
{
    if (!HasKey(KeyId::NewUserSignature) || !HasKey(KeyId::NewUserCiphering))
        return RefuseMissingKeys();
    const std::string modulus = medium_->GetKey(KeyId::NewUserSignature).modulus;

    const DataLock lock;
    Record user = LoadUser();
    // Open has checked the state already, but the record is loaded afresh and may have changed
    // since, for instance through a lock.
    if (std::optional<Answer> refusal = RefuseUnlessReleased(user))
        return std::move(*refusal);
    // Only the signature key is stored, though the new ciphering key has to be present. The state
    // stays released, and from the next dialog on the medium must sign with the new key.
    user.Put(kSignatureKey, modulus);
    SaveUser(user);
    return Answer::With(Code::Done, "Die Schlüssel wurden geändert.");
}

Answer KeySession::LockKeys() const
{
    const DataLock lock;
    Record user = LoadUser();
    if (std::optional<Answer> refusal = RefuseUnlessReleased(user))
        return std::move(*refusal);
    // The signature key stays in the record, because TakeFirstKeys needs it to recognise a locked
    // key that is sent in again.
    user.Put(kState, kLocked);
    SaveUser(user);
    return Answer::With(Code::Done, "Die Schlüssel wurden gesperrt.");
}

bool KeySession::HasKey(KeyId id) const
{
    return medium_->GetKey(id).status != KeyStatus::Absent;
}

} // namespace practice
