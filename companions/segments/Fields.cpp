/*
 * Turns the German names of segment fields into element and component positions, and reads and
 * writes fields through them. FindField tries the rows of one table, with Match for each half of
 * the key and AppliesTo for the segment. GetField and PutField rely on it, and WithoutSecrets goes
 * through the same table for the fields to mask. The texts pass through unconverted; the type is
 * only reported by FindField.
 */
#include "companions/segments/Fields.h"

#include "companions/server/ComObject.h"
#include "framework/Text.h"

#include <optional>

namespace practice {

namespace {

using enum FieldType;

struct Layout {
    /// The names of the segments that have this field, with blanks around each.
    std::string_view segments;
    // Without the number of the repetition, which Match expects behind it.
    std::string_view element;
    /// Empty for an element that is not a group.
    std::string_view component;
    // The position of the first repetition.
    Field field;
    /// How far it is to the next repetition of the element, or of the component. 0 when there is none.
    int elementStride = 0;
    int componentStride = 0;
};

// In HITAZ the element "TANInformation" repeats from element 7 on, one element apart. In HITANS
// everything stays in element 5 and the repetitions lie 11 components apart, so the second
// "TANVerfahrenName" is component 19.
constexpr Layout kLayouts[] = {
    {" HIUPA ", "Benutzerkennung", "", {2, 1}},
    {" HIUPA ", "UPDVersion", "", {3, 1, Number}},
    {" HIUPA ", "UPDVerwendung", "", {4, 1, Number}},

    {" HIUPD ", "Kontoverbindung", "Kontonummer", {2, 1}},
    {" HIUPD ", "Kontoverbindung", "Laenderkennzeichen", {2, 3}},
    {" HIUPD ", "Kontoverbindung", "Kreditinstitutcode", {2, 4}},
    {" HIUPD ", "IBAN", "", {3, 1}},
    {" HIUPD ", "Kundenid", "", {4, 1}},
    {" HIUPD ", "Kontowaehrung", "", {6, 1}},
    {" HIUPD ", "NameEins", "", {7, 1}},
    {" HIUPD ", "NameZwei", "", {8, 1}},
    {" HIUPD ", "Kontoproduktbezeichnung", "", {9, 1}},

    {" HISPA ", "Kontoverbindung", "IBAN", {2, 2}, 1},
    {" HISPA ", "Kontoverbindung", "Kontonummer", {2, 4}, 1},

    {" HIPINS ", "Parameter", "MinPINLaenge", {5, 1, Number}},
    {" HIPINS ", "Parameter", "MaxPINLaenge", {5, 2, Number}},
    {" HITANS ", "Parameter", "Sicherheitsfunktion", {5, 5}, 0, 11},
    {" HITANS ", "Parameter", "TANVerfahrenName", {5, 8}, 0, 11},
    {" HITLFS ", "Parameter", "TANListenFreischaltungsmodus", {5, 1, Number}},
    {" HITSPS ", "Parameter", "TANListennummerErforderlichCode", {5, 1, Number}},
    {" DITLFS DITSPS ", "Parameter", "TANListennummerErforderlich", {4, 1, YesNo}},

    {" HKPAE DKPAE ", "NeuePIN", "", {2, 1, Secret}},
    {" HKTLF DKTLF HKTSP DKTSP ", "TANListennummer", "", {2, 1}},
    {" HKTLF DKTLF ", "NeueTAN", "", {3, 1, Secret}},

    {" HITAZ DITAZ ", "Zustandskennzeichen", "", {2, 1}},
    {" HITAZ DITAZ ", "TANListennummer", "", {3, 1}},
    {" HITAZ DITAZ ", "Erstellungsdatum", "", {4, 1, Date}},
    {" HITAZ DITAZ ", "TANInformation", "Verbrauchskennzeichen", {7, 1, Number}, 1},
    {" HITAZ DITAZ ", "TANInformation", "Verbrauchserlaeuterung", {7, 2}, 1},
    {" HITAZ DITAZ ", "TANInformation", "TAN", {7, 3}, 1},
    {" HITAZ DITAZ ", "TANInformation", "Verbrauchsdatum", {7, 4, Date}, 1},
    {" HITAZ DITAZ ", "TANInformation", "Verbrauchsuhrzeit", {7, 5}, 1},
};

bool AppliesTo(const Layout& layout, const Segment& segment)
{
    // The blanks make it a match of whole names: "HITAN" is not found in " HITANS ".
    return Contains(layout.segments, ' ' + segment.Name() + ' ');
}

/// The position that a key stands for, when it stands for the entry of this name and first position.
std::optional<int> Match(const FieldKey& key, std::string_view name, int first, int stride)
{
    // A number fits the first repetition alone. In HITANS, "Parameter1" with component 8 is found,
    // but with component 19 it is not.
    if (const int* number = std::get_if<int>(&key))
        return *number == first ? std::optional(first) : std::nullopt;

    constexpr size_t kMaxDigits = 4;
    const std::string& given = std::get<std::string>(key);
    // An element that is not a group has no component name, so its component is reached by number,
    // such as the default 1.
    if (name.empty() || !given.starts_with(name))
        return std::nullopt;
    const std::string digits = given.substr(name.size());
    // Whatever follows the name must be one to four digits, or it counts as 0 and is refused
    // below. "TANListennummerErforderlichCode1" leaves "Code1" behind
    // "TANListennummerErforderlich" and so does not match it. The limit on digits also keeps the
    // product below within an int.
    const int repetition = IsAllDigits(digits) && digits.size() <= kMaxDigits ? ToInt(digits) : 0;
    // Without a stride, a second repetition would land on the position of the first.
    if (repetition < 1 || (repetition > 1 && stride == 0))
        return std::nullopt;
    // "TANInformation3" gives 7 + 2 * 1 = 9.
    return first + (repetition - 1) * stride;
}

std::string Spell(const FieldKey& key)
{
    const int* number = std::get_if<int>(&key);
    return number ? std::to_string(*number) : std::get<std::string>(key);
}

} // namespace

Field FindField(const Segment& segment, const FieldKey& element, const FieldKey& component)
{
    // Two numbers are taken as they are, without a look at the table or a check of their range.
    // The type stays Text, even where the table has another for that position.
    if (std::holds_alternative<int>(element) && std::holds_alternative<int>(component))
        return {std::get<int>(element), std::get<int>(component)};

    for (const Layout& layout : kLayouts) {
        const Field& first = layout.field;
        const auto atElement = Match(element, layout.element, first.element, layout.elementStride);
        const auto atComponent = Match(component, layout.component, first.component, layout.componentStride);
        if (atElement && atComponent && AppliesTo(layout, segment))
            return {*atElement, *atComponent, first.type};
    }
    throw Error(Format("Das Segment %s hat kein Feld %s, %s.", segment.Name().c_str(), Spell(element).c_str(),
                       Spell(component).c_str()),
                DISP_E_UNKNOWNNAME);
}

std::string GetField(const Segment& segment, const FieldKey& element, const FieldKey& component)
{
    const Field field = FindField(segment, element, component);
    // A name unknown for the segment throws, while a known field that the segment does not contain
    // reads as empty.
    return segment.Get(field.element, field.component);
}

void PutField(Segment& segment, const FieldKey& element, const FieldKey& component, std::string text)
{
    const Field field = FindField(segment, element, component);
    segment.Put(field.element, field.component, std::move(text));
}

Segment WithoutSecrets(Segment segment)
{
    // The rows marked Secret have no strides, so one position for each is enough. Put makes room
    // where the field is missing, so the asterisks appear there too.
    for (const Layout& layout : kLayouts) {
        if (layout.field.type == Secret && AppliesTo(layout, segment))
            segment.Put(layout.field.element, layout.field.component, "******");
    }
    return segment;
}

} // namespace practice
