// The German names of the fields of the segments that the practice banks speak. There is one layout for
// each segment, whatever its version.
#pragma once

#include "companions/segments/Segment.h"

#include <variant>

namespace practice {

enum class FieldType {
    Text,
    /// A PIN or a TAN.
    Secret,
    Number,
    /// "J" or "N".
    YesNo,
    /// Year, month and day in eight digits, handed out as "31.12.2024".
    Date,
};

struct Field {
    int element = 0;
    int component = 0;
    FieldType type = FieldType::Text;
};

/// A number, or a name that ends in the number of its repetition, such as "TANInformation3".
using FieldKey = std::variant<int, std::string>;

/// Throws `Error` for a name that the segment does not have. Fields given by two numbers are texts.
[[nodiscard]] Field FindField(const Segment& segment, const FieldKey& element, const FieldKey& component = 1);

[[nodiscard]] std::string GetField(const Segment& segment, const FieldKey& element,
                                   const FieldKey& component = 1);
void PutField(Segment& segment, const FieldKey& element, const FieldKey& component, std::string text);

/// The segment with asterisks in place of its PINs and TANs.
[[nodiscard]] Segment WithoutSecrets(Segment segment);

} // namespace practice
