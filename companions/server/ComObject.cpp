#include "companions/server/ComObject.h"

#include "framework/ComError.h"
#include "framework/Text.h"

namespace practice {

namespace {

HRESULT Describe(HRESULT code, const std::string& description)
{
    ComPtr<ICreateErrorInfo> builder;
    ComPtr<IErrorInfo> info;
    ThrowIfFailed(CreateErrorInfo(builder.put()));
    ThrowIfFailed(builder->SetDescription(ToWide(description).data()));
    ThrowIfFailed(builder->QueryInterface(IID_IErrorInfo, info.put_void()));
    SetErrorInfo(0, info.get());
    return code;
}

HRESULT DescribeCurrentException()
{
    try {
        throw;
    } catch (const Error& error) {
        return Describe(error.Code(), error.what());
    } catch (const _com_error& error) {
        return Describe(error.Error(), DescribeError(error));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return Describe(E_UNEXPECTED, "In den Übungskomponenten ist ein unerwarteter Fehler aufgetreten.");
    }
}

} // namespace

HRESULT ReportCurrentException() noexcept
{
    try {
        return DescribeCurrentException();
    } catch (...) {
        SetErrorInfo(0, nullptr);
        return E_OUTOFMEMORY;
    }
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return outer ? CLASS_E_NOAGGREGATION : Guard([&] { return make_()->QueryInterface(id, object); });
}

HRESULT ClassFactory::LockServer(BOOL lock) noexcept
{
    InterlockedExchangeAdd(&liveObjects, lock ? 1 : -1);
    return S_OK;
}

} // namespace practice
