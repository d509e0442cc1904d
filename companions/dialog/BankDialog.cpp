#include "companions/dialog/BankDialog.h"

#include "companions/dialog/Log.h"
#include "companions/dialog/Opening.h"
#include "companions/dialog/Response.h"
#include "companions/segments/SegmentObjects.h"
#include "companions/server/Results.h"
#include "components/api/Properties.h"
#include "framework/Text.h"
#include "framework/Variant.h"

/// Between the practice components only. Unlike a COM method, it throws.
struct IPracticeDialog : IUnknown {
    [[nodiscard]] virtual practice::Answer RunJob(const practice::Segment& job) = 0;
};

QOR_INTERFACE_ID(IPracticeDialog, 0x7A4C5182)

namespace practice {

namespace {

constexpr LONG kDialogStateClosed = 0;
constexpr int kOldestHbciVersion = 201;

DialogKind ToDialogKind(LONG number)
{
    using enum DialogKind;
    for (const DialogKind kind : {Normal, Synchronise, SynchroniseMessageNumber, SynchroniseSignatureId,
                                  ChangeKeys, FetchBankKeys, SendUserKeys, LockKeys, LockKeysWithoutMedium}) {
        if (static_cast<LONG>(kind) == number)
            return kind;
    }
    throw Error("Diese Art von Dialog ist unbekannt.", E_INVALIDARG);
}

Segment SegmentOf(PredefinedRequest request)
{
    if (request == PredefinedRequest::LockKeys)
        return {"HKSSP", 2};
    if (request == PredefinedRequest::ChangeKeys)
        return {"HKSAK", 2};
    throw Error("Dieser Auftrag ist unbekannt.", E_INVALIDARG);
}

class BankDialog final : public ComObject<IQorDialog, IPracticeDialog> {
public:
    BankDialog(IQorCustomer* customer, IQorSecurity* medium, std::optional<std::string> pin)
        : customer_(customer), medium_(medium), pin_(std::move(pin))
    {}

    HRESULT STDMETHODCALLTYPE Open(LONG kind, BSTR name, LONG /*flags*/,
                                   IQorResponse** response) noexcept override
    {
        return Guard([&] { Give(response, MakeResponse(Greet(ToDialogKind(kind), BstrToText(name)))); });
    }

    HRESULT STDMETHODCALLTYPE Close(VARIANT /*unused*/, IQorResponse** response) noexcept override
    {
        return Guard([&] {
            RequireOpen();
            session_.reset();
            const Answer answer = Answer::With(Code::DialogEnded, "Der Dialog wurde beendet.");
            Log({Segment("HKEND", 1)}, answer, false);
            Give(response, MakeResponse(answer));
        });
    }

    HRESULT STDMETHODCALLTYPE SendPredefined(LONG request, LONG /*flags*/,
                                             IQorResponse** response) noexcept override
    {
        return Guard([&] {
            RequireOpen();
            const Segment job = SegmentOf(PredefinedRequest{request});
            const Answer answer = Take([&] { return session_->RunRequest(PredefinedRequest{request}); });
            Log({job}, answer, true);
            Give(response, MakeResponse(answer, job));
        });
    }

    HRESULT STDMETHODCALLTYPE SendJob(IQorSegment* job, IQorResponse** response) noexcept override
    {
        return Guard([&] {
            const Segment content = ContentOf(job);
            Give(response, MakeResponse(RunJob(content), content));
        });
    }

    HRESULT STDMETHODCALLTYPE Abort() noexcept override
    {
        return Guard([&] { session_.reset(); });
    }

    HRESULT STDMETHODCALLTYPE GetState(LONG* state) noexcept override
    {
        return Guard([&] { Out(state) = session_ ? kDialogStateOpen : kDialogStateClosed; });
    }

    HRESULT STDMETHODCALLTYPE GetBankUserID(VARIANT* bankUserId) noexcept override
    {
        return Guard([&] {
            VariantInit(&Out(bankUserId));
            if (!bankUserId_.empty())
                *bankUserId = Variant(bankUserId_).release();
        });
    }

