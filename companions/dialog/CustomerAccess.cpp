#include "companions/dialog/CustomerAccess.h"

#include "companions/security/Media.h"
#include "components/api/Properties.h"
#include "framework/Bstr.h"
#include "framework/ComError.h"

namespace practice {

std::string CustomerAccess::Get(std::string_view name) const
{
    Bstr text;
    ThrowIfFailed(customer_->GetProperty(Bstr(name).get(), text.put()), *customer_.get(),
                  __uuidof(IQorCustomer));
    return text.ToText();
}

void CustomerAccess::Put(std::string_view name, std::string_view text) const
{
    ThrowIfFailed(customer_->PutProperty(Bstr(name).get(), Bstr(text).get()), *customer_.get(),
                  __uuidof(IQorCustomer));
}

ComPtr<IQorSecurity> CustomerAccess::OpenMedium(const std::optional<std::string>& pin) const
{
    return practice::OpenMedium(Get(prop::kSecurityProgID), Get(prop::kSecurityMediaID), pin);
}

} // namespace practice
