#include "companions/banks/PinTanSession.h"

#include "companions/banks/Parameters.h"
#include "companions/security/Crypto.h"
#include "companions/segments/Fields.h"
#include "companions/storage/DataFiles.h"
#include "framework/Text.h"

namespace practice {

namespace {

// The entries of a user's record. One salt serves all his secrets, so that a TAN costs one hash to check
// against all that were used.
constexpr std::string_view kSalt = "Salt";
constexpr std::string_view kPinHash = "PinHash";
constexpr std::string_view kUsedTanHashes = "UsedTanHashes";
constexpr std::string_view kLocked = "Locked";

constexpr size_t kTanLength = 6;

// A job's name without the "HK" or "DK" of its form.
constexpr std::string_view kChangePin = "PAE";
constexpr std::string_view kLock = "PSP";
constexpr std::string_view kUnlock = "PSA";
constexpr std::string_view kRequestList = "TLA";
constexpr std::string_view kActivateList = "TLF";
constexpr std::string_view kBlockList = "TSP";
constexpr std::string_view kReportUsage = "TAZ";
constexpr std::string_view kSepaAccounts = "SPA";

std::string TransactionOf(const Segment& job)
{
    return job.Name().substr(2);
}

/// Nothing for a job that needs no TAN.
std::optional<TanUse> TanUseOf(std::string_view transaction)
{
    if (transaction == kChangePin)
        return TanUse::ChangePin;
    if (transaction == kUnlock)
        return TanUse::Unlock;
    if (transaction == kActivateList)
        return TanUse::ActivateList;
    return std::nullopt;
}

bool IsLocked(const Record& user)
{
    return !user.Get(kLocked).empty();
}

Answer RefuseLockedAccess()
{
    return Answer::With(Code::AccessLocked, "Ihr Zugang ist gesperrt.");
}

Answer Done(Segments results = {})
{
    Answer answer = Answer::With(Code::Done, "Der Auftrag wurde ausgeführt.");
    answer.results = std::move(results);
    return answer;
}

Answer ChangePin(const std::string& newPin, Record& user)
{
    if (newPin.empty())
        return Answer::With(Code::InvalidPin, "Die neue PIN ist ungültig.");
    user.Put(kPinHash, SaltedHash(newPin, user.Get(kSalt)));
    return Done();
}

Answer SetLocked(bool locked, Record& user)
{
    if (IsLocked(user) == locked)
        return Answer::With(Code::NotPossible, "Ihr Zugang ist nicht gesperrt.");
    user.Put(kLocked, locked ? "1" : "");
    return Done();
}

} // namespace

Answer PinTanSession::Open()
{
    if (!medium_ || !medium_->IsPinTan())
        return RefuseProcedure();
    if (greeting_.kind == DialogKind::FetchBankKeys)
        return SendBankKeys();
    if (greeting_.kind != DialogKind::Normal && !greeting_.IsSynchronisation())
        return RefuseProcedure();
    if (!AcceptPin(medium_->GetPin()))
        return Answer::With(Code::InvalidPin, "Die PIN ist falsch.");

    Answer answer = AnswerTanProcedure();
    if (answer.IsRefusal())
        return answer;

    // A locked user still needs a dialog to unlock his access in, and the BPD that offer him that job.
    if (IsLocked(LoadUser())) {
        answer = greeting_.wantsParameters
                     ? RefuseLockedAccess()
                     : Answer::With(Code::AccessLockedForNow, "Bitte heben Sie die PIN-Sperre auf.");
    }
    AddParametersIfWanted(answer);
    return answer;
}

Answer PinTanSession::RunJob(const Segment& job)
{
    if (greeting_.kind == DialogKind::FetchBankKeys || !OfferOf(bank_, job))
        return Session::RunJob(job);
    const std::string transaction = TransactionOf(job);
    if (transaction != kUnlock && IsLocked(LoadUser()))
        return RefuseLockedAccess();

    const std::optional<TanUse> use = TanUseOf(transaction);
    const std::string tan = use ? medium_->TakeTan() : "";

    const DataLock lock;
    Access access{LoadUser()};
    if (std::optional<Answer> refusal = use ? access.Spend(tan, *use) : std::nullopt)
        return std::move(*refusal);
    Answer answer = Carry(job, access);
    if (!answer.IsRefusal()) {
        access.lists.SaveTo(access.user);
        SaveUser(access.user);
    }
    return answer;
}

std::optional<Answer> PinTanSession::Access::Spend(const std::string& tan, TanUse use)
{
    if (tan.size() != kTanLength || !IsAllDigits(tan))
        return Answer::With(Code::InvalidTan, "Die TAN ist ungültig. Sie muss aus sechs Ziffern bestehen.");

    const std::string hash = SaltedHash(tan, user.Get(kSalt));
    const std::string used = user.Get(kUsedTanHashes);
    if (Contains(used, hash))
        return Answer::With(Code::TanAlreadyUsed, "Die TAN wurde bereits verbraucht.");
    user.Put(kUsedTanHashes, used + hash + ' ');
    lists.NoteUse(use);
    return std::nullopt;
}

bool PinTanSession::AcceptPin(const std::string& pin) const
{
    if (pin.empty())
        return false;

    const DataLock lock;
    Record user = LoadUser();
    if (!user.Get(kPinHash).empty())
        return user.Get(kPinHash) == SaltedHash(pin, user.Get(kSalt));

    user.Put(kSalt, NewSalt());
    user.Put(kPinHash, SaltedHash(pin, user.Get(kSalt)));
    TanLists(user).SaveTo(user);
    SaveUser(user);
    return true;
}

Answer PinTanSession::AnswerTanProcedure() const
{
    const std::vector<std::string> allowed = TanProceduresOf(bank_);
    if (!greeting_.IsSynchronisation())
        return Welcome();
    if (allowed.empty()) {
        return greeting_.tanProcedure == kClassicTanProcedure
                   ? Welcome()
                   : Answer::With(Code::TanProcedureNotAllowed, "Es gibt hier kein Zwei-Schritt-Verfahren.");
    }

    Answer answer =
        std::ranges::find(allowed, greeting_.tanProcedure) != allowed.end()
            ? Welcome()
            : Answer::With(Code::TanProcedureNotAllowed, "Dieses TAN-Verfahren ist nicht zugelassen.");
    answer.messages.push_back({Code::AllowedTanProcedures, "Zugelassene Zwei-Schritt-Verfahren", allowed});
    return answer;
}

Answer PinTanSession::Carry(const Segment& job, Access& access) const
{
    const std::string transaction = TransactionOf(job);
    if (transaction == kChangePin)
        return ChangePin(GetField(job, "NeuePIN1"), access.user);
    if (transaction == kLock || transaction == kUnlock)
        return SetLocked(transaction == kLock, access.user);
    if (transaction == kRequestList)
        return Answer::With(Code::TanListOnItsWay,
                            "Ihre neue TAN-Liste hat die Nummer " + access.lists.Issue() + ".");
    if (transaction == kActivateList)
        return ActivateList(job, access);
    if (transaction == kBlockList) {
        return access.lists.Block(GetField(job, "TANListennummer1"))
                   ? Done()
                   : Answer::With(Code::InvalidContent, "Es gibt keine solche TAN-Liste zu sperren.");
    }
    if (transaction == kReportUsage)
        return Done(access.lists.Report(job.Name().substr(0, 1) + "ITAZ"));
    if (transaction == kSepaAccounts)
        return Done({SepaAccountsOf(bank_)});
    return Answer::With(Code::NotExpected, "Dies ist kein Auftrag.");
}

Answer PinTanSession::ActivateList(const Segment& job, Access& access) const
{
    if (!access.lists.Activate(GetField(job, "TANListennummer1")))
        return Answer::With(Code::InvalidContent,
                            "Keine TAN-Liste dieser Nummer wartet auf ihre Freischaltung.");
    if (bank_.kind == BankKind::ClassicTan)
        return access.Spend(GetField(job, "NeueTAN1"), TanUse::ActivateList).value_or(Done());
    return Done();
}

} // namespace practice
