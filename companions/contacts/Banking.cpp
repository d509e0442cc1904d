#include "companions/contacts/Banking.h"

#include "companions/contacts/Customer.h"
#include "companions/dialog/BankDialog.h"
#include "companions/security/Media.h"
#include "companions/segments/SegmentObjects.h"
#include "companions/server/Results.h"
#include "companions/storage/Settings.h"

namespace practice {

namespace {

Identity ToIdentity(LONG country, BSTR bankCode, BSTR userId)
{
    return {country, BstrToText(bankCode), BstrToText(userId)};
}

/// The contacts as they were when the collection was made, so that an index keeps its meaning. A damaged
/// contact is left out; only whoever asks for that very one hears of the damage.
class Contacts final : public ComObject<IQorContacts> {
public:
    HRESULT STDMETHODCALLTYPE GetCount(LONG* count) noexcept override
    {
        return Guard([&] { Out(count) = static_cast<LONG>(contacts_.size()); });
    }

    HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorCustomer** contact) noexcept override
    {
        return Guard([&] { Give(contact, MakeContact(contacts_[CheckedIndex(index, contacts_.size())])); });
    }

    HRESULT STDMETHODCALLTYPE IndexOf(LONG country, BSTR bankCode, BSTR userId, LONG* index) noexcept override
    {
        return Guard([&] {
            const Identity wanted = ToIdentity(country, bankCode, userId);
            Out(index) = IndexWhere(contacts_,
                                    [&](const ListedContact& contact) { return contact.identity == wanted; });
            if (*index < 0)
                CheckContactFile(wanted);
        });
    }

    HRESULT STDMETHODCALLTYPE IndexOfName(BSTR name, LONG* index) noexcept override
    {
        return Guard([&] {
            const std::string wanted = BstrToText(name);
            Out(index) =
                IndexWhere(contacts_, [&](const ListedContact& contact) { return contact.name == wanted; });
        });
    }

private:
    std::vector<ListedContact> contacts_ = ListContacts();
};

class Banking final : public ComObject<IQorBanking> {
public:
    HRESULT STDMETHODCALLTYPE CreateContact(LONG country, BSTR bankCode, BSTR userId,
                                            IQorCustomer** contact) noexcept override
    {
        return Guard([&] {
            Out(contact) = nullptr;
            Give(contact, MakeContact(CreateContactFile(ToIdentity(country, bankCode, userId))));
        });
    }

    HRESULT STDMETHODCALLTYPE CreateSegment(BSTR name, LONG version, IQorSegment** segment) noexcept override
    {
        return Guard([&] {
            if (!IsSegmentName(BstrToText(name)) || version < 0 || version > Segment::kMaxVersion)
                throw Error("Der Name oder die Version des Segments ist ungültig.", E_INVALIDARG);
            Give(segment, MakeSegmentObject(Segment(BstrToText(name), version)));
        });
    }

    HRESULT STDMETHODCALLTYPE CreateDialog(IQorCustomer* customer, IUnknown* /*unused*/, IQorSecurity* medium,
                                           IQorDialog** dialog) noexcept override
    {
        return Guard([&] {
            if (!customer)
                throw Error("Ein Dialog braucht die Daten eines Kontakts.", E_INVALIDARG);
            Give(dialog, MakeBankDialog(customer, medium));
        });
    }

    HRESULT STDMETHODCALLTYPE GetContacts(IQorContacts** contacts) noexcept override
    {
        return Guard([&] { Give(contacts, Make<Contacts>()); });
    }

    HRESULT STDMETHODCALLTYPE PutSetting(BSTR name, BSTR value) noexcept override
    {
        return Guard([&] { WriteSetting(BstrToText(name), BstrToText(value)); });
    }

    HRESULT STDMETHODCALLTYPE GetSetting(BSTR name, BSTR* value) noexcept override
    {
        return Guard([&] { Give(value, ReadSetting(BstrToText(name))); });
    }

    HRESULT STDMETHODCALLTYPE RemoveContact(LONG country, BSTR bankCode, BSTR userId) noexcept override
    {
        return Guard([&] { RemoveContactFile(ToIdentity(country, bankCode, userId)); });
    }

    HRESULT STDMETHODCALLTYPE GetCardTerminal(IQorCardTerminal** terminal) noexcept override
    {
        return Guard([&] { Give(terminal, MakeCardTerminal()); });
    }
};

} // namespace

ComPtr<IUnknown> MakeBanking()
{
    return AsUnknown(Make<Banking>());
}

} // namespace practice
