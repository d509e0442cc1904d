// The applet holds every component object through a wrapper of namespace qor. A wrapper is a counted
// reference, cheap to copy, and may be empty. It takes and gives 8-bit texts, and turns a failed call into
// a `_com_error` with the component's description; a call on an empty one fails with E_POINTER.
#pragma once

#include "framework/Bstr.h"
#include "framework/ComError.h"
#include "framework/ComPtr.h"

#include <string>
#include <type_traits>

namespace qor {

template <class ComInterface>
class Object {
public:
    using Interface = ComInterface;

    Object() = default;
    /// Takes a reference of its own.
    explicit Object(Interface* object) noexcept : object_(object) {}

    explicit operator bool() const noexcept { return static_cast<bool>(object_); }
    [[nodiscard]] Interface* get() const noexcept { return object_.get(); }
    [[nodiscard]] Interface** put() noexcept { return object_.put(); }
    [[nodiscard]] Interface* detach() noexcept { return object_.detach(); }
    void reset() noexcept { object_.reset(); }

    /// The same object under another of its interfaces. Empty when it lacks that, or this is empty.
    template <class Wrapper>
    [[nodiscard]] Wrapper As() const
    {
        Wrapper other;
        if (object_) {
            const HRESULT result = object_->QueryInterface(__uuidof(typename Wrapper::Interface),
                                                           reinterpret_cast<void**>(other.put()));
            if (result != E_NOINTERFACE)
                ThrowIfFailed(result);
        }
        return other;
    }

protected:
    /// Returns the code of a call that succeeded.
    template <class Operation, class Owner, class... Arguments>
    HRESULT Call(Operation Owner::*operation, Arguments... arguments) const
    {
        if (!object_)
            throw _com_error(E_POINTER);
        // A wrapper that extends another holds the extended interface as its base.
        using Called = std::conditional_t<std::is_base_of_v<Owner, Interface>, Interface, Owner>;
        const HRESULT result = (static_cast<Called*>(object_.get())->*operation)(arguments...);
        ThrowIfFailed(result, *object_.get(), __uuidof(Called));
        return result;
    }

    /// Calls an operation whose last parameter gives a text, a number or an owner with put().
    template <class Result, class Operation, class... Arguments>
    [[nodiscard]] Result Get(Operation operation, Arguments... arguments) const
    {
        if constexpr (std::is_same_v<Result, std::string>) {
            return Get<Bstr>(operation, arguments...).ToText();
        } else if constexpr (std::is_same_v<Result, int>) {
            LONG number = 0;
            Call(operation, arguments..., &number);
            return number;
        } else {
            Result result;
            Call(operation, arguments..., result.put());
            return result;
        }
    }

private:
    ComPtr<Interface> object_;
};

/// Any component object, to be asked for an interface.
using Unknown = Object<IUnknown>;

/// The class that a ProgID, or a class id in braces, stands for. Throws when there is none.
[[nodiscard]] CLSID ClassOf(const std::string& progId);
[[nodiscard]] bool IsRegistered(const std::string& progId);

[[nodiscard]] Unknown CreateUnknown(REFCLSID classId, DWORD context);

/// A new object; empty when it lacks the wrapper's interface. Every other failure is thrown.
template <class Wrapper>
[[nodiscard]] Wrapper Create(REFCLSID classId, DWORD context = CLSCTX_ALL)
{
    return CreateUnknown(classId, context).As<Wrapper>();
}

template <class Wrapper>
[[nodiscard]] Wrapper Create(const std::string& progId)
{
    return Create<Wrapper>(ClassOf(progId));
}

/// A new object of a class id or ProgID; empty when it cannot be had, for whatever reason.
template <class Wrapper, class Class>
[[nodiscard]] Wrapper TryCreate(const Class& name)
{
    Wrapper created;
    IgnoreComErrors([&] { created = Create<Wrapper>(name); });
    return created;
}

} // namespace qor
