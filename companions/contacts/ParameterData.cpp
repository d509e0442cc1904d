#include "companions/contacts/ParameterData.h"

#include "companions/segments/SegmentObjects.h"
#include "companions/server/Results.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"

namespace practice {

namespace {

class Upd final : public ComObject<IQorUpd> {
public:
    explicit Upd(std::shared_ptr<CustomerData> customer) : customer_(std::move(customer)) {}

    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR /*path*/) noexcept override
    {
        return Guard([] { throw Error("Eine UPD lässt sich nicht aus einer Datei laden.", E_NOTIMPL); });
    }

    HRESULT STDMETHODCALLTYPE Store() noexcept override
    {
        return Guard([&] {
            if (!stored_)
                return;
            const std::string text = FormatSegments(Content());
            const DataLock lock;
            if (customer_->Get(prop::kUPD) != *stored_)
                throw Error("Die Kontodaten wurden inzwischen an anderer Stelle geändert.", STG_E_NOTCURRENT);
            customer_->Put(prop::kUPD, text);
            stored_ = text;
        });
    }

    HRESULT STDMETHODCALLTYPE GetUserID(BSTR* userId) noexcept override
    {
        return Guard([&] { Give(userId, customer_->Get(prop::kUserID)); });
    }

    HRESULT STDMETHODCALLTYPE GetAccounts(IQorSegments** accounts) noexcept override
    {
        return Guard([&] {
            CatchUp();
            Give(accounts, MakeSegmentsObject(accounts_));
        });
    }

    HRESULT STDMETHODCALLTYPE SetHiupa(IQorSegment* hiupa) noexcept override
    {
        return Guard([&] {
            CatchUp();
            hiupa_ = Adopt(hiupa, "HIUPA");
        });
    }

    HRESULT STDMETHODCALLTYPE GetHiupa(IQorSegment** hiupa) noexcept override
    {
        return Guard([&] {
            CatchUp();
            Give(hiupa, MakeSegmentObject(hiupa_));
        });
    }

    HRESULT STDMETHODCALLTYPE AddAccount(IQorSegment* hiupd) noexcept override
    {
        return Guard([&] {
            CatchUp();
            accounts_->push_back(Adopt(hiupd, "HIUPD"));
        });
    }

    HRESULT STDMETHODCALLTYPE Reset() noexcept override
    {
        return Guard([&] {
            customer_->Put(prop::kUPD, "");
            Load("");
        });
    }

private:
    static SharedSegment Adopt(IQorSegment* object, const std::string& name)
    {
        auto segment = std::make_shared<Segment>(ContentOf(object));
        if (segment->Name() != name)
            throw Error("An diese Stelle der UPD gehört ein Segment " + name + ".", E_INVALIDARG);
        return segment;
    }

    /// Changes that were not stored last until the customer gets another UPD.
    void CatchUp()
    {
        if (const std::string text = customer_->Get(prop::kUPD); text != stored_)
            Load(text);
    }

    void Load(const std::string& text)
    {
        const Segments segments = ParseSegments(text);
        hiupa_.reset();
        accounts_->clear();
        for (const Segment& segment : segments) {
            if (segment.Name() == "HIUPA")
                hiupa_ = std::make_shared<Segment>(segment);
            else
                accounts_->push_back(std::make_shared<Segment>(segment));
        }
        stored_ = text;
    }

    [[nodiscard]] Segments Content() const
    {
        Segments segments;
        if (hiupa_)
            segments.push_back(*hiupa_);
        for (const SharedSegment& account : *accounts_)
            segments.push_back(*account);
        return segments;
    }

    std::shared_ptr<CustomerData> customer_;
    /// The customer's text that the segments were read from or written to last.
    std::optional<std::string> stored_;
    SharedSegment hiupa_;
    SharedSegments accounts_ = std::make_shared<std::vector<SharedSegment>>();
};

class Bpd final : public ComObject<IQorBpd> {
public:
    explicit Bpd(std::shared_ptr<CustomerData> customer) : customer_(std::move(customer)) {}

    HRESULT STDMETHODCALLTYPE GetSegments(IQorSegments** segments) noexcept override
    {
        return Guard([&] { Give(segments, MakeSegmentsObject(ParseSegments(customer_->Get(prop::kBPD)))); });
    }

    HRESULT STDMETHODCALLTYPE Reset() noexcept override
    {
        return Guard([&] { customer_->Put(prop::kBPD, ""); });
    }

private:
    std::shared_ptr<CustomerData> customer_;
};

} // namespace

ComPtr<IQorUpd> MakeUpd(std::shared_ptr<CustomerData> customer)
{
    return ComPtr<IQorUpd>(new Upd(std::move(customer)));
}

ComPtr<IQorBpd> MakeBpd(std::shared_ptr<CustomerData> customer)
{
    return ComPtr<IQorBpd>(new Bpd(std::move(customer)));
}

} // namespace practice
