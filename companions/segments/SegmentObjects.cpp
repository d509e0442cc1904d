#include "companions/segments/SegmentObjects.h"

#include "companions/segments/Fields.h"
#include "companions/server/Results.h"
#include "companions/storage/DataFiles.h"
#include "framework/ComError.h"
#include "framework/Text.h"
#include "framework/Variant.h"

/// Between the practice components only.
struct IPracticeSegment : IUnknown {
    [[nodiscard]] virtual const practice::Segment& Content() const noexcept = 0;
};

QOR_INTERFACE_ID(IPracticeSegment, 0x7A4C5181)

namespace practice {

namespace {

Variant CopyOf(VARIANT value)
{
    Variant copy;
    ThrowIfFailed(VariantCopyInd(copy.put(), &value));
    return copy;
}

FieldKey ToKey(const VARIANT& given)
{
    const Variant key = CopyOf(given);
    return key.IsText() ? FieldKey(key.ToText()) : FieldKey(key.ToInteger());
}

/// A text that is not of its field's type is handed out as it stands.
Variant ToValue(const std::string& text, FieldType type)
{
    if (text.empty())
        return {};
    if (type == FieldType::Number && IsAllDigits(text))
        return ToInt(text);
    if (type == FieldType::YesNo && (text == "J" || text == "N"))
        return text == "J" ? 1 : 0;
    if (type == FieldType::Date && text.size() == 8 && IsAllDigits(text))
        return text.substr(6) + '.' + text.substr(4, 2) + '.' + text.substr(0, 4);
    return text;
}

Segments LoadSegments(BSTR file)
{
    const std::string path = BstrToText(file);
    const std::optional<std::string> content = ReadFileIfThere(path);
    if (!content)
        throw Error(Format("Die Datei \"%s\" wurde nicht gefunden.", path.c_str()), STG_E_FILENOTFOUND);

    Segments segments = ParseSegments(*content);
    if (segments.empty())
        throw Error(Format("Die Datei \"%s\" enthält kein HBCI-Segment.", path.c_str()));
    return segments;
}

std::vector<SharedSegment> Share(const Segments& segments)
{
    std::vector<SharedSegment> shared;
    shared.reserve(segments.size());
    for (const Segment& segment : segments)
        shared.push_back(std::make_shared<Segment>(segment));
    return shared;
}

HRESULT DeclineToStore() noexcept
{
    return Guard([] { throw Error("Segmente werden nur mit ihrer UPD gespeichert.", E_NOTIMPL); });
}

class SegmentObject final : public ComObject<IQorSegment, IPracticeSegment> {
public:
    explicit SegmentObject(SharedSegment segment) : segment_(std::move(segment)) {}

    [[nodiscard]] const Segment& Content() const noexcept override { return *segment_; }

    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR path) noexcept override
    {
        return Guard([&] { *segment_ = LoadSegments(path).front(); });
    }

    HRESULT STDMETHODCALLTYPE Store() noexcept override { return DeclineToStore(); }

    HRESULT STDMETHODCALLTYPE PutField(VARIANT element, VARIANT component, VARIANT value) noexcept override
    {
        return Guard([&] {
            const Field field = FindField(*segment_, ToKey(element), ToKey(component));
            if (field.element == 1)
                throw Error("Der Segmentkopf lässt sich nicht ändern.", E_INVALIDARG);
            segment_->Put(field.element, field.component, CopyOf(value).ToText());
        });
    }

    HRESULT STDMETHODCALLTYPE GetField(VARIANT element, VARIANT component, VARIANT* value) noexcept override
    {
        return Guard([&] {
            VariantInit(&Out(value));
            const Field field = FindField(*segment_, ToKey(element), ToKey(component));
            *value = ToValue(segment_->Get(field.element, field.component), field.type).release();
        });
    }

    HRESULT STDMETHODCALLTYPE GetName(BSTR* name) noexcept override
    {
        return Guard([&] { Give(name, segment_->Name()); });
    }

    HRESULT STDMETHODCALLTYPE GetVersion(LONG* version) noexcept override
    {
        return Guard([&] { Out(version) = segment_->Version(); });
    }

private:
    SharedSegment segment_;
};

class SegmentsObject final : public ComObject<IQorSegments> {
public:
    explicit SegmentsObject(SharedSegments segments) : segments_(std::move(segments)) {}

    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR path) noexcept override
    {
        return Guard([&] { *segments_ = Share(LoadSegments(path)); });
    }

    HRESULT STDMETHODCALLTYPE Store() noexcept override { return DeclineToStore(); }

    HRESULT STDMETHODCALLTYPE GetCount(LONG* count) noexcept override
    {
        return Guard([&] { Out(count) = static_cast<LONG>(segments_->size()); });
    }

    HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorSegment** segment) noexcept override
    {
        return Guard([&] { Give(segment, MakeSegmentObject(*At(index))); });
    }

    HRESULT STDMETHODCALLTYPE Remove(LONG index) noexcept override
    {
        return Guard([&] { segments_->erase(At(index)); });
    }

    HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG version, LONG* index) noexcept override
    {
        return Guard([&] {
            constexpr int kAnyVersion = 0;
            const std::string wanted = BstrToText(name);
            const int exact = version == Segment::kMaxVersion ? HighestVersionOf(wanted) : version;
            Out(index) = IndexWhere(*segments_, [&](const SharedSegment& segment) {
                return segment->Name() == wanted && (exact == kAnyVersion || segment->Version() == exact);
            });
        });
    }

private:
    [[nodiscard]] std::vector<SharedSegment>::iterator At(LONG index) const
    {
        return std::next(segments_->begin(), static_cast<ptrdiff_t>(CheckedIndex(index, segments_->size())));
    }

    [[nodiscard]] int HighestVersionOf(const std::string& name) const
    {
        int highest = 0;
        for (const SharedSegment& segment : *segments_) {
            if (segment->Name() == name)
                highest = std::max(highest, segment->Version());
        }
        return highest;
    }

    SharedSegments segments_;
};

} // namespace

ComPtr<IQorSegment> MakeSegmentObject(SharedSegment segment)
{
    return ComPtr<IQorSegment>(segment ? new SegmentObject(std::move(segment)) : nullptr);
}

ComPtr<IQorSegment> MakeSegmentObject(const Segment& segment)
{
    return MakeSegmentObject(std::make_shared<Segment>(segment));
}

ComPtr<IQorSegments> MakeSegmentsObject(SharedSegments segments)
{
    return ComPtr<IQorSegments>(new SegmentsObject(std::move(segments)));
}

ComPtr<IQorSegments> MakeSegmentsObject(const Segments& segments)
{
    return MakeSegmentsObject(std::make_shared<std::vector<SharedSegment>>(Share(segments)));
}

Segment ContentOf(IQorSegment* object)
{
    ComPtr<IPracticeSegment> own;
    if (!object || FAILED(object->QueryInterface(__uuidof(IPracticeSegment), own.put_void())))
        throw Error("Es wurde kein Segment der Übungskomponenten übergeben.", E_INVALIDARG);
    return own->Content();
}

} // namespace practice
