#include "tvcom/Stream.h"

#include "tvcom/ErrorHandling.h"

#include <algorithm>

namespace tvCOM {

namespace {

using UniqueGlobal = std::unique_ptr<void, decltype(&GlobalFree)>;

UniqueGlobal CopyToGlobalMemory(std::span<const std::byte> data)
{
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, data.size()), GlobalFree);
    if (!memory)
        ThrowException(E_OUTOFMEMORY);

    // A block of no bytes cannot be locked.
    if (!data.empty()) {
        auto* bytes = static_cast<std::byte*>(GlobalLock(memory.get()));
        if (!bytes)
            ThrowException(E_OUTOFMEMORY);
        std::copy(data.begin(), data.end(), bytes);
        GlobalUnlock(memory.get());
    }
    return memory;
}

ComPtr<IStream> StreamOnMemory(HGLOBAL memory, bool deleteOnRelease)
{
    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(memory, deleteOnRelease, stream.GetAddressOf()));
    return stream;
}

ComPtr<IStream> StreamOnCopy(std::span<const std::byte> data)
{
    UniqueGlobal memory = CopyToGlobalMemory(data);
    ComPtr<IStream> stream = StreamOnMemory(memory.get(), true);
    [[maybe_unused]] const HGLOBAL ownedByStream = memory.release();

    // The block may be larger than what was asked for.
    ThrowIfFailed(stream->SetSize({.QuadPart = data.size()}));
    return stream;
}

} // namespace

Stream::Stream(IStream* stream, int bufferSize) : std::iostream(nullptr), buffer_(stream, bufferSize)
{
    rdbuf(&buffer_);
}

Stream::Stream(HGLOBAL memory, bool deleteOnRelease, int bufferSize)
    : Stream(StreamOnMemory(memory, deleteOnRelease).Get(), bufferSize)
{}

Stream::Stream(std::span<const std::byte> data, int bufferSize) : Stream(StreamOnCopy(data).Get(), bufferSize)
{}

std::uint64_t Stream::Seek(std::int64_t offset, STREAM_SEEK origin)
{
    ULARGE_INTEGER position{};
    ThrowIfFailed(Synchronised()->Seek({.QuadPart = offset}, origin, &position));
    return position.QuadPart;
}

void Stream::SetSize(std::uint64_t size)
{
    ThrowIfFailed(Synchronised()->SetSize({.QuadPart = size}));
}

std::uint64_t Stream::GetSize()
{
    STATSTG status{};
    ThrowIfFailed(Synchronised()->Stat(&status, STATFLAG_NONAME));
    return status.cbSize.QuadPart;
}

HGLOBAL Stream::GetHGlobal()
{
    HGLOBAL memory = nullptr;
    ThrowIfFailed(GetHGlobalFromStream(Synchronised().Get(), &memory));
    return memory;
}

ComPtr<IStream> Stream::Synchronised()
{
    ComPtr<IStream> stream;
    GetStream(stream.GetAddressOf());
    if (!stream)
        ThrowException(E_UNEXPECTED);
    return stream;
}

} // namespace tvCOM
