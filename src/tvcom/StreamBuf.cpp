#include "tvcom/StreamBuf.h"

#include "tvcom/ErrorHandling.h"

#include <algorithm>

namespace tvCOM {

StreamBuf::StreamBuf(IStream* stream, int bufferSize)
    : stream_(stream), bufferSize_(static_cast<ULONG>(std::max(bufferSize, 1)))
{}

StreamBuf::~StreamBuf()
{
    try {
        Detach();
    } catch (...) {
        // An exception that left a destructor would end the process.
    }
}

void StreamBuf::Attach(IStream* stream)
{
    // It may be the one that is attached now, with no other reference to it.
    const ComPtr<IStream> next(stream);
    Detach();
    stream_ = next;
}

void StreamBuf::Detach()
{
    try {
        StreamBuf::sync();
    } catch (...) {
        Forget();
        throw;
    }
    Forget();
}

void StreamBuf::Forget() noexcept
{
    setg(nullptr, nullptr, nullptr);
    setp(nullptr, nullptr);
    buffer_ = std::vector<char>();
    stream_.Reset();
}

void StreamBuf::GetStream(IStream** stream)
{
    *stream = nullptr;
    *stream = ComPtr<IStream>(Flush()).Detach();
}

IStream* StreamBuf::Flush()
{
    sync();
    return stream_.Get();
}

StreamBuf::int_type StreamBuf::overflow(int_type character)
{
    if (!stream_)
        return traits_type::eof();
    if (character == traits_type::eof())
        return traits_type::not_eof(character);

    if (pptr() == epptr()) {
        sync();
        buffer_.resize(bufferSize_);
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    return sputc(traits_type::to_char_type(character));
}

StreamBuf::int_type StreamBuf::underflow()
{
    if (!stream_)
        return traits_type::eof();

    if (gptr() == egptr()) {
        sync();
        buffer_.resize(bufferSize_);
        ULONG count = 0;
        ThrowIfFailed(stream_->Read(buffer_.data(), bufferSize_, &count));
        if (count == 0)
            return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    }
    return traits_type::to_int_type(*gptr());
}

// Leaves neither a get area nor a put area, so that the next access comes through underflow or overflow.
int StreamBuf::sync()
{
    WritePendingOutput();
    GiveBackReadAhead();
    return 0;
}

void StreamBuf::WritePendingOutput()
{
    if (const auto pending = static_cast<ULONG>(pptr() - pbase())) {
        ULONG written = 0;
        const HRESULT result = stream_->Write(pbase(), pending, &written);
        written = std::min(written, pending);

        // What has arrived must not be written again by the next attempt.
        setp(pbase() + written, epptr());
        pbump(static_cast<int>(pending - written));

        ThrowIfFailed(result);
        if (written < pending)
            ThrowException(E_FAIL);
    }
    setp(nullptr, nullptr);
}

void StreamBuf::GiveBackReadAhead()
{
    if (const std::ptrdiff_t unread = egptr() - gptr())
        ThrowIfFailed(stream_->Seek({.QuadPart = -unread}, STREAM_SEEK_CUR, nullptr));
    setg(nullptr, nullptr, nullptr);
}

} // namespace tvCOM
