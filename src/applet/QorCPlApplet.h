#pragma once

#include "framework/WinApp.h"

#include <cpl.h>

/// The applet's answers to the Control Panel's messages.
class CQorCPlApplet : public CWinApp {
public:
    virtual LONG_PTR OnCplInit();
    virtual LONG_PTR OnCplInquire(CPLINFO& info);
    virtual LONG_PTR OnCplDblClk(HWND host);
    virtual LONG_PTR OnCplStop();
    virtual LONG_PTR OnCplExit();

    /// `parameters` may be null. A start that created a contact answers with its IQorCustomer, and the
    /// caller owns that reference.
    virtual LONG_PTR OnCplStartWithParams(const char* parameters);

private:
    /// Every OleInitialize that succeeded wants its OleUninitialize; one more would end the host's own.
    int oleInitialisations_ = 0;
};
