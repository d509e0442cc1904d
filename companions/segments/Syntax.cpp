#include "companions/segments/Syntax.h"

#include "companions/server/Results.h"

namespace practice {

namespace {

/// Null for a segment that is no job of the practice banks.
const char* NameOfJob(std::string_view segment)
{
    constexpr std::pair<std::string_view, const char*> kJobs[] = {
        {"PAE", "PIN-Änderung"},
        {"PSP", "PIN-Sperre"},
        {"PSA", "Aufhebung der PIN-Sperre"},
        {"TLA", "Anforderung einer TAN-Liste"},
        {"TLF", "Freischaltung einer TAN-Liste"},
        {"TSP", "Sperre einer TAN-Liste"},
        {"TAZ", "Anforderung der TAN-Verbrauchsinformationen"},
        {"SPA", "Anforderung der SEPA-Kontoverbindung"},
    };
    if (!segment.starts_with("HK") && !segment.starts_with("DK"))
        return nullptr;
    for (const auto& [code, name] : kJobs) {
        if (segment.substr(2) == code)
            return name;
    }
    return nullptr;
}

class Description final : public ComObject<IQorSegmentDescription> {
public:
    explicit Description(const char* text) : text_(text) {}

    HRESULT STDMETHODCALLTYPE GetText(BSTR* text) noexcept override
    {
        return Guard([&] { Give(text, text_); });
    }

private:
    const char* text_;
};

class Syntax final : public ComObject<IQorSyntax> {
public:
    HRESULT STDMETHODCALLTYPE GetDescription(BSTR name, LONG /*version*/,
                                             IQorSegmentDescription** description) noexcept override
    {
        return Guard([&] {
            const char* text = NameOfJob(BstrToText(name));
            Give(description, text ? Make<Description>(text) : ComPtr<Description>());
        });
    }
};

} // namespace

ComPtr<IUnknown> MakeSyntax()
{
    return AsUnknown(Make<Syntax>());
}

} // namespace practice
