#include "framework/ComError.h"

#include "framework/Bstr.h"
#include "framework/ComPtr.h"

namespace {

bool SupportsErrorInfo(IUnknown& object, REFIID called)
{
    ComPtr<ISupportErrorInfo> support;
    return SUCCEEDED(object.QueryInterface(IID_ISupportErrorInfo, support.put_void())) &&
           support->InterfaceSupportsErrorInfo(called) == S_OK;
}

} // namespace

void ThrowIfFailed(HRESULT result, IUnknown& object, REFIID called)
{
    if (SUCCEEDED(result))
        return;

    // Unless the object vouches for it, the thread's error information is left over from another call.
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !SupportsErrorInfo(object, called))
        info.reset();
    throw _com_error(result, info.detach());
}

std::string DescribeError(const _com_error& error)
{
    ComPtr<IErrorInfo> info;
    *info.put() = error.ErrorInfo();

    Bstr description;
    if (info && SUCCEEDED(info->GetDescription(description.put())) && SysStringLen(description.get()) > 0)
        return description.ToText();
    return error.ErrorMessage();
}
