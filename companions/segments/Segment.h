#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace practice {

/// The content of one HBCI segment: data elements, each of one or more components, all of them texts.
/// Both count from 1, and element 1 is the head with the name, the number and the version.
class Segment {
public:
    using Element = std::vector<std::string>;

    /// The highest number of an element or a component that can be put.
    static constexpr int kMaxPosition = 9999;
    static constexpr int kMaxVersion = 999;

    Segment(std::string name, int version, std::vector<Element> data = {});

    [[nodiscard]] const std::string& Name() const { return elements_[0][0]; }
    [[nodiscard]] int Version() const;
    [[nodiscard]] const std::vector<Element>& Elements() const noexcept { return elements_; }

    /// Empty when there is no such field.
    [[nodiscard]] std::string Get(int element, int component = 1) const;
    void Put(int element, int component, std::string text);
    void Append(Element element) { elements_.push_back(std::move(element)); }

private:
    std::vector<Element> elements_;
};

using Segments = std::vector<Segment>;

/// Five or six capitals and digits.
[[nodiscard]] bool IsSegmentName(std::string_view name);

/// Reads HBCI syntax. Binary data become hex texts, and line breaks between segments are passed over.
/// Throws `Error` for anything that is not a row of whole segments.
[[nodiscard]] Segments ParseSegments(std::string_view text);

[[nodiscard]] std::string FormatSegments(const Segments& segments);

} // namespace practice
