#include "tvcom/StreamOnStream.h"

#include "tvcom/ErrorHandling.h"

#include <algorithm>
#include <istream>
#include <new>
#include <ostream>

namespace {

class CStreamOnStream final : public IStream, public tvCOM::SupportErrorInfo {
public:
    void Init(std::istream* input, std::ostream* output, ULONG limit) noexcept
    {
        input_ = input;
        output_ = output;
        remaining_ = limit;
    }

    STDMETHODIMP QueryInterface(REFIID id, void** object) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return InterlockedIncrement(&references_); }
    STDMETHODIMP_(ULONG) Release() noexcept override;

    STDMETHODIMP Read(void* buffer, ULONG count, ULONG* read) noexcept override;
    STDMETHODIMP Write(const void* buffer, ULONG count, ULONG* written) noexcept override;

    STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) noexcept override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Commit(DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Revert() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) noexcept override { return E_NOTIMPL; }

private:
    /// What Read and Write share. `move` is given the bytes allowed, and returns those that count.
    template <class Move>
    HRESULT Transfer(const std::ios* stream, const void* buffer, ULONG count, ULONG* moved,
                     Move move) noexcept;

    ULONG references_ = 1;
    std::istream* input_ = nullptr;
    std::ostream* output_ = nullptr;
    ULONG remaining_ = 0;
};

HRESULT CStreamOnStream::QueryInterface(REFIID id, void** object) noexcept
{
    if (!object)
        return E_POINTER;

    if (id == IID_IUnknown || id == IID_ISequentialStream || id == IID_IStream) {
        *object = static_cast<IStream*>(this);
    } else if (id == IID_ISupportErrorInfo) {
        *object = static_cast<ISupportErrorInfo*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CStreamOnStream::Release() noexcept
{
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return left;
}

template <class Move>
HRESULT CStreamOnStream::Transfer(const std::ios* stream, const void* buffer, ULONG count, ULONG* moved,
                                  Move move) noexcept
{
    tvCOM::ClearErrorInfo();
    if (moved)
        *moved = 0;
    if (!buffer)
        return STG_E_INVALIDPOINTER;
    if (!stream)
        return E_FAIL;

    try {
        const ULONG bytes = move(std::min(count, remaining_));
        remaining_ -= bytes;
        if (moved)
            *moved = bytes;
    } catch (...) {
        return tvCOM::ExceptionToHResult(CLSID_CStreamOnStream);
    }

    if (stream->fail())
        return E_FAIL;
    return stream->eof() ? S_FALSE : S_OK;
}

HRESULT CStreamOnStream::Read(void* buffer, ULONG count, ULONG* read) noexcept
{
    return Transfer(input_, buffer, count, read, [&](ULONG allowed) {
        return static_cast<ULONG>(input_->read(static_cast<char*>(buffer), allowed).gcount());
    });
}

HRESULT CStreamOnStream::Write(const void* buffer, ULONG count, ULONG* written) noexcept
{
    return Transfer(output_, buffer, count, written, [&](ULONG allowed) {
        output_->write(static_cast<const char*>(buffer), allowed);
        return allowed;
    });
}

} // namespace

void CreateStreamOnStream(std::istream* input, std::ostream* output, IStream** stream, ULONG limit)
{
    *stream = nullptr;
    auto* object = new (std::nothrow) CStreamOnStream;
    if (!object)
        throw tvCOM::ErrorInfo(E_OUTOFMEMORY);
    object->Init(input, output, limit);
    *stream = object;
}
