#include "tests/harness/FakeBank.h"

using practice::ComObject;
using practice::Guard;

namespace {

std::string TextOf(const VARIANT& value)
{
    Variant copy;
    ThrowIfFailed(VariantCopy(copy.put(), const_cast<VARIANT*>(&value)));
    return copy.ToText();
}

template <class Wrapper, class Interface>
HRESULT HandOut(Wrapper object, Interface** out)
{
    *out = object.detach();
    return S_OK;
}

HRESULT HandOutNumber(size_t number, LONG* out)
{
    *out = static_cast<LONG>(number);
    return S_OK;
}

class Segments : public ComObject<IQorSegments> {
public:
    /// A list of its own.
    explicit Segments(std::vector<qor::Segment> items) : own_(std::move(items)) {}

    /// The owner's list, from which Remove takes the item, as from a component's own collection.
    Segments(std::vector<qor::Segment>& items, ComPtr<IUnknown> owner)
        : items_(items), owner_(std::move(owner))
    {}

    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Store() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCount(LONG* count) override { return HandOutNumber(items_.size(), count); }

    HRESULT STDMETHODCALLTYPE Remove(LONG index) override
    {
        if (!owner_)
            return E_NOTIMPL;
        return Guard([&] { items_.erase(items_.begin() + static_cast<ptrdiff_t>(Checked(index))); });
    }

    HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorSegment** out) override
    {
        return Guard([&] { return HandOut(items_.at(index), out); });
    }

    /// The last that fits, so list the versions of a segment in rising order.
    HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG version, LONG* index) override
    {
        const bool any = version == qor::Segments::kAnyVersion || version == qor::Segments::kHighestVersion;
        return Guard([&] {
            for (*index = static_cast<LONG>(items_.size()) - 1; *index >= 0; --*index) {
                const qor::Segment& item = items_[*index];
                if (item.GetName() == BstrToText(name) && (any || item.GetVersion() == version))
                    break;
            }
        });
    }

private:
    [[nodiscard]] size_t Checked(LONG index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= items_.size())
            throw std::out_of_range("Remove");
        return static_cast<size_t>(index);
    }

    std::vector<qor::Segment> own_;
    std::vector<qor::Segment>& items_ = own_;
    ComPtr<IUnknown> owner_;
};

class Job : public ComObject<IQorJobEntry>, JobParts {
public:
    explicit Job(JobParts parts) : JobParts(std::move(parts)) {}

    HRESULT STDMETHODCALLTYPE GetJobSegment(IQorSegment** out) override { return HandOut(job, out); }
    HRESULT STDMETHODCALLTYPE GetReturnSegment(IQorSegment** out) override { return HandOut(returns, out); }
    HRESULT STDMETHODCALLTYPE GetResultSegments(IQorSegments** out) override
    {
        return HandOut(SegmentList(results), out);
    }
    HRESULT STDMETHODCALLTYPE GetAdditionalReturn1(IQorSegment** out) override
    {
        return HandOut(additionalReturn1, out);
    }
    HRESULT STDMETHODCALLTYPE GetAdditionalReturn2(IQorSegment** out) override
    {
        return HandOut(additionalReturn2, out);
    }
};

class Jobs : public ComObject<IQorJobList> {
public:
    explicit Jobs(std::vector<JobParts> items) : items_(std::move(items)) {}

    HRESULT STDMETHODCALLTYPE GetCount(LONG* count) override { return HandOutNumber(items_.size(), count); }

    HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorJobEntry** out) override
    {
        return Guard([&] { return HandOut(Make<Job>(items_.at(index)), out); });
    }

private:
    std::vector<JobParts> items_;
};

class Response : public ComObject<IQorResponse>, ResponseParts {
public:
    explicit Response(ResponseParts parts) : ResponseParts(std::move(parts)) {}

    HRESULT STDMETHODCALLTYPE GetJobs(IQorJobList** out) override { return HandOut(Make<Jobs>(jobs), out); }
    HRESULT STDMETHODCALLTYPE GetMessageReturn(IQorSegment** out) override
    {
        return HandOut(messageReturn, out);
    }
    HRESULT STDMETHODCALLTYPE GetOtherReturns(IQorJobList** out) override
    {
        return HandOut(Make<Jobs>(otherReturns), out);
    }
    HRESULT STDMETHODCALLTYPE GetSegments(IQorSegments** out) override
    {
        return HandOut(SegmentList(segments), out);
    }
};

} // namespace

FakeSegment::FakeSegment(std::string name, decltype(properties) fields, int version)
    : name_(std::move(name)), version_(version)
{
    properties = std::move(fields);
}

HRESULT FakeSegment::PutField(VARIANT element, VARIANT component, VARIANT value)
{
    return Guard([&] {
        return Put(Bstr(TextOf(element) + ',' + TextOf(component)).get(), Bstr(TextOf(value)).get());
    });
}

