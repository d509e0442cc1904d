#pragma once

#include "framework/Win32.h"

#include <utility>

/// Owns a handle, or nothing when that is null, and closes it with `Close`.
template <class Handle, auto Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }

    explicit operator bool() const noexcept { return handle_ != nullptr; }
    [[nodiscard]] Handle get() const noexcept { return handle_; }
    [[nodiscard]] Handle release() noexcept { return std::exchange(handle_, nullptr); }

    /// Where a call is to leave a new handle.
    [[nodiscard]] Handle* put() noexcept
    {
        reset();
        return &handle_;
    }

    void reset(Handle handle = nullptr) noexcept
    {
        if (Handle old = std::exchange(handle_, handle))
            Close(old);
    }

private:
    Handle handle_ = nullptr;
};

namespace detail {
// The address of an imported function is not a constant, so it cannot be a template argument.
inline void CloseKernelObject(HANDLE handle) noexcept
{
    CloseHandle(handle);
}

inline void CloseModule(HMODULE module) noexcept
{
    FreeLibrary(module);
}

inline void CloseRegistryKey(HKEY key) noexcept
{
    RegCloseKey(key);
}
} // namespace detail

using UniqueKernelObject = UniqueHandle<HANDLE, detail::CloseKernelObject>;
using UniqueModule = UniqueHandle<HMODULE, detail::CloseModule>;
using UniqueRegistryKey = UniqueHandle<HKEY, detail::CloseRegistryKey>;

/// Takes over what CreateFile returned, which marks a failure with a value other than null.
[[nodiscard]] inline UniqueKernelObject AdoptFile(HANDLE file) noexcept
{
    return UniqueKernelObject(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

/// An export of a loaded module as a pointer to a `Function`, or null.
template <class Function>
[[nodiscard]] Function* FindExport(HMODULE module, const char* name) noexcept
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

/// Base of what stands for one window, one lock or one stretch of time.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};
