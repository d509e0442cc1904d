#pragma once

#include "tvcom/Owners.h"

#include <streambuf>
#include <vector>

namespace tvCOM {

/// Lets a standard stream read and write a COM stream, whose failures are thrown as ErrorInfo.
///
/// The COM stream has one position for both directions. So the buffer holds either read-ahead or pending
/// output, never both, and settles the one before it turns to the other.
class StreamBuf : public std::streambuf {
public:
    /// The stream may be null.
    StreamBuf(IStream* stream, int bufferSize);
    StreamBuf(const StreamBuf&) = delete;
    StreamBuf& operator=(const StreamBuf&) = delete;
    /// Cannot tell of a write that fails; whoever needs to know calls Detach first.
    ~StreamBuf() override;

    void Attach(IStream* stream);
    /// Lets the stream go even when writing the pending output fails.
    void Detach();

    /// The stream or null, with the output written and at the position of the reader. The caller releases it.
    void GetStream(IStream** stream);
    /// The same without a reference for the caller.
    IStream* Flush();

protected:
    int_type overflow(int_type character) override;
    int_type underflow() override;
    int sync() override;

private:
    void WritePendingOutput();
    void GiveBackReadAhead();
    void Forget() noexcept;

    ComPtr<IStream> stream_;
    ULONG bufferSize_;
    /// Empty until the first read or write.
    std::vector<char> buffer_;
};

} // namespace tvCOM