    HRESULT STDMETHODCALLTYPE PutHBCIVersion(LONG version) noexcept override
    {
        return Guard([&] { hbciVersion_ = version; });
    }

    HRESULT STDMETHODCALLTYPE GetHBCIVersion(LONG* version) noexcept override
    {
        return Guard([&] { Out(version) = HbciVersion(); });
    }

    HRESULT STDMETHODCALLTYPE GetParameters(IQorCustomer** parameters) noexcept override
    {
        return Guard([&] { Give(parameters, customer_.Object()); });
    }

    HRESULT STDMETHODCALLTYPE GetSecurity(IQorSecurity** medium) noexcept override
    {
        return Guard([&] { Give(medium, Medium()); });
    }

    Answer RunJob(const Segment& job) override
    {
        RequireOpen();
        Answer answer = Take([&] { return session_->RunJob(job); });
        Log({job}, answer, true);
        return answer;
    }

private:
    Answer Greet(DialogKind kind, const std::string& name)
    {
        if (session_)
            throw Error("Der Dialog mit dem Kreditinstitut ist bereits geöffnet.", E_UNEXPECTED);
        const Bank& bank = ReachBank(customer_.Get(prop::kBankCode));
        const Greeting greeting = ComposeGreeting(customer_, kind, name, HbciVersion());
        std::optional<MediumAccess> medium;
        if (kind != DialogKind::LockKeysWithoutMedium)
            medium.emplace(Medium());

        std::unique_ptr<Session> session = Session::Create(bank, greeting, medium);
        Answer answer = Take([&] { return session->Open(); });
        session->NoteWhatItGives(answer);
        parties_ =
            Format("%s (%s), Benutzer %s", bank.name.c_str(), bank.code.c_str(), greeting.userId.c_str());
        Log(ToMessage(greeting, bank), answer, false);

        LearnParameters(customer_, answer);
        if (kind == DialogKind::FetchBankKeys)
            bankUserId_ = LearnBankKeys(customer_, *medium, answer);
        if (!answer.IsRefusal())
            session_ = std::move(session);
        return answer;
    }

    /// The bank's answer to one message, which it may have to refuse before it does anything.
    static Answer Take(const std::function<Answer()>& work)
    {
        if (refuseMessage && refuseMessage())
            return Answer::With(Code::Refused, kRefusalForPractice);
        return work();
    }

    const ComPtr<IQorSecurity>& Medium()
    {
        if (!medium_)
            medium_ = customer_.OpenMedium(pin_);
        return medium_;
    }

    [[nodiscard]] int HbciVersion() const
    {
        return hbciVersion_ ? *hbciVersion_
                            : std::max(ToInt(customer_.Get(prop::kHBCIVersion)), kOldestHbciVersion);
    }

    void RequireOpen() const
    {
        if (!session_)
            throw Error("Der Dialog mit dem Kreditinstitut ist nicht geöffnet.", E_UNEXPECTED);
    }

    void Log(const Segments& request, const Answer& answer, bool isJob) const
    {
        LogMessage("An " + parties_, request);
        LogMessage("Von " + parties_, ToMessage(answer, isJob));
    }

    CustomerAccess customer_;
    ComPtr<IQorSecurity> medium_;
    std::optional<std::string> pin_;
    std::optional<int> hbciVersion_;
    /// The bank's side, while the dialog is open.
    std::unique_ptr<Session> session_;
    std::string parties_;
    std::string bankUserId_;
};

} // namespace

ComPtr<IQorDialog> MakeBankDialog(IQorCustomer* customer, IQorSecurity* medium,
                                  std::optional<std::string> pin)
{
    return ComPtr<IQorDialog>(new BankDialog(customer, medium, std::move(pin)));
}

Answer RunJobIn(IQorDialog* dialog, const Segment& job)
{
    ComPtr<IPracticeDialog> own;
    if (!dialog || FAILED(dialog->QueryInterface(__uuidof(IPracticeDialog), own.put_void())))
        throw Error("Es wurde kein Dialog der Übungskomponenten übergeben.", E_INVALIDARG);
    return own->RunJob(job);
}

} // namespace practice
