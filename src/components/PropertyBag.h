#pragma once

#include "components/Object.h"
#include "components/api/Keys.h"
#include "components/api/Properties.h"
#include "framework/Text.h"

namespace qor {

/// What contacts and security media have in common: texts under the names of Properties.h.
template <class Interface>
class PropertyBag : public Object<Interface> {
public:
    using Object<Interface>::Object;

    /// Empty when the property is not set.
    [[nodiscard]] std::string GetProperty(std::string_view name) const
    {
        return this->template Get<std::string>(&Interface::GetProperty, Bstr(name).get());
    }

    void PutProperty(std::string_view name, std::string_view value) const
    {
        this->Call(&Interface::PutProperty, Bstr(name).get(), Bstr(value).get());
    }

    /// Empty as well when the property cannot be read.
    [[nodiscard]] std::string TryGetProperty(std::string_view name) const
    {
        std::string value;
        IgnoreComErrors([&] { value = GetProperty(name); });
        return value;
    }

    void TryPutProperty(std::string_view name, std::string_view value) const
    {
        IgnoreComErrors([&] { PutProperty(name, value); });
    }

    [[nodiscard]] int GetNumber(std::string_view name) const { return ToInt(GetProperty(name)); }

    /// Whether the property is exactly "1".
    [[nodiscard]] bool IsSet(std::string_view name) const { return GetProperty(name) == "1"; }

    [[nodiscard]] MediaType GetMediaType() const { return MediaType{GetNumber(prop::kSecurityMediaType)}; }
};

} // namespace qor
