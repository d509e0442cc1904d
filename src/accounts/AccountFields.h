// The fields of the segments that make up a contact's user parameter data.
#pragma once

#include "components/Segments.h"

struct UpdField {
    const char* element;
    /// Null for an element that is no group.
    const char* component = nullptr;

    /// Empty for a field without a value.
    [[nodiscard]] std::string Read(const qor::Segment& segment) const;
    /// As the segment has it: empty, a text or a number.
    [[nodiscard]] Variant ReadValue(const qor::Segment& segment) const;
    void Write(const qor::Segment& segment, const Variant& value) const;
};

/// One account.
namespace hiupd {
inline constexpr UpdField kCountry{"Kontoverbindung1", "Laenderkennzeichen1"};
inline constexpr UpdField kBankCode{"Kontoverbindung1", "Kreditinstitutcode1"};
inline constexpr UpdField kAccountNumber{"Kontoverbindung1", "Kontonummer1"};
inline constexpr UpdField kCustomerId{"Kundenid1"};
inline constexpr UpdField kCurrency{"Kontowaehrung1"};
inline constexpr UpdField kName1{"NameEins1"};
inline constexpr UpdField kName2{"NameZwei1"};
inline constexpr UpdField kProductName{"Kontoproduktbezeichnung1"};
} // namespace hiupd

/// What holds for all of a user's accounts.
namespace hiupa {
inline constexpr UpdField kUserId{"Benutzerkennung1"};
inline constexpr UpdField kVersion{"UPDVersion1"};
inline constexpr UpdField kUsage{"UPDVerwendung1"};
} // namespace hiupa

inline constexpr const char* kEuro = "EUR";
