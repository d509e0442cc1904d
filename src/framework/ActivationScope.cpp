#include "framework/ActivationScope.h"

#include "framework/Resources.h"

namespace {

HANDLE CreateModuleContext() noexcept
{
    ACTCTXW source{};
    source.cbSize = sizeof source;
    source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    source.hModule = ThisModule();
    source.lpResourceName = reinterpret_cast<LPCWSTR>(ISOLATIONAWARE_MANIFEST_RESOURCE_ID);
    return CreateActCtxW(&source);
}

} // namespace

ActivationScope::ActivationScope() noexcept
    : context_(CreateModuleContext()),
      active_(context_ != INVALID_HANDLE_VALUE && ActivateActCtx(context_, &cookie_))
{}

ActivationScope::~ActivationScope()
{
    if (active_)
        DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE)
        ReleaseActCtx(context_);
}
