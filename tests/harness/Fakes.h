// Stand-ins for the answers and failures that the practice components do not give.
#pragma once

#include "companions/server/ComObject.h"
#include "components/Contact.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using practice::Make;

/// What the error box says when a fake fails.
inline const std::string kFakeFailure = "Die Attrappe versagt.";

/// What the error box says of a call that has done its work and lost its answer.
inline const std::string kLostAnswer = "Die Antwort ist verloren gegangen.";

/// While it lives, COM creates this class with the given function in place of the registered server.
class ReplacedClass : NonCopyable {
public:
    ReplacedClass(REFCLSID classId, practice::ClassFactory::Maker make);

    /// Every creation gives the same object.
    template <class Class>
    ReplacedClass(REFCLSID classId, const ComPtr<Class>& object)
        : ReplacedClass(classId, [object] { return practice::AsUnknown(object); })
    {}

    /// Every creation fails, as for a component that is not installed.
    explicit ReplacedClass(REFCLSID classId);

    ~ReplacedClass();

private:
    DWORD registration_ = 0;
};

/// The memory of a fake. A call is known by a line such as "Get BankCode", "Put UserID=anna" or
/// "GenerateKey 129".
struct Recorder {
    std::map<std::string, std::string, std::less<>> properties;
    /// Every call but those that only read, in order.
    std::vector<std::string> journal;
    /// A call whose line begins with one of these fails with its code, and is not in the journal.
    std::map<std::string, HRESULT> failures;
    /// The same for a call that acts, but only the first such call fails.
    std::map<std::string, HRESULT> failuresOnce;

    /// Throws when the call is to fail.
    void Read(const std::string& call) const;
    void Act(const std::string& call);

    HRESULT Get(BSTR name, BSTR* value) const noexcept;
    HRESULT Put(BSTR name, BSTR value) noexcept;
};

/// While it lives, one call does its work and then fails all the same, as a medium that writes and cannot
/// close, or a connection that loses the answer.
class LostAnswer : NonCopyable {
public:
    /// The first call of the fakes or of the practice components linked into the test after which `done`
    /// holds; the user reads kLostAnswer.
    explicit LostAnswer(std::function<bool()> done);
    /// The `nth` call of `fake` whose journal line begins with `call`; the user reads the failure of a fake.
    LostAnswer(const Recorder& fake, std::string call, size_t nth = 1);
    ~LostAnswer();

private:
    std::function<void(HRESULT)> before_;
};

class FakeMedium : public practice::ComObject<IQorSecurity, IQorSecurityKeys>, public Recorder {
public:
    /// What a key that was generated or stored reports until it is activated.
    static constexpr const char* kPendingStatus = "12";

    struct Key {
        std::string status = "8";
        std::string number = "1";
        std::string version = "1";
        std::string modulus;
    };

    std::map<KeyId, Key> keys;
    bool offersKeyResets = true;

    [[nodiscard]] qor::Security Wrapped() { return qor::Security(this); }

    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) override { return Put(name, value); }
    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) override { return Get(name, value); }
    HRESULT STDMETHODCALLTYPE Open(BSTR location, BSTR pin) override;
    HRESULT STDMETHODCALLTYPE StoreKey(LONG key, LONG number, LONG version, BSTR modulus, LONG,
                                       BSTR) override;
    HRESULT STDMETHODCALLTYPE GetKeyAttribute(LONG key, LONG item, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE GenerateKey(LONG key) override
    {
        return SetStatus("GenerateKey", key, kPendingStatus);
    }
    HRESULT STDMETHODCALLTYPE ActivateKey(LONG key) override { return SetStatus("ActivateKey", key, "16"); }
    HRESULT STDMETHODCALLTYPE ChangePin(BSTR newPin) override;
    HRESULT STDMETHODCALLTYPE ResetBankKey(LONG key) override { return SetStatus("ResetBankKey", key, "8"); }
    HRESULT STDMETHODCALLTYPE ResetKey(LONG key) override { return SetStatus("ResetKey", key, "8"); }

private:
    [[nodiscard]] bool Offers(REFIID id) const noexcept override
    {
        return offersKeyResets || id != __uuidof(IQorSecurityKeys);
    }
    HRESULT SetStatus(const std::string& call, LONG key, const char* status);
};

/// A contact that hands out the objects that the test has given it, or none. Its journal has "Refresh" for
/// the SEPA data, which it offers only when asked to.
class FakeContact : public practice::ComObject<IQorContact, IQorSepaAccounts>, public Recorder {
public:
    qor::Security medium;
    qor::Dialog dialog;
    qor::Upd upd;
    qor::Bpd bpd;
    bool offersSepaAccounts = false;

    [[nodiscard]] qor::Contact Wrapped() { return qor::Contact(this); }

    HRESULT STDMETHODCALLTYPE GetCountry(LONG* country) override;
    HRESULT STDMETHODCALLTYPE GetBankCode(BSTR* bankCode) override
    {
        return Get(Bstr(prop::kBankCode).get(), bankCode);
    }
    HRESULT STDMETHODCALLTYPE GetUserID(BSTR* userId) override
    {
        return Get(Bstr(prop::kUserID).get(), userId);
    }
    HRESULT STDMETHODCALLTYPE GetUpd(IQorUpd** out) override { return HandOut("GetUpd", upd, out); }
    HRESULT STDMETHODCALLTYPE GetBpd(IQorBpd** out) override { return HandOut("GetBpd", bpd, out); }
    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) override { return Put(name, value); }
    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) override { return Get(name, value); }
    HRESULT STDMETHODCALLTYPE GetDialogWithPin(BSTR pin, IQorDialog** out) override;
    HRESULT STDMETHODCALLTYPE OpenSecurity(BSTR pin, IQorSecurity** out) override;
    HRESULT STDMETHODCALLTYPE GetDialog(IQorDialog** out) override
    {
        return HandOut("GetDialog", dialog, out);
    }
    HRESULT STDMETHODCALLTYPE GetSecurity(IQorSecurity** out) override
    {
        return HandOut("GetSecurity", medium, out);
    }
    HRESULT STDMETHODCALLTYPE Refresh(IQorDialog*) override
    {
        return practice::Guard([&] { Act("Refresh"); });
    }

private:
    [[nodiscard]] bool Offers(REFIID id) const noexcept override
    {
        return offersSepaAccounts || id != __uuidof(IQorSepaAccounts);
    }
    template <class Wrapper, class Interface>
    HRESULT HandOut(const std::string& call, Wrapper object, Interface** out)
    {
        return practice::Guard([&] {
            Read(call);
            *out = object.detach();
        });
    }
};

/// A banking component that offers nothing; a test gives it what it needs.
class FakeBanking : public practice::ComObject<IQorBanking> {
public:
    HRESULT STDMETHODCALLTYPE CreateContact(LONG, BSTR, BSTR, IQorCustomer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateSegment(BSTR, LONG, IQorSegment**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateDialog(IQorCustomer*, IUnknown*, IQorSecurity*, IQorDialog**) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetContacts(IQorContacts**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE PutSetting(BSTR, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSetting(BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveContact(LONG, BSTR, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCardTerminal(IQorCardTerminal**) override { return E_NOTIMPL; }
};
