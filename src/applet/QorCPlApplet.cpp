#include "applet/QorCPlApplet.h"

#include "admin/HBCIAdminDlg.h"
#include "components/Banking.h"
#include "components/Services.h"
#include "customization/Pictures.h"
#include "framework/Resources.h"
#include "framework/WaitCursor.h"
#include "online/Synchronise.h"
#include "res/ids/Pictures.h"
#include "res/ids/Strings.h"
#include "wizards/newcontact/NewWizard.h"

namespace {

/// Tells the user when the components are not installed as they should be, and lets the caller go on only
/// when they are.
bool ComplainUnless(bool installed)
{
    if (!installed)
        AfxMessageBox(IDS_COMPONENTS_MISSING, MB_ICONERROR);
    return installed;
}

/// Lets the product family's own administrator go first. True when it hands over to ours.
bool RunComponentsContactList()
{
    qor::ContactList list;
    IgnoreComErrors([&] { list = qor::Create<qor::ContactList>(clsid::kContactList, CLSCTX_INPROC); });
    // One that lacks its interface is as broken an installation as one that cannot be made.
    return ComplainUnless(static_cast<bool>(list)) &&
           Contains(list.Request("<OpenContactListDialogRq/>"), "RETRY");
}

/// True when the user wants the other administrator back.
bool RunOwnSheet()
{
    return CHBCIAdminDlg(nullptr).DoModal() == CHBCIAdminDlg::kSwitchAdministrator;
}

LONG_PTR StartWizard()
{
    return reinterpret_cast<LONG_PTR>(CNewWizard::RunNewContactWizard(nullptr).detach());
}

/// "<module>,<bitmap id>,<number>". The number has no effect, but without it there is no wizard.
LONG_PTR StartWizardWithPicture(const std::string& fields)
{
    const size_t firstComma = fields.find(',');
    if (firstComma == std::string::npos)
        return 0;
    const std::string rest = fields.substr(firstComma + 1);
    SetNewContactImageSource(fields.substr(0, firstComma), ToInt(rest));
    return Contains(rest, ",") ? StartWizard() : 0;
}

/// The address of a contact in the caller's process: decimal, or hexadecimal after "0x".
void StartSynchronisation(const char* number)
{
    LONGLONG address = 0;
    if (!StrToInt64ExA(number, STIF_SUPPORT_HEX, &address) || address == 0)
        return;

    const CWaitCursor wait;
    const qor::Unknown object(reinterpret_cast<IUnknown*>(static_cast<INT_PTR>(address)));
    Synchronise(object.As<qor::Contact>(), GetSafeOwner());
}

} // namespace

LONG_PTR CQorCPlApplet::OnCplInit()
{
    if (SUCCEEDED(OleInitialize(nullptr)))
        ++oleInitialisations_;
    SetAppName(LoadText(IDS_ADMIN_CAPTION));
    return TRUE;
}

LONG_PTR CQorCPlApplet::OnCplInquire(CPLINFO& info)
{
    info = {.idIcon = IDI_APPLET, .idName = IDS_APPLET_NAME, .idInfo = IDS_APPLET_DESCRIPTION, .lData = 0};
    return 0;
}

LONG_PTR CQorCPlApplet::OnCplDblClk(HWND /*host*/)
{
    // Held throughout, so that the components stay loaded between the windows.
    qor::Banking banking;
    const bool installed =
        IgnoreComErrors([&] { banking = qor::CreateBankingObject(progid::kBankingAnyVersion); });
    if (ComplainUnless(installed)) {
        while (RunComponentsContactList() && RunOwnSheet()) {
        }
    }
    return 0;
}

LONG_PTR CQorCPlApplet::OnCplStop()
{
    return 0;
}

LONG_PTR CQorCPlApplet::OnCplExit()
{
    if (oleInitialisations_ > 0) {
        --oleInitialisations_;
        OleUninitialize();
    }
    return 0;
}

LONG_PTR CQorCPlApplet::OnCplStartWithParams(const char* parameters)
{
    switch (parameters ? parameters[0] : '\0') {
    case '\0':
        return StartWizard();
    case 'C':
        return StartWizardWithPicture(parameters + 1);
    case 'S':
        StartSynchronisation(parameters + 1);
        return 0;
    default:
        return 0;
    }
}
