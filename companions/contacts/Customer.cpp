#include "companions/contacts/Customer.h"

#include "companions/banks/Directory.h"
#include "companions/contacts/ParameterData.h"
#include "companions/dialog/BankDialog.h"
#include "companions/dialog/CustomerAccess.h"
#include "companions/dialog/Sepa.h"
#include "companions/server/Results.h"
#include "components/api/Properties.h"
#include "framework/Text.h"

namespace practice {

namespace {

template <class... Interfaces>
class Customer : public ComObject<Interfaces...> {
public:
    explicit Customer(const std::shared_ptr<CustomerData>& data) : data_(data), upd_(MakeUpd(data)) {}

    HRESULT STDMETHODCALLTYPE GetCountry(LONG* country) noexcept override
    {
        return Guard([&] { Out(country) = ToInt(data_->Get(prop::kCountryCode)); });
    }

    HRESULT STDMETHODCALLTYPE GetBankCode(BSTR* bankCode) noexcept override
    {
        return Guard([&] { Give(bankCode, data_->Get(prop::kBankCode)); });
    }

    HRESULT STDMETHODCALLTYPE GetUserID(BSTR* userId) noexcept override
    {
        return Guard([&] { Give(userId, data_->Get(prop::kUserID)); });
    }

    HRESULT STDMETHODCALLTYPE GetUpd(IQorUpd** upd) noexcept override
    {
        return Guard([&] { Give(upd, upd_); });
    }

    HRESULT STDMETHODCALLTYPE GetBpd(IQorBpd** bpd) noexcept override
    {
        return Guard([&] { Give(bpd, MakeBpd(data_)); });
    }

    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) noexcept override
    {
        return Guard([&] { data_->Put(BstrToText(name), BstrToText(value)); });
    }

    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) noexcept override
    {
        return Guard([&] { Give(value, data_->Get(BstrToText(name))); });
    }

    HRESULT STDMETHODCALLTYPE GetDialogWithPin(BSTR pin, IQorDialog** dialog) noexcept override
    {
        return Guard([&] { Give(dialog, MakeBankDialog(this, nullptr, BstrToText(pin))); });
    }

    HRESULT STDMETHODCALLTYPE OpenSecurity(BSTR pin, IQorSecurity** medium) noexcept override
    {
        return Guard([&] { Give(medium, CustomerAccess(this).OpenMedium(BstrToText(pin))); });
    }

private:
    std::shared_ptr<CustomerData> data_;
    /// Always the same one: a caller changes an account, and then asks for the UPD anew to store it.
    ComPtr<IQorUpd> upd_;
};

class Contact final : public Customer<IQorContact, IQorSepaAccounts> {
public:
    explicit Contact(const ListedContact& contact)
        : Customer(std::make_shared<ContactFile>(contact)), bank_(FindBank(contact.identity.bankCode))
    {}

    HRESULT STDMETHODCALLTYPE GetDialog(IQorDialog** dialog) noexcept override
    {
        return Guard([&] { Give(dialog, MakeBankDialog(this, nullptr)); });
    }

    HRESULT STDMETHODCALLTYPE GetSecurity(IQorSecurity** medium) noexcept override
    {
        return Guard([&] { Give(medium, CustomerAccess(this).OpenMedium(std::nullopt)); });
    }

    HRESULT STDMETHODCALLTYPE Refresh(IQorDialog* dialog) noexcept override
    {
        return Guard([&] { RefreshSepaAccounts(CustomerAccess(this), dialog); });
    }

private:
    [[nodiscard]] bool Offers(REFIID id) const noexcept override
    {
        return id != __uuidof(IQorSepaAccounts) || (bank_ && bank_->OffersSepa());
    }

    /// The one that the contact had when this object was made. Null unless it is a practice bank.
    const Bank* bank_;
};

} // namespace

ComPtr<IUnknown> MakeFreeCustomer()
{
    return AsUnknown(Make<Customer<IQorCustomer>>(std::make_shared<FreeCustomerData>()));
}

ComPtr<IQorCustomer> MakeContact(const ListedContact& contact)
{
    return ComPtr<IQorCustomer>(new Contact(contact));
}

} // namespace practice
