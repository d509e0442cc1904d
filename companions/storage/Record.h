#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

/// Texts under names: what a contact, the settings or a bank's customer consist of.
class Record {
public:
    /// Empty when there is none.
    [[nodiscard]] std::string Get(std::string_view name) const;
    void Put(std::string_view name, std::string_view text);

    bool operator==(const Record&) const = default;

    /// Nothing when there is no such file. Throws `Error` for one that is damaged or cannot be read.
    [[nodiscard]] static std::optional<Record> Load(const std::string& path);
    /// Replaces the file whole or not at all.
    void Save(const std::string& path) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace practice
