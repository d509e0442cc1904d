// A bank that says what a test has told it to, and the objects that its answers are made of.
//
//     const auto dialog = Make<FakeDialog>();
//     dialog->answers = {BankSays({{9800, "Abgelehnt"}}), BankSays({})};
#pragma once

#include "tests/harness/Fakes.h"

#include <deque>

/// Its properties are its fields, under names such as "2,1" or "Kontoverbindung1,Kontonummer1".
class FakeSegment : public practice::ComObject<IQorSegment>, public Recorder {
public:
    explicit FakeSegment(std::string name, decltype(properties) fields = {}, int version = 1);

    [[nodiscard]] qor::Segment Wrapped() { return qor::Segment(this); }

    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Store() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE PutField(VARIANT element, VARIANT component, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetField(VARIANT element, VARIANT component, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetVersion(LONG* version) override;

private:
    std::string name_;
    int version_;
};

struct BankMessage {
    int code;
    std::string text;
    std::vector<std::string> parameters;
};

/// `name` is "HIRMG" or "HIRMS".
[[nodiscard]] qor::Segment ReturnSegment(const std::string& name, const std::vector<BankMessage>& messages);

[[nodiscard]] qor::Segments SegmentList(std::vector<qor::Segment> segments);

struct JobParts {
    qor::Segment job;
    qor::Segment returns;
    std::vector<qor::Segment> results;
    qor::Segment additionalReturn1;
    qor::Segment additionalReturn2;
};

struct ResponseParts {
    qor::Segment messageReturn = ReturnSegment("HIRMG", {{10, "Nachricht entgegengenommen."}});
    std::vector<JobParts> otherReturns;
    std::vector<JobParts> jobs;
    std::vector<qor::Segment> segments;
};

[[nodiscard]] qor::Response MakeResponse(ResponseParts parts);

/// A response with these messages in one HIRMS.
[[nodiscard]] qor::Response BankSays(const std::vector<BankMessage>& messages);

/// Its journal has "Open 3,<name>", "SendJob HKPAE", "SendPredefined 1", "Close" and "Abort". It is open from
/// Open to Close or Abort, whatever the bank has said.
class FakeDialog : public practice::ComObject<IQorDialog>, public Recorder {
public:
    /// One for each Open, SendJob and SendPredefined. When they have run out, the bank accepts everything.
    std::deque<qor::Response> answers;
    /// Called with the journal's line ahead of each answer, for what else a dialog brings about.
    std::function<void(const std::string&)> whenSent;

    ComPtr<FakeContact> parameters = Make<FakeContact>();
    ComPtr<FakeMedium> medium = Make<FakeMedium>();
    HbciVersionCode version = kHbci220;
    std::string bankUserId;
    qor::Segment lastJob;

    [[nodiscard]] qor::Dialog Wrapped() { return qor::Dialog(this); }

    HRESULT STDMETHODCALLTYPE Open(LONG kind, BSTR name, LONG, IQorResponse** response) override;
    HRESULT STDMETHODCALLTYPE Close(VARIANT, IQorResponse**) override { return End("Close"); }
    HRESULT STDMETHODCALLTYPE SendPredefined(LONG request, LONG, IQorResponse** response) override;
    HRESULT STDMETHODCALLTYPE SendJob(IQorSegment* job, IQorResponse** response) override;
    HRESULT STDMETHODCALLTYPE Abort() override { return End("Abort"); }
    HRESULT STDMETHODCALLTYPE GetState(LONG* state) override;
    HRESULT STDMETHODCALLTYPE GetBankUserID(VARIANT* id) override;
    HRESULT STDMETHODCALLTYPE PutHBCIVersion(LONG newVersion) override;
    HRESULT STDMETHODCALLTYPE GetHBCIVersion(LONG* currentVersion) override;
    HRESULT STDMETHODCALLTYPE GetParameters(IQorCustomer** out) override;
    HRESULT STDMETHODCALLTYPE GetSecurity(IQorSecurity** out) override;

private:
    [[nodiscard]] IQorResponse* AnswerTo(const std::string& call);
    HRESULT End(const std::string& call);

    bool open_ = false;
};

/// Its journal has "SetHiupa", "AddAccount", "Store" and "Reset". Remove on the list of its accounts takes
/// the account out of `accounts`.
class FakeUpd : public practice::ComObject<IQorUpd>, public Recorder {
public:
    qor::Segment hiupa;
    std::vector<qor::Segment> accounts;

    [[nodiscard]] qor::Upd Wrapped() { return qor::Upd(this); }

    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Store() override;
    HRESULT STDMETHODCALLTYPE GetUserID(BSTR* id) override { return Get(Bstr(prop::kUserID).get(), id); }
    HRESULT STDMETHODCALLTYPE GetAccounts(IQorSegments** out) override;
    HRESULT STDMETHODCALLTYPE SetHiupa(IQorSegment* segment) override;
    HRESULT STDMETHODCALLTYPE GetHiupa(IQorSegment** out) override;
    HRESULT STDMETHODCALLTYPE AddAccount(IQorSegment* segment) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
};

/// Its journal has "Reset".
class FakeBpd : public practice::ComObject<IQorBpd>, public Recorder {
public:
    std::vector<qor::Segment> segments;

    [[nodiscard]] qor::Bpd Wrapped() { return qor::Bpd(this); }

    HRESULT STDMETHODCALLTYPE GetSegments(IQorSegments** out) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
};
