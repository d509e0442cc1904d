// Numbers of 32 bits, lowest byte first, and texts behind their length.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace practice {

class Packer {
public:
    template <class Number>
    Packer& PutNumber(Number number)
    {
        const auto value = static_cast<std::uint32_t>(number);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }

    Packer& PutText(std::string_view text)
    {
        PutNumber(text.size());
        bytes_.append(text);
        return *this;
    }

    [[nodiscard]] const std::string& Packed() const noexcept { return bytes_; }

private:
    std::string bytes_;
};

/// Throws std::out_of_range rather than read beyond the end.
class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) noexcept : rest_(bytes) {}

    template <class Number = std::uint32_t>
    [[nodiscard]] Number TakeNumber()
    {
        std::uint32_t value = 0;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return static_cast<Number>(value);
    }

    [[nodiscard]] std::string TakeText() { return std::string(Take(TakeNumber())); }

private:
    std::string_view Take(size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        if (taken.size() < count)
            throw std::out_of_range("The packed bytes end too soon.");
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

} // namespace practice
