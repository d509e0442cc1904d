// Security media for the tests that link the practice components in.
#pragma once

#include "companions/security/Media.h"
#include "components/Security.h"

[[nodiscard]] inline qor::Security AsMedium(const ComPtr<IUnknown>& object)
{
    return qor::Unknown(object.get()).As<qor::Security>();
}

[[nodiscard]] inline practice::MediumAccess AccessTo(const qor::Security& medium)
{
    return practice::MediumAccess(ComPtr<IQorSecurity>(medium.get()));
}
