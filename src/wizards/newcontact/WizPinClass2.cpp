#include "wizards/newcontact/WizPinClass2.h"

#include "framework/WinApp.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"

CWizPinClass2::CWizPinClass2(CNewWizard& wizard)
    : CCardPinPage(wizard, IDD_WIZ_PIN_CLASS2, HelpButton::Disabled)
{}

bool CWizPinClass2::OnSetActive()
{
    SetWizardButtons(WizardButtons::BackAndNext);
    return true;
}

PageId CWizPinClass2::OnWizardNext()
{
    return StayOnError([&] {
        const auto keypad = Medium().As<qor::KeypadPin>();
        if (!keypad)
            return kStay;

        auto verified = qor::KeypadResult::NotDone;
        if (!TolerateComError(kTransportPinActive, [&] { verified = keypad.VerifyPin(); }))
            return OfferTransportPinChange(keypad);
        return verified == qor::KeypadResult::NotDone ? kStay : AdvanceTo(IDD_WIZ_SEL_CONTACT);
    });
}

PageId CWizPinClass2::OfferTransportPinChange(const qor::KeypadPin& keypad)
{
    if (!WantsTransportPinChanged())
        return AdvanceTo(IDD_WIZ_SEL_CONTACT);

    if (keypad.ChangePin() == qor::KeypadResult::Done)
        AfxMessageBox(IDS_TRANSPORT_PIN_CHANGED, MB_ICONINFORMATION);
    // The new PIN has yet to be verified, with Next.
    return kStay;
}
