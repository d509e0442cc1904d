#include "components/ContactNames.h"

#include "components/Banking.h"

namespace {

/// Keeps `taken` up to date with what is known, for the caller that goes on after a failure.
void LookUpName(std::string_view name, bool& taken)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    const int index = contacts.IndexOfName(name);
    taken = index >= 0;
    if (taken)
        taken = contacts.GetItem(index).GetProperty(prop::kContact) == name;
}

} // namespace

bool IsNameTaken(std::string_view name)
{
    bool taken = false;
    LookUpName(name, taken);
    return taken;
}

bool IsNameProbablyTaken(std::string_view name)
{
    bool taken = false;
    IgnoreComErrors([&] { LookUpName(name, taken); });
    return taken;
}
