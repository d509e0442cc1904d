#pragma once

#include "framework/Win32.h"

#include <utility>

/// One counted reference to a COM interface, or none.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.pointer_) {}
    ComPtr(ComPtr&& other) noexcept : pointer_(other.detach()) {}
    ~ComPtr() { reset(); }

    /// Takes a reference of its own; the caller keeps the one it has.
    explicit ComPtr(Interface* pointer) noexcept : pointer_(pointer)
    {
        if (pointer_)
            pointer_->AddRef();
    }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    explicit operator bool() const noexcept { return pointer_ != nullptr; }
    Interface* operator->() const noexcept { return pointer_; }
    [[nodiscard]] Interface* get() const noexcept { return pointer_; }

    /// Hands the reference over to the caller.
    [[nodiscard]] Interface* detach() noexcept { return std::exchange(pointer_, nullptr); }

    /// Where a call is to leave a new reference.
    [[nodiscard]] Interface** put() noexcept
    {
        reset();
        return &pointer_;
    }

    [[nodiscard]] void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    void reset() noexcept
    {
        if (Interface* old = detach())
            old->Release();
    }

private:
    Interface* pointer_ = nullptr;
};
