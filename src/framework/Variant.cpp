#include "framework/Variant.h"

#include "framework/Bstr.h"
#include "framework/ComError.h"

#include <utility>

Variant::Variant(int number) noexcept
{
    value_.vt = VT_I4;
    value_.lVal = number;
}

Variant::Variant(const char* text) : Variant(std::string(text)) {}

Variant::Variant(const std::string& text)
{
    value_.bstrVal = Bstr(text).release();
    value_.vt = VT_BSTR;
}

Variant& Variant::operator=(Variant&& other) noexcept
{
    std::swap(value_, other.value_);
    return *this;
}

VARIANT* Variant::put() noexcept
{
    VariantClear(&value_);
    return &value_;
}

VARIANT Variant::release() noexcept
{
    return std::exchange(value_, VARIANT{});
}

std::string Variant::ToText() const
{
    return BstrToText(ChangeType(VT_BSTR).value_.bstrVal);
}

int Variant::ToInteger() const
{
    return ChangeType(VT_I4).value_.lVal;
}

Variant Variant::ChangeType(VARTYPE type) const
{
    Variant converted;
    ThrowIfFailed(VariantChangeType(converted.put(), const_cast<VARIANT*>(&value_), 0, type));
    return converted;
}
