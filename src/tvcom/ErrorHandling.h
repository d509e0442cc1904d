// From result codes to exceptions on the calling side of a COM method, and back inside it.
#pragma once

#include "tvcom/Exception.h"

namespace tvCOM {

[[noreturn]] void ThrowException(HRESULT result);
[[noreturn]] void ThrowError(HRESULT result, const char* text);

/// Throws an ErrorInfo, which takes the thread's error information along.
void ThrowIfFailed(HRESULT result, const char* sourcePath = "", int line = 0);

/// The result code for the exception being handled; one of this library's is published as well. Call it
/// only from the `catch (...)` of a COM method.
[[nodiscard]] HRESULT ExceptionToHResult(REFCLSID classId) noexcept;

HRESULT ClearErrorInfo() noexcept;

/// Whether the object, which may be null, leaves error information when a call on that interface fails.
[[nodiscard]] bool SupportsErrorInfo(IUnknown* object, REFIID called) noexcept;

/// For an object that leaves error information on all its interfaces. IUnknown is the object's business.
class SupportErrorInfo : public ISupportErrorInfo {
public:
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID) noexcept override { return S_OK; }

protected:
    ~SupportErrorInfo() = default;
};

} // namespace tvCOM
