/*
 * Diverts an imported function by overwriting its address in the module's import table. FindSlot
 * walks the table in memory, Exchange swaps the pointer, and the destructor puts the old one back,
 * so the module must stay loaded until then. Patches of one slot must end in reverse order.
 */
#include "tests/harness/ImportPatch.h"

#include <string_view>

namespace {

template <class Type>
Type* At(HMODULE module, ULONGLONG offset)
{
    return reinterpret_cast<Type*>(reinterpret_cast<char*>(module) + offset);
}

void** FindSlot(HMODULE module, std::string_view name)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        // The linker aligns these tables to four bytes only.
        for (size_t offset = 0;; offset += sizeof(void*)) {
            ULONG_PTR entry = 0;
            memcpy(&entry, At<char>(module, library->OriginalFirstThunk + offset), sizeof entry);
            if (!entry)
                break;
            // An import by ordinal has no name to compare. Names and addresses lie in parallel
            // tables, so the offset of the name is also that of the slot.
            if (!IMAGE_SNAP_BY_ORDINAL(entry) &&
                name == At<char>(module, entry + FIELD_OFFSET(IMAGE_IMPORT_BY_NAME, Name)))
                return At<void*>(module, library->FirstThunk + offset);
        }
    }
    return nullptr;
}

void* Exchange(void** slot, void* function)
{
    void* old = nullptr;
    DWORD protection = 0;
    // The page may be read-only, so it is made writable just for the swap.
    VirtualProtect(slot, sizeof function, PAGE_READWRITE, &protection);
    memcpy(&old, slot, sizeof old);
    memcpy(slot, &function, sizeof function);
    VirtualProtect(slot, sizeof function, protection, &protection);
    return old;
}

} // namespace

void ImportPatch::Apply(HMODULE module, const char* name, void* replacement)
{
    slot_ = FindSlot(module, name);
    if (slot_)
        original_ = Exchange(slot_, replacement);
}

ImportPatch::~ImportPatch()
{
    if (slot_)
        Exchange(slot_, original_);
}
