#include "wizards/newcontact/KeyExchange.h"

namespace {

qor::Dialog CreateDialogFor(const WizardState& state)
{
    const auto customer = qor::Create<qor::Customer>(progid::kCustomer);
    for (const std::string_view name : {prop::kCountryCode, prop::kBankCode, prop::kUserID})
        customer.PutProperty(name, state.SecurityMedium.GetProperty(name));
    if (!state.USEBLZ.empty())
        customer.PutProperty(prop::kUSEBLZ, state.USEBLZ);
    customer.PutProperty(prop::kHKVVBVersion, state.HKVVBVersion);

    qor::Dialog dialog = CreateDialogObject(customer, state.SecurityMedium);
    dialog.PutHBCIVersion(state.HBCIVersion);
    return dialog;
}

} // namespace

KeyExchange::KeyExchange(DialogKind kind, WizardState& state, HWND parent)
    : kind_(kind), state_(state), online_(CreateDialogFor(state), CaptionForKind(kind), parent)
{}

bool KeyExchange::Run()
{
    const bool accepted = online_.RunDialog(kind_, state_.CustomerID);
    state_.HKVVBVersion = online_.ResultHKVVBVersion();
    return accepted;
}
