#include "companions/banks/Session.h"

#include "companions/banks/KeySession.h"
#include "companions/banks/Parameters.h"
#include "companions/banks/PinTanSession.h"
#include "companions/security/Crypto.h"
#include "companions/storage/DataFiles.h"

namespace practice {

namespace {

constexpr int kBankKeyBits = 1024;
constexpr const char* kKeyTypes[] = {"S", "V"};

// What the bank notes of the parameter data that it last sent a customer, so that it can tell what he was
// given: the system id that a synchronisation issued, the number of his accounts and the two-step
// procedures allowed him.
constexpr std::string_view kSystemId = "SystemId";
constexpr std::string_view kSentAccounts = "SentAccounts";
constexpr std::string_view kSentTanProcedures = "SentTanProcedures";

std::string BankPath(const Bank& bank, const std::string& suffix)
{
    return DataPath(R"(Banks\)" + bank.code + suffix);
}

/// The moduli under their key types. No message leaves the process, so the private halves are not kept.
Record LoadOrMakeKeys(const Bank& bank)
{
    const std::string path = BankPath(bank, ".keys");
    const DataLock lock;
    if (std::optional<Record> stored = Record::Load(path))
        return std::move(*stored);

    Record keys;
    for (const char* type : kKeyTypes)
        keys.Put(type, GenerateRsaKeyPair(kBankKeyBits).modulus);
    keys.Save(path);
    return keys;
}

} // namespace

std::unique_ptr<Session> Session::Create(const Bank& bank, Greeting greeting,
                                         std::optional<MediumAccess> medium)
{
    if (bank.kind == BankKind::Keys)
        return std::make_unique<KeySession>(bank, std::move(greeting), std::move(medium));
    return std::make_unique<PinTanSession>(bank, std::move(greeting), std::move(medium));
}

Answer Session::RunJob(const Segment& job)
{
    return Answer::With(Code::NotPossible, "Der Geschäftsvorfall " + job.Name() + " wird nicht unterstützt.");
}

Answer Session::RunRequest(PredefinedRequest /*request*/)
{
    return Answer::With(Code::NotExpected, "Dieser Auftrag wird in diesem Dialog nicht erwartet.");
}

Record Session::LoadUser() const
{
    return Record::Load(UserPath()).value_or(Record());
}

void Session::SaveUser(const Record& user) const
{
    user.Save(UserPath());
}

Answer Session::Welcome()
{
    return Answer::With(Code::Done, "Dialoginitialisierung erfolgreich.");
}

Answer Session::RefuseProcedure()
{
    return Answer::With(Code::NotPossible,
                        "Das Kreditinstitut unterstützt dieses Sicherheitsverfahren nicht.");
}

Answer Session::SendBankKeys() const
{
    const Record keys = LoadOrMakeKeys(bank_);
    Answer answer = Answer::With(Code::Done, "Die öffentlichen Schlüssel wurden übermittelt.");
    for (const std::string type : kKeyTypes) {
        const Segment::Element name{"280", bank_.code, bank_.code, type, "1", "1"};
        const Segment::Element key{type == "S" ? "6" : "5", "16", "10", keys.Get(type), "12", "010001", "13"};
        answer.results.push_back(Segment("HIISA", 2, {{"1"}, {"0"}, {"1"}, {"224"}, name, key}));
    }
    return answer;
}

void Session::AddParametersIfWanted(Answer& answer) const
{
    if (greeting_.wantsParameters) {
        answer.bpd = BpdOf(bank_);
        answer.upd = UpdOf(bank_, greeting_.userId, greeting_.customerId);
    }
}

void Session::NoteWhatItGives(Answer& answer) const
{
    const auto named = std::ranges::find(answer.messages, Code::AllowedTanProcedures, &ReturnMessage::code);
    const bool givesParameters = !answer.bpd.empty() && !answer.IsRefusal();
    if (named == answer.messages.end() && !givesParameters)
        return;
    if (givesParameters && greeting_.kind == DialogKind::Synchronise)
        answer.systemId = NewSalt();

    const DataLock lock;
    Record user = LoadUser();
    if (named != answer.messages.end()) {
        std::string procedures;
        for (const std::string& code : named->parameters)
            procedures += (procedures.empty() ? "" : ",") + code;
        user.Put(kSentTanProcedures, procedures);
    }
    if (givesParameters) {
        user.Put(kSentAccounts,
                 std::to_string(std::ranges::count(answer.upd, std::string("HIUPD"), &Segment::Name)));
        if (!answer.systemId.empty())
            user.Put(kSystemId, answer.systemId);
    }
    SaveUser(user);
}

std::string Session::UserPath() const
{
    return BankPath(bank_, '_' + EscapeFileName(greeting_.userId) + ".user");
}

} // namespace practice
