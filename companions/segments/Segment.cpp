/*
 * Reads HBCI text into segments and writes segments back as text. ParseSegments lets a Reader
 * alternate between FindSegment and ReadSegment until only blanks are left, and any damage ends it
 * with an Error instead of a partial list. A Segment keeps its head as its first element, and Get
 * and Put count elements and components from 1.
 */
#include "companions/segments/Segment.h"

#include "companions/server/ComObject.h"
#include "framework/Text.h"
#include "support/Hex.h"

#include <algorithm>

namespace practice {

namespace {

constexpr char kEndOfSegment = '\'';
constexpr char kEndOfElement = '+';
constexpr char kEndOfComponent = ':';
constexpr char kEscape = '?';
constexpr char kBinaryMark = '@';

// Both the place of the version in the head and the least number of components that a head has.
constexpr int kVersionInHead = 3;

bool IsSeparator(char character)
{
    return character == kEndOfSegment || character == kEndOfElement || character == kEndOfComponent;
}

/// Short enough for an int.
bool IsNumber(std::string_view text)
{
    constexpr size_t kMaxDigits = 9;
    return !text.empty() && text.size() <= kMaxDigits && IsAllDigits(text);
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    [[nodiscard]] bool FindSegment()
    {
        // When only blanks are left the search gives npos, which the minimum turns into the end of
        // the text.
        position_ = std::min(text_.find_first_not_of("\r\n\t ", position_), text_.size());
        return position_ < text_.size();
    }

    [[nodiscard]] Segment ReadSegment()
    {
        const Segment::Element head = ReadElement();
        // In "HIUPA:4:2" the name is HIUPA, the number 4 and the version 2.
        if (head.size() < kVersionInHead || !IsSegmentName(head[0]) || !IsNumber(head[1]) ||
            !IsNumber(head[2]))
            Fail("Der Segmentkopf ist ungültig");

        Segment segment(head[0], ToInt(head[2]));
        // The constructor has set the number to 1. This puts the number as it was read in its
        // place, and keeps further components of the head.
        for (size_t index = 1; index < head.size(); ++index)
            segment.Put(1, static_cast<int>(index + 1), head[index]);
        // ReadElement leaves the separator behind it unread, and it cannot be a colon. So a plus
        // leads to one more element and an apostrophe ends the segment: "HKTLF:5:1+7+8'" has three
        // elements.
        while (Take() != kEndOfSegment)
            segment.Append(ReadElement());
        return segment;
    }

private:
    Segment::Element ReadElement()
    {
        Segment::Element element;
        // The binary mark counts only at the start of a component. An empty component is kept as
        // an empty text, so later ones hold their positions.
        do
            element.push_back(Skip(kBinaryMark) ? ReadBinary() : ReadText());
        while (Skip(kEndOfComponent));
        return element;
    }

    std::string ReadText()
    {
        std::string text;
        while (!IsSeparator(Peek())) {
            Skip(kEscape);
            text += Take();
        }
        return text;
    }

    std::string ReadBinary()
    {
        std::string digits;
        while (!Skip(kBinaryMark))
            digits += Take();
        // IsNumber must come first, as it keeps the digits short enough for ToInt. Comparing with
        // what is left, rather than adding to the position, cannot overflow.
        if (!IsNumber(digits) || static_cast<size_t>(ToInt(digits)) > text_.size() - position_)
            Fail("Die Länge der Binärdaten ist ungültig");

        // Taken by length alone, so separators within the bytes do not count: "@3@a+b" yields the
        // three bytes "a+b".
        const std::string_view bytes = text_.substr(position_, ToInt(digits));
        position_ += bytes.size();
        if (!IsSeparator(Peek()))
            Fail("Nach den Binärdaten fehlt ein Trennzeichen");
        return BytesToHex(AsBytes(bytes));
    }

    [[nodiscard]] char Peek() const
    {
        // The loops of the reader have no end check of their own. They end on cut-off data because
        // each step passes through here.
        if (position_ == text_.size())
            Fail("Das letzte Segment ist unvollständig");
        return text_[position_];
    }

    char Take()
    {
        const char character = Peek();
        ++position_;
        return character;
    }

    bool Skip(char character)
    {
        const bool found = Peek() == character;
        position_ += found;
        return found;
    }

    [[noreturn]] void Fail(const char* reason) const
    {
        throw Error(Format("Die HBCI-Daten sind beschädigt: %s (Stelle %zu).", reason, position_ + 1));
    }

    std::string_view text_;
    size_t position_ = 0;
};

void AppendElement(std::string& text, const Segment::Element& element)
{
    for (const std::string& component : element) {
        // Compares addresses, as a later component may have the same text as the first.
        if (&component != &element.front())
            text += kEndOfComponent;
        for (const char character : component) {
            // The binary mark is escaped too, or a text that starts with it would be read back as
            // binary data.
            if (IsSeparator(character) || character == kEscape || character == kBinaryMark)
                text += kEscape;
            text += character;
        }
    }
}

/// The entry of that number, with empty ones put in ahead of it where they are missing.
auto& Reach(auto& entries, int number)
{
    // Checked before the resize, so that a huge number cannot claim memory.
    if (number < 1 || number > Segment::kMaxPosition)
        throw Error("Ein Segment hat kein Feld an dieser Stelle.", E_INVALIDARG);
    // Grows but never shrinks. In a segment of nothing but its head, putting "x" at element 4,
    // component 2 is formatted as "HKTLF:1:1+++:x'".
    entries.resize(std::max<size_t>(entries.size(), number));
    return entries[number - 1];
}

} // namespace

Segment::Segment(std::string name, int version, std::vector<Element> data) : elements_(std::move(data))
{
    // The given data begin at element 2, behind the head.
    elements_.insert(elements_.begin(), Element{std::move(name), "1", std::to_string(version)});
}

int Segment::Version() const
{
    return ToInt(Get(1, kVersionInHead));
}

std::string Segment::Get(int element, int component) const
{
    // Reading outside the segment gives an empty text, where Put would extend it or throw.
    if (element < 1 || element > std::ssize(elements_))
        return {};
    const Element& components = elements_[element - 1];
    return component < 1 || component > std::ssize(components) ? "" : components[component - 1];
}

void Segment::Put(int element, int component, std::string text)
{
    Reach(Reach(elements_, element), component) = std::move(text);
}

bool IsSegmentName(std::string_view name)
{
    return (name.size() == 5 || name.size() == 6) &&
           name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

Segments ParseSegments(std::string_view text)
{
    Segments segments;
    for (Reader reader(text); reader.FindSegment();)
        segments.push_back(reader.ReadSegment());
    return segments;
}

std::string FormatSegments(const Segments& segments)
{
    std::string text;
    for (const Segment& segment : segments) {
        for (const Segment::Element& element : segment.Elements()) {
            AppendElement(text, element);
            // The last element is told by its address, and gets the end of the segment in place of
            // a plus.
            text += &element == &segment.Elements().back() ? kEndOfSegment : kEndOfElement;
        }
    }
    return text;
}

} // namespace practice
