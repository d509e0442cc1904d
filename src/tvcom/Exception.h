// Exceptions that carry a COM result code. None of their own operations throws: what cannot be had or
// converted gives a null description.
#pragma once

#include "tvcom/Owners.h"

#include <array>
#include <exception>

namespace tvCOM {

/// A result code, and where it was raised.
class Exception : public std::exception {
public:
    explicit Exception(HRESULT result) noexcept : result_(result) {}
    /// Of the path, which must not be null, only the file name is kept.
    Exception(HRESULT result, const char* sourcePath, int line) noexcept;

    [[nodiscard]] HRESULT Result() const noexcept { return result_; }
    /// 0 and empty when the position was not given.
    [[nodiscard]] int Line() const noexcept { return line_; }
    [[nodiscard]] const char* File() const noexcept { return file_.data(); }

    /// The system's text for the code, or null. The caller frees it.
    [[nodiscard]] virtual BSTR Description() const noexcept;

    /// Becomes the thread's error information, with the class's ProgID as its source. Returns the code.
    virtual HRESULT Publish(REFCLSID classId) noexcept;

private:
    HRESULT result_;
    int line_ = 0;
    std::array<char, MAX_PATH + 1> file_{};
};

/// A result code with a description of its own.
class Error : public Exception {
public:
    Error(HRESULT result, const char* text, const char* sourcePath = "", int line = 0) noexcept;
    Error(HRESULT result, const wchar_t* text, const char* sourcePath = "", int line = 0) noexcept;
    Error(HRESULT result, UINT stringId, HINSTANCE module, const char* sourcePath = "",
          int line = 0) noexcept;

    /// A copy has no source position.
    Error(const Error& other) noexcept;
    /// Takes the description alone: code and position stay.
    Error& operator=(const Error& other) noexcept;

    [[nodiscard]] BSTR Description() const noexcept override;

private:
    UniqueBstr description_;
};

/// A result code with the error information that a failed call has left.
class ErrorInfo : public Exception {
public:
    /// Takes the thread's error information away, if there is any.
    explicit ErrorInfo(HRESULT result, const char* sourcePath = "", int line = 0) noexcept;
    ErrorInfo(HRESULT result, IErrorInfo* info) noexcept : Exception(result), info_(info) {}

    /// A copy has no source position.
    ErrorInfo(const ErrorInfo& other) noexcept : ErrorInfo(other.Result(), other.info_.Get()) {}
    /// Takes the error information alone: code and position stay.
    ErrorInfo& operator=(const ErrorInfo& other) noexcept;

    [[nodiscard]] BSTR Description() const noexcept override;

    /// Gives the error information back to the thread as it came, and forgets it.
    HRESULT Publish(REFCLSID classId) noexcept override;

private:
    ComPtr<IErrorInfo> info_;
};

} // namespace tvCOM
