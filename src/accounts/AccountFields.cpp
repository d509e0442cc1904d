/*
 * Reads and writes segment fields by the element and component that a UpdField names.
 */
#include "accounts/AccountFields.h"

namespace {

Variant ComponentOf(const UpdField& field)
{
    // An element that is no group is addressed by component number 1.
    return field.component ? Variant(field.component) : Variant(1);
}

} // namespace

std::string UpdField::Read(const qor::Segment& segment) const
{
    return ReadValue(segment).ToText();
}

Variant UpdField::ReadValue(const qor::Segment& segment) const
{
    return segment.GetField(element, ComponentOf(*this));
}

void UpdField::Write(const qor::Segment& segment, const Variant& value) const
{
    segment.PutField(element, ComponentOf(*this), value);
}
