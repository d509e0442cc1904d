/*
 * Throws this library's exceptions for result codes, and turns the exception in flight back into a
 * code.
 */
#include "tvcom/ErrorHandling.h"

#include <comdef.h>

namespace tvCOM {

void ThrowException(HRESULT result)
{
    throw Exception(result);
}

void ThrowError(HRESULT result, const char* text)
{
    throw Error(result, text);
}

void ThrowIfFailed(HRESULT result, const char* sourcePath, int line)
{
    if (FAILED(result))
        throw ErrorInfo(result, sourcePath, line);
}

HRESULT ExceptionToHResult(REFCLSID classId) noexcept
{
    try {
        // Rethrows the current exception to sort it by type; with none in flight this would
        // terminate. Exception must come before std::exception, its base, or its code would be
        // lost.
        throw;
    } catch (Exception& exception) {
        return exception.Publish(classId);
    } catch (const _com_error& error) {
        return error.Error();
    } catch (const std::exception&) {
        return E_FAIL;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT ClearErrorInfo() noexcept
{
    return SetErrorInfo(0, nullptr);
}

bool SupportsErrorInfo(IUnknown* object, REFIID called) noexcept
{
    ComPtr<ISupportErrorInfo> support;
    return object && SUCCEEDED(object->QueryInterface(IID_PPV_ARGS(support.GetAddressOf()))) &&
           support->InterfaceSupportsErrorInfo(called) == S_OK;
}

} // namespace tvCOM
