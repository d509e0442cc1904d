// The plumbing of a COM object: its identity, its count and the guard around its methods.
#pragma once

#include "components/api/BankingInterfaces.h"
#include "framework/ComPtr.h"
#include "framework/Handles.h"

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace practice {

/// A failure with a description for the user, in German.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& description, HRESULT code = E_FAIL)
        : runtime_error(description), code_(code)
    {}

    [[nodiscard]] HRESULT Code() const noexcept { return code_; }

private:
    HRESULT code_;
};

/// The number of COM objects of this module that are alive.
inline LONG liveObjects = 0;

/// When set, it is called ahead of every method, and may throw to make that method fail.
inline std::function<void()> beforeEveryCall;

/// When set, it is told the result of every method, and may throw to make one that has done its work fail
/// all the same, as a connection does that loses the answer. What the method handed out is not taken back.
inline std::function<void(HRESULT)> afterEveryCall;

/// Turns the exception being handled into the thread's error information, and returns its code.
[[nodiscard]] HRESULT ReportCurrentException() noexcept;

/// Every COM method runs its body in here, so that no exception leaves it. The body returns nothing, or a
/// result code of its own.
template <class Body>
HRESULT Guard(Body&& body) noexcept
{
    HRESULT result = S_OK;
    try {
        if (beforeEveryCall)
            beforeEveryCall();
        if constexpr (std::is_void_v<decltype(body())>)
            body();
        else
            result = body();
    } catch (...) {
        result = ReportCurrentException();
    }
    try {
        if (afterEveryCall)
            afterEveryCall(result);
    } catch (...) {
        result = ReportCurrentException();
    }
    return result;
}

/// An object with the given interfaces, the interfaces that those extend, and error information.
/// Nobody calls the components by name, so the four operations of IDispatch decline.
template <class First, class... Others>
class ComObject : public First, public Others..., public ISupportErrorInfo, NonCopyable {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = Offers(id) ? Find(id) : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() noexcept override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID) noexcept override { return S_OK; }

    // These override only where one of the interfaces is a dispatch interface.
    // NOLINTBEGIN(modernize-use-override)
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) noexcept { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept
    {
        return E_NOTIMPL;
    }
    // NOLINTEND(modernize-use-override)

protected:
    ComObject() noexcept { InterlockedIncrement(&liveObjects); }
    virtual ~ComObject() { InterlockedDecrement(&liveObjects); }

    /// Lets an object keep an optional interface to itself. The answer must never change.
    [[nodiscard]] virtual bool Offers(REFIID /*id*/) const noexcept { return true; }

private:
    /// The object as `Listed`, if `id` names that interface or one of the `Bases` that it extends.
    template <class Listed, class... Bases>
    void* Match(REFIID id) noexcept
    {
        const bool matches =
            id == __uuidof(Listed) || ((std::is_base_of_v<Bases, Listed> && id == __uuidof(Bases)) || ...);
        return matches ? static_cast<Listed*>(this) : nullptr;
    }

    void* Find(REFIID id) noexcept
    {
        for (void* found : {Match<First, IUnknown, IDispatch, IQorCustomer, IQorSegmentStore>(id),
                            Match<Others>(id)..., Match<ISupportErrorInfo>(id)}) {
            if (found)
                return found;
        }
        return nullptr;
    }

    ULONG references_ = 0;
};

template <class Class, class... Arguments>
[[nodiscard]] ComPtr<Class> Make(Arguments&&... arguments)
{
    return ComPtr<Class>(new Class(std::forward<Arguments>(arguments)...));
}

/// The factory of a class whose objects a function makes.
class ClassFactory : public ComObject<IClassFactory> {
public:
    using Maker = std::function<ComPtr<IUnknown>()>;

    explicit ClassFactory(Maker make) : make_(std::move(make)) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) noexcept override;

private:
    Maker make_;
};

/// The identity of an object that may have several interfaces.
template <class Class>
[[nodiscard]] ComPtr<IUnknown> AsUnknown(const ComPtr<Class>& object) noexcept
{
    ComPtr<IUnknown> unknown;
    object->QueryInterface(IID_IUnknown, unknown.put_void());
    return unknown;
}

} // namespace practice
