#include "framework/Resources.h"

#include "framework/Text.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's name for the start of this module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE ThisModule() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string LoadText(UINT id)
{
    // Asked for no characters, Windows hands out the address of the text itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(ThisModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? ToNarrow({text, static_cast<size_t>(length)}) : std::string();
}

std::string_view ResourceBytes(HMODULE module, const char* name, const char* type) noexcept
{
    HRSRC resource = FindResourceA(module, name, type);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    if (!loaded)
        return {};
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, resource)};
}
