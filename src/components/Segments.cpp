#include "components/Segments.h"

namespace qor {

void Segment::LoadFromFile(std::string_view path) const
{
    Call(&IQorSegment::LoadFromFile, Bstr(path).get());
}

std::string Segment::GetName() const
{
    return Get<std::string>(&IQorSegment::GetName);
}

int Segment::GetVersion() const
{
    return Get<int>(&IQorSegment::GetVersion);
}

Variant Segment::GetField(const Variant& element, const Variant& component) const
{
    return Get<Variant>(&IQorSegment::GetField, element.get(), component.get());
}

void Segment::PutField(const Variant& element, const Variant& component, const Variant& value) const
{
    Call(&IQorSegment::PutField, element.get(), component.get(), value.get());
}

void Segments::LoadFromFile(std::string_view path) const
{
    Call(&IQorSegments::LoadFromFile, Bstr(path).get());
}

int Segments::GetCount() const
{
    return Get<int>(&IQorSegments::GetCount);
}

Segment Segments::GetItem(int index) const
{
    return Get<Segment>(&IQorSegments::GetItem, index);
}

void Segments::Remove(int index) const
{
    Call(&IQorSegments::Remove, index);
}

int Segments::Find(std::string_view name, int version) const
{
    return Get<int>(&IQorSegments::Find, Bstr(name).get(), version);
}

std::string Upd::GetUserID() const
{
    return Get<std::string>(&IQorUpd::GetUserID);
}

Segments Upd::GetAccounts() const
{
    return Get<Segments>(&IQorUpd::GetAccounts);
}

Segment Upd::GetHiupa() const
{
    return Get<Segment>(&IQorUpd::GetHiupa);
}

void Upd::SetHiupa(const Segment& hiupa) const
{
    Call(&IQorUpd::SetHiupa, hiupa.get());
}

void Upd::AddAccount(const Segment& hiupd) const
{
    Call(&IQorUpd::AddAccount, hiupd.get());
}

void Upd::Store() const
{
    Call(&IQorUpd::Store);
}

void Upd::Reset() const
{
    Call(&IQorUpd::Reset);
}

Segments Bpd::GetSegments() const
{
    return Get<Segments>(&IQorBpd::GetSegments);
}

void Bpd::Reset() const
{
    Call(&IQorBpd::Reset);
}

std::string SegmentDescription::GetText() const
{
    return Get<std::string>(&IQorSegmentDescription::GetText);
}

SegmentDescription Syntax::GetDescription(std::string_view name, int version) const
{
    return Get<SegmentDescription>(&IQorSyntax::GetDescription, Bstr(name).get(), version);
}

} // namespace qor
