/*
 * Puts fake COM objects and failing calls in the way of the code under test. A fake's method
 * builds a line such as "Put UserID=anna" and hands it to Read or Act inside Guard; either throws
 * if the test has planned a failure for that line, and Act otherwise adds it to the journal. The
 * LostAnswer hooks run after a call, and one of them finds its call by the growth of that journal.
 * Registrations and hooks last as long as the objects that made them.
 */
#include "tests/harness/Fakes.h"

#include <algorithm>

using practice::Guard;

ReplacedClass::ReplacedClass(REFCLSID classId, practice::ClassFactory::Maker make)
{
    // The local pointer may go at the end of the constructor, because COM holds its own reference
    // to the factory until the class is revoked.
    const auto factory = practice::AsUnknown(Make<practice::ClassFactory>(std::move(make)));
    ThrowIfFailed(CoRegisterClassObject(classId, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                        &registration_));
}

ReplacedClass::ReplacedClass(REFCLSID classId)
    : ReplacedClass(classId, []() -> ComPtr<IUnknown> { throw _com_error(REGDB_E_CLASSNOTREG); })
{}

LostAnswer::LostAnswer(std::function<bool()> done) : before_(practice::afterEveryCall)
{
    practice::afterEveryCall = [done = std::move(done), lost = false](HRESULT) mutable {
        // The flag is set before the throw, so the hook strikes once even if the condition stays
        // true for later calls.
        if (!lost && done()) {
            lost = true;
            throw practice::Error(kLostAnswer);
        }
    };
}

ReplacedClass::~ReplacedClass()
{
    CoRevokeClassObject(registration_);
}

void Recorder::Read(const std::string& call) const
{
    // The comparison is by prefix: an entry "GenerateKey 1" also fails "GenerateKey 129".
    for (const auto& [beginning, code] : failures) {
        if (call.starts_with(beginning))
            throw practice::Error(kFakeFailure, code);
    }
}

void Recorder::Act(const std::string& call)
{
    // Lasting failures come first, so a call that they stop does not use up an entry of
    // failuresOnce.
    Read(call);
    const auto once = std::find_if(failuresOnce.begin(), failuresOnce.end(),
                                   [&](const auto& failure) { return call.starts_with(failure.first); });
    if (once != failuresOnce.end()) {
        // Erasing the entry invalidates the iterator, so the code is copied out before.
        const HRESULT code = once->second;
        failuresOnce.erase(once);
        throw practice::Error(kFakeFailure, code);
    }
    journal.push_back(call);
}

HRESULT Recorder::Get(BSTR name, BSTR* value) const noexcept
{
    return Guard([&] {
        Read("Get " + BstrToText(name));
        // A property that was never put is no failure: the caller gets a null BSTR, which stands
        // for the empty string in COM.
        const auto found = properties.find(BstrToText(name));
        *value = found == properties.end() ? nullptr : Bstr(found->second).release();
    });
}

HRESULT Recorder::Put(BSTR name, BSTR value) noexcept
{
    return Guard([&] {
        // Act may throw, and then the property keeps its old value.
        Act("Put " + BstrToText(name) + '=' + BstrToText(value));
        properties[BstrToText(name)] = BstrToText(value);
    });
}

LostAnswer::LostAnswer(const Recorder& fake, std::string call, size_t nth) : before_(practice::afterEveryCall)
{
    // Only a call that acts makes a line of the journal, so a new line is the work of the call just made.
    practice::afterEveryCall = [&fake, call = std::move(call), nth, seen = fake.journal.size(),
                                matched = size_t{0}](HRESULT result) mutable {
        const bool acted = fake.journal.size() > seen;
        seen = fake.journal.size();
        // With nth = 2 the first matching call raises the count to 1 and passes, the second
        // throws, and a third makes it 3 and passes again. The fake is held by reference and must
        // outlive this hook.
        if (acted && SUCCEEDED(result) && fake.journal.back().starts_with(call) && ++matched == nth)
            throw practice::Error(kFakeFailure);
    };
}

LostAnswer::~LostAnswer()
{
    // Hooks do not chain, they replace each other, so nested ones must end in the reverse order of
    // their creation.
    practice::afterEveryCall = std::move(before_);
}

HRESULT FakeMedium::Open(BSTR location, BSTR pin)
{
    return Guard([&] { Act("Open " + BstrToText(location) + ',' + BstrToText(pin)); });
}

HRESULT FakeMedium::StoreKey(LONG key, LONG number, LONG version, BSTR modulus, LONG, BSTR)
{
    return Guard([&] {
        Act("StoreKey " + std::to_string(key));
        keys[KeyId{key}] = {kPendingStatus, std::to_string(number), std::to_string(version),
                            BstrToText(modulus)};
    });
}

HRESULT FakeMedium::GetKeyAttribute(LONG key, LONG item, BSTR* value)
{
    static const std::map<KeyItem, std::string Key::*> items{{KeyItem::Status, &Key::status},
                                                             {KeyItem::Number, &Key::number},
                                                             {KeyItem::Version, &Key::version},
                                                             {KeyItem::Modulus, &Key::modulus}};
    return Guard([&] {
        // A key that the test has not set up is created here with the defaults of Key, so it
        // reports status "8" and an empty modulus.
        Read("GetKeyAttribute " + std::to_string(key));
        *value = Bstr(keys[KeyId{key}].*items.at(KeyItem{item})).release();
    });
}

HRESULT FakeMedium::ChangePin(BSTR newPin)
{
    return Guard([&] { Act("ChangePin " + BstrToText(newPin)); });
}

HRESULT FakeMedium::SetStatus(const std::string& call, LONG key, const char* status)
{
    return Guard([&] {
        Act(call + ' ' + std::to_string(key));
        keys[KeyId{key}].status = status;
    });
}

HRESULT FakeContact::GetCountry(LONG* country)
{
    *country = kCountryGermany;
    return S_OK;
}

HRESULT FakeContact::GetDialogWithPin(BSTR pin, IQorDialog** out)
{
    return Guard([&] {
        // A copy is detached: the caller gets a reference of its own, and the member can serve the
        // next call.
        Act("GetDialogWithPin " + BstrToText(pin));
        *out = qor::Dialog(dialog).detach();
    });
}

HRESULT FakeContact::OpenSecurity(BSTR pin, IQorSecurity** out)
{
    return Guard([&] {
        Act("OpenSecurity " + BstrToText(pin));
        *out = qor::Security(medium).detach();
    });
}
