#include "components/Contact.h"

namespace qor {

int Customer::GetCountry() const
{
    return Get<int>(&IQorCustomer::GetCountry);
}

std::string Customer::GetBankCode() const
{
    return Get<std::string>(&IQorCustomer::GetBankCode);
}

std::string Customer::GetUserID() const
{
    return Get<std::string>(&IQorCustomer::GetUserID);
}

Upd Customer::GetUpd() const
{
    return Get<Upd>(&IQorCustomer::GetUpd);
}

Bpd Customer::GetBpd() const
{
    return Get<Bpd>(&IQorCustomer::GetBpd);
}

Dialog Customer::GetDialogWithPin(std::string_view pin) const
{
    return Get<Dialog>(&IQorCustomer::GetDialogWithPin, Bstr(pin).get());
}

Security Customer::OpenSecurity(std::string_view pin) const
{
    return Get<Security>(&IQorCustomer::OpenSecurity, Bstr(pin).get());
}

Response Dialog::Open(DialogKind kind, std::string_view name) const
{
    return Get<Response>(&IQorDialog::Open, static_cast<LONG>(kind), Bstr(name).get(), 0);
}

bool Dialog::IsOpen() const
{
    return Get<int>(&IQorDialog::GetState) == kDialogStateOpen;
}

Response Dialog::SendJob(const Segment& job) const
{
    return Get<Response>(&IQorDialog::SendJob, job.get());
}

Response Dialog::SendPredefined(PredefinedRequest request) const
{
    return Get<Response>(&IQorDialog::SendPredefined, static_cast<LONG>(request), 0);
}

void Dialog::Close() const
{
    (void)Get<Response>(&IQorDialog::Close, Variant().get());
}

void Dialog::Abort() const
{
    Call(&IQorDialog::Abort);
}

HbciVersionCode Dialog::GetHBCIVersion() const
{
    return Get<int>(&IQorDialog::GetHBCIVersion);
}

void Dialog::PutHBCIVersion(HbciVersionCode version) const
{
    Call(&IQorDialog::PutHBCIVersion, version);
}

std::string Dialog::GetBankUserID() const
{
    return Get<Variant>(&IQorDialog::GetBankUserID).ToText();
}

Customer Dialog::GetParameters() const
{
    return Get<Customer>(&IQorDialog::GetParameters);
}

Security Dialog::GetSecurity() const
{
    return Get<Security>(&IQorDialog::GetSecurity);
}

void SepaAccounts::Refresh(const Dialog& dialog) const
{
    Call(&IQorSepaAccounts::Refresh, dialog.get());
}

Dialog Contact::GetDialog() const
{
    return Get<Dialog>(&IQorContact::GetDialog);
}

Security Contact::GetSecurity() const
{
    return Get<Security>(&IQorContact::GetSecurity);
}

} // namespace qor