HRESULT FakeSegment::GetField(VARIANT element, VARIANT component, VARIANT* value)
{
    return Guard([&] {
        const std::string field = TextOf(element) + ',' + TextOf(component);
        Read("Get " + field);
        *value = (properties.contains(field) ? Variant(properties[field]) : Variant()).release();
    });
}

HRESULT FakeSegment::GetName(BSTR* name)
{
    return Guard([&] {
        Read("GetName");
        *name = Bstr(name_).release();
    });
}

HRESULT FakeSegment::GetVersion(LONG* version)
{
    return HandOutNumber(version_, version);
}

qor::Segment ReturnSegment(const std::string& name, const std::vector<BankMessage>& messages)
{
    const auto segment = Make<FakeSegment>(name);
    int group = 2;
    for (const BankMessage& message : messages) {
        segment->properties[Format("%d,1", group)] = Format("%04d", message.code);
        segment->properties[Format("%d,3", group)] = message.text;
        int component = 4;
        for (const std::string& parameter : message.parameters)
            segment->properties[Format("%d,%d", group, component++)] = parameter;
        ++group;
    }
    return segment->Wrapped();
}

qor::Segments SegmentList(std::vector<qor::Segment> segments)
{
    return qor::Segments(Make<Segments>(std::move(segments)).get());
}

qor::Response MakeResponse(ResponseParts parts)
{
    return qor::Response(Make<Response>(std::move(parts)).get());
}

qor::Response BankSays(const std::vector<BankMessage>& messages)
{
    return MakeResponse({.segments = {ReturnSegment("HIRMS", messages)}});
}

HRESULT FakeDialog::Open(LONG kind, BSTR name, LONG, IQorResponse** response)
{
    return Guard([&] {
        *response = AnswerTo("Open " + std::to_string(kind) + ',' + BstrToText(name));
        open_ = true;
    });
}

HRESULT FakeDialog::SendPredefined(LONG request, LONG, IQorResponse** response)
{
    return Guard([&] { *response = AnswerTo("SendPredefined " + std::to_string(request)); });
}

HRESULT FakeDialog::SendJob(IQorSegment* job, IQorResponse** response)
{
    return Guard([&] {
        lastJob = qor::Segment(job);
        *response = AnswerTo("SendJob " + lastJob.GetName());
    });
}

HRESULT FakeDialog::GetState(LONG* state)
{
    return HandOutNumber(open_ ? kDialogStateOpen : 0, state);
}

HRESULT FakeDialog::GetBankUserID(VARIANT* id)
{
    return Guard([&] { *id = Variant(bankUserId).release(); });
}

HRESULT FakeDialog::PutHBCIVersion(LONG newVersion)
{
    return Guard([&] {
        Act("PutHBCIVersion " + std::to_string(newVersion));
        version = newVersion;
    });
}

HRESULT FakeDialog::GetHBCIVersion(LONG* currentVersion)
{
    return HandOutNumber(version, currentVersion);
}

HRESULT FakeDialog::GetParameters(IQorCustomer** out)
{
    return HandOut(parameters, out);
}

HRESULT FakeDialog::GetSecurity(IQorSecurity** out)
{
    return HandOut(medium, out);
}

IQorResponse* FakeDialog::AnswerTo(const std::string& call)
{
    Act(call);
    if (whenSent)
        whenSent(call);
    if (answers.empty())
        return BankSays({}).detach();
    IQorResponse* answer = answers.front().detach();
    answers.pop_front();
    return answer;
}

HRESULT FakeDialog::End(const std::string& call)
{
    return Guard([&] {
        Act(call);
        open_ = false;
    });
}

HRESULT FakeUpd::Store()
{
    return Guard([&] { Act("Store"); });
}

HRESULT FakeUpd::GetAccounts(IQorSegments** out)
{
    return HandOut(qor::Segments(Make<Segments>(accounts, practice::AsUnknown(ComPtr<FakeUpd>(this))).get()),
                   out);
}

HRESULT FakeUpd::SetHiupa(IQorSegment* segment)
{
    return Guard([&] {
        Act("SetHiupa");
        hiupa = qor::Segment(segment);
    });
}

HRESULT FakeUpd::GetHiupa(IQorSegment** out)
{
    return HandOut(hiupa, out);
}

HRESULT FakeUpd::AddAccount(IQorSegment* segment)
{
    return Guard([&] {
        Act("AddAccount");
        accounts.emplace_back(segment);
    });
}

HRESULT FakeUpd::Reset()
{
    return Guard([&] {
        Act("Reset");
        hiupa.reset();
        accounts.clear();
    });
}

HRESULT FakeBpd::GetSegments(IQorSegments** out)
{
    return HandOut(SegmentList(segments), out);
}

HRESULT FakeBpd::Reset()
{
    return Guard([&] {
        Act("Reset");
        segments.clear();
    });
}
