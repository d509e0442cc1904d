#include "components/Banking.h"

namespace qor {

int Contacts::GetCount() const
{
    return Get<int>(&IQorContacts::GetCount);
}

Customer Contacts::GetItem(int index) const
{
    return Get<Customer>(&IQorContacts::GetItem, index);
}

int Contacts::IndexOf(int country, std::string_view bankCode, std::string_view userId) const
{
    return Get<int>(&IQorContacts::IndexOf, country, Bstr(bankCode).get(), Bstr(userId).get());
}

int Contacts::IndexOfName(std::string_view name) const
{
    return Get<int>(&IQorContacts::IndexOfName, Bstr(name).get());
}

Contacts Banking::GetContacts() const
{
    return Get<Contacts>(&IQorBanking::GetContacts);
}

Customer Banking::CreateContact(int country, std::string_view bankCode, std::string_view userId) const
{
    return Get<Customer>(&IQorBanking::CreateContact, country, Bstr(bankCode).get(), Bstr(userId).get());
}

void Banking::RemoveContact(int country, std::string_view bankCode, std::string_view userId) const
{
    Call(&IQorBanking::RemoveContact, country, Bstr(bankCode).get(), Bstr(userId).get());
}

Segment Banking::CreateSegment(std::string_view name, int version) const
{
    return Get<Segment>(&IQorBanking::CreateSegment, Bstr(name).get(), version);
}

Dialog Banking::CreateDialog(const Customer& customer, const Security& medium) const
{
    return Get<Dialog>(&IQorBanking::CreateDialog, customer.get(), nullptr, medium.get());
}

std::string Banking::GetSetting(std::string_view name) const
{
    return Get<std::string>(&IQorBanking::GetSetting, Bstr(name).get());
}

void Banking::PutSetting(std::string_view name, std::string_view value) const
{
    Call(&IQorBanking::PutSetting, Bstr(name).get(), Bstr(value).get());
}

CardTerminal Banking::GetCardTerminal() const
{
    return Get<CardTerminal>(&IQorBanking::GetCardTerminal);
}

Banking CreateBankingObject(const char* progId)
{
    return Create<Banking>(progId);
}

} // namespace qor
