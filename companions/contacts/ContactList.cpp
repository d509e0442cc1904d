#include "companions/contacts/ContactList.h"

#include "companions/server/Results.h"

namespace practice {

namespace {

class ContactList final : public ComObject<IQorContactList> {
public:
    HRESULT STDMETHODCALLTYPE Request(LONG /*flags*/, BSTR /*request*/, BSTR* answer) noexcept override
    {
        return Guard([&] { Give(answer, "RETRY"); });
    }
};

} // namespace

ComPtr<IUnknown> MakeContactList()
{
    return AsUnknown(Make<ContactList>());
}

} // namespace practice
