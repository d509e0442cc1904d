/*
 * Gives result codes a description and hands them to COM as the thread's error information.
 * Publish in the base class builds a new error object around the virtual Description, so a derived
 * text is used without further code. ErrorInfo instead carries an existing error object from the
 * failed call to the next caller. Descriptions leave as BSTRs that the receiver frees.
 */
#include "tvcom/Exception.h"

#include <string_view>

namespace tvCOM {

namespace {

UniqueBstr FromThreadCodePage(const char* text) noexcept
{
    // Empty input gives null too, which lets Error fall back to the system's text.
    if (!text || !*text)
        return nullptr;

    // Counts the terminator, for which a BSTR has room beyond its length.
    const int size = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
    if (size == 0)
        return nullptr;

    // For "abc" the size is 4: three characters are allocated, and the second call writes the
    // terminator into the extra place.
    UniqueBstr wide(SysAllocStringLen(nullptr, static_cast<UINT>(size - 1)));
    if (!wide || !MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, wide.get(), size))
        return nullptr;
    return wide;
}

UniqueBstr FromStringTable(UINT id, HINSTANCE module) noexcept
{
    // A longer string is cut to 1023 characters by LoadStringA.
    std::array<char, 1024> text{};
    if (LoadStringA(module, id, text.data(), static_cast<int>(text.size())) == 0)
        return nullptr;
    return FromThreadCodePage(text.data());
}

UniqueBstr Copy(const UniqueBstr& text) noexcept
{
    // Copies by length, so null characters inside the text survive.
    return UniqueBstr(text ? SysAllocStringLen(text.get(), SysStringLen(text.get())) : nullptr);
}

void SetSource(ICreateErrorInfo& info, REFCLSID classId) noexcept
{
    LPOLESTR progId = nullptr;
    if (SUCCEEDED(ProgIDFromCLSID(classId, &progId))) {
        // COM allocated the ProgID, so it has to go back through CoTaskMemFree.
        const std::unique_ptr<void, decltype(&CoTaskMemFree)> owner(progId, CoTaskMemFree);
        info.SetSource(progId);
    }
}

} // namespace

Exception::Exception(HRESULT result, const char* sourcePath, int line) noexcept : result_(result), line_(line)
{
    std::string_view name = sourcePath;
    if (const size_t backslash = name.rfind('\\'); backslash != std::string_view::npos)
        name.remove_prefix(backslash + 1);
    // Of "src\a.cpp", "a.cpp" remains. The array starts zeroed and its last element is never
    // written, so even a name that is cut stays terminated.
    name.copy(file_.data(), file_.size() - 1);
}

BSTR Exception::Description() const noexcept
{
    char* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer through its buffer argument, hence the
    // cast. IGNORE_INSERTS is needed because no arguments for placeholders are passed. On failure
    // the pointer stays null, and so does the description.
    FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(result_), LANG_NEUTRAL, reinterpret_cast<char*>(&text), 0, nullptr);
    const std::unique_ptr<void, decltype(&LocalFree)> owner(text, LocalFree);
    return FromThreadCodePage(text).release();
}

HRESULT Exception::Publish(REFCLSID classId) noexcept
{
    ComPtr<ICreateErrorInfo> draft;
    // Publishing is best effort: the code is returned even if no error object can be made.
    if (FAILED(CreateErrorInfo(draft.GetAddressOf())))
        return result_;

    if (const UniqueBstr description{Description()})
        draft->SetDescription(description.get());
    SetSource(*draft.Get(), classId);

    ComPtr<IErrorInfo> info;
    // The thread takes a reference of its own, so the local pointers may let go.
    if (SUCCEEDED(draft->QueryInterface(IID_PPV_ARGS(info.GetAddressOf()))))
        SetErrorInfo(0, info.Get());
    return result_;
}

Error::Error(HRESULT result, const char* text, const char* sourcePath, int line) noexcept
    : Exception(result, sourcePath, line), description_(FromThreadCodePage(text))
{}

Error::Error(HRESULT result, const wchar_t* text, const char* sourcePath, int line) noexcept
    : Exception(result, sourcePath, line), description_(SysAllocString(text))
{}

Error::Error(HRESULT result, UINT stringId, HINSTANCE module, const char* sourcePath, int line) noexcept
    : Exception(result, sourcePath, line), description_(FromStringTable(stringId, module))
{}

Error::Error(const Error& other) noexcept : Exception(other.Result()), description_(Copy(other.description_))
{}

Error& Error::operator=(const Error& other) noexcept
{
    if (this != &other)
        description_ = Copy(other.description_);
    return *this;
}

BSTR Error::Description() const noexcept
{
    // Hands out a copy, since the caller frees the result while this object keeps its text.
    return description_ ? Copy(description_).release() : Exception::Description();
}

ErrorInfo::ErrorInfo(HRESULT result, const char* sourcePath, int line) noexcept
    : Exception(result, sourcePath, line)
{
    // This call also clears the thread's slot. It belongs right after the failed call, before
    // another COM call replaces the information. Without any, the pointer stays null and the base
    // class's behaviour applies.
    GetErrorInfo(0, info_.GetAddressOf());
}

ErrorInfo& ErrorInfo::operator=(const ErrorInfo& other) noexcept
{
    if (this != &other)
        info_ = other.info_;
    return *this;
}

BSTR ErrorInfo::Description() const noexcept
{
    if (!info_)
        return Exception::Description();

    BSTR description = nullptr;
    return SUCCEEDED(info_->GetDescription(&description)) ? description : nullptr;
}

HRESULT ErrorInfo::Publish(REFCLSID classId) noexcept
{
    if (!info_)
        return Exception::Publish(classId);

    // The class ID goes unused here, as the object already names its source. After the reset, a
    // second call would publish only the system's text for the code.
    SetErrorInfo(0, info_.Get());
    info_.Reset();
    return Result();
}

} // namespace tvCOM
