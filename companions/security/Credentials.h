// How a dialog with a practice bank learns from a medium who the user is. The applet knows neither
// interface.
#pragma once

#include "components/api/SecurityInterfaces.h"

/// Of the PIN/TAN medium. It asks the user for what it was not given.
struct IPracticeSecrets : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPin(BSTR* pin) = 0;
    virtual HRESULT STDMETHODCALLTYPE TakeTan(BSTR* tan) = 0;
};

/// Of key files and chip cards, whose private keys never leave them.
struct IPracticeSigner : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Sign(LONG key, BSTR message, BSTR* signature) = 0;
};

QOR_INTERFACE_ID(IPracticeSecrets, 0x7A4C5281)
QOR_INTERFACE_ID(IPracticeSigner, 0x7A4C5282)
