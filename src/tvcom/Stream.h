#pragma once

#include "tvcom/StreamBuf.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>

namespace tvCOM {

/// A standard stream on a COM stream. It is positioned with Seek, not with seekg or seekp.
class Stream : public std::iostream {
public:
    /// The stream may be null.
    Stream(IStream* stream, int bufferSize);
    /// On a block of global memory; null makes a new one.
    Stream(HGLOBAL memory, bool deleteOnRelease, int bufferSize);
    /// On a copy of the data, at its start.
    Stream(std::span<const std::byte> data, int bufferSize);

    void Attach(IStream* stream) { buffer_.Attach(stream); }
    void Detach() { buffer_.Detach(); }
    void GetStream(IStream** stream) { buffer_.GetStream(stream); }

    // These write pending output and give back read-ahead first. Without a stream they throw E_UNEXPECTED.

    /// Returns the new position.
    std::uint64_t Seek(std::int64_t offset, STREAM_SEEK origin);
    void SetSize(std::uint64_t size);
    [[nodiscard]] std::uint64_t GetSize();
    [[nodiscard]] HGLOBAL GetHGlobal();

private:
    [[nodiscard]] ComPtr<IStream> Synchronised();

    StreamBuf buffer_;
};

} // namespace tvCOM
