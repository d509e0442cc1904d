// The companion components that hold keys, PINs and chip cards. The order of the operations is binding.
#pragma once

#include "components/api/Identities.h"
#include "components/api/Reserved.h"

/// A security medium: a key file, a chip card or PIN/TAN. Keys and their items are those of Keys.h.
struct IQorSecurity : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) = 0;
    /// Fails with kTransportPinActive while a card still has the PIN that it was posted with.
    virtual HRESULT STDMETHODCALLTYPE Open(BSTR location, BSTR pin) = 0;
    QOR_RESERVED(4)
    virtual HRESULT STDMETHODCALLTYPE StoreKey(LONG key, LONG number, LONG version, BSTR modulus, LONG flags,
                                               BSTR extra) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetKeyAttribute(LONG key, LONG item, BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GenerateKey(LONG key) = 0;
    virtual HRESULT STDMETHODCALLTYPE ActivateKey(LONG key) = 0;
    virtual HRESULT STDMETHODCALLTYPE ChangePin(BSTR newPin) = 0;
};

/// Optional on a medium. A key that has been reset counts as absent.
struct IQorSecurityKeys : IUnknown {
    QOR_RESERVED(2)
    virtual HRESULT STDMETHODCALLTYPE ResetBankKey(LONG key) = 0;
    virtual HRESULT STDMETHODCALLTYPE ResetKey(LONG key) = 0;
};

/// A chip-card reader.
struct IQorCardTerminal : IUnknown {
    QOR_RESERVED(2)
    virtual HRESULT STDMETHODCALLTYPE Connect() = 0;
    QOR_RESERVED(1)
    /// Succeeds when there is a card in the reader.
    virtual HRESULT STDMETHODCALLTYPE IsCardPresent() = 0;
    QOR_RESERVED(1)
    /// The command and the response are hex texts; the response comes without the status word.
    virtual HRESULT STDMETHODCALLTYPE Transmit(BSTR command, BSTR* response, LONG* statusWord) = 0;
    QOR_RESERVED(3)
    virtual HRESULT STDMETHODCALLTYPE HasKeypad(VARIANT_BOOL* hasKeypad) = 0;
};

/// Optional on a chip-card medium.
struct IQorCardTerminalHolder : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetTerminal(IQorCardTerminal* terminal) = 0;
    /// Exactly S_OK with a terminal means that one is attached.
    virtual HRESULT STDMETHODCALLTYPE GetTerminal(IQorCardTerminal** terminal) = 0;
};

/// The applet only creates it.
struct IQorCardTerminalManager : IUnknown {};

/// Optional on a chip-card medium: the PIN is typed on the reader and never reaches the computer.
struct IQorKeypadPin : IUnknown {
    QOR_RESERVED(2)
    virtual HRESULT STDMETHODCALLTYPE ChangePin(BSTR unused) = 0;
    QOR_RESERVED(2)
    /// S_FALSE when the PIN was not verified.
    virtual HRESULT STDMETHODCALLTYPE VerifyPin(BSTR unused) = 0;
};

QOR_INTERFACE_ID(IQorSecurity, 0x7A4C5201)
QOR_INTERFACE_ID(IQorSecurityKeys, 0x7A4C5202)
QOR_INTERFACE_ID(IQorCardTerminal, 0x7A4C5203)
QOR_INTERFACE_ID(IQorCardTerminalHolder, 0x7A4C5204)
QOR_INTERFACE_ID(IQorCardTerminalManager, 0x7A4C5205)
QOR_INTERFACE_ID(IQorKeypadPin, 0x7A4C5206)
