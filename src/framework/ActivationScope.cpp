#include "framework/ActivationScope.h"

#include "framework/Resources.h"

namespace {

void ReleaseContext(HANDLE context) noexcept
{
    ReleaseActCtx(context);
}

using UniqueActivationContext = UniqueHandle<HANDLE, ReleaseContext>;

/// The one that the loader made from the module's manifest to bind its imports to the version 6 controls.
/// Making another would read and parse the manifest again, which costs more than most calls into the
/// module do. Null for a module without a manifest.
UniqueActivationContext LoadersContext() noexcept
{
    ACTIVATION_CONTEXT_BASIC_INFORMATION info{};
    if (!QueryActCtxW(QUERY_ACTCTX_FLAG_ACTCTX_IS_HMODULE, ThisModule(), nullptr,
                      ActivationContextBasicInformation, &info, sizeof info, nullptr))
        return {};
    return UniqueActivationContext(info.hActCtx);
}

/// Found at the first call and kept while the module is loaded.
HANDLE ModuleContext() noexcept
{
    static const UniqueActivationContext context = LoadersContext();
    return context.get();
}

} // namespace

ActivationScope::ActivationScope() noexcept
    : context_(ModuleContext()), active_(context_ && ActivateActCtx(context_, &cookie_))
{}

ActivationScope::~ActivationScope()
{
    if (active_)
        DeactivateActCtx(0, cookie_);
}
