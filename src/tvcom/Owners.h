// The library stands alone, so it has owners of its own for what COM hands out.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <wrl/client.h>

#include <memory>

namespace tvCOM {

using Microsoft::WRL::ComPtr;

struct BstrDeleter {
    void operator()(BSTR text) const noexcept { SysFreeString(text); }
};

using UniqueBstr = std::unique_ptr<OLECHAR[], BstrDeleter>;

} // namespace tvCOM
