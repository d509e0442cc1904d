#pragma once

#include "online/HBCIOnline.h"
#include "wizards/newcontact/WizardState.h"

/// A dialog with the bank for the contact that does not exist yet. Its online window is on the screen for
/// as long as the object lives.
class KeyExchange {
public:
    /// Throws when the components cannot set the dialog up.
    KeyExchange(DialogKind kind, WizardState& state, HWND parent);

    /// Opens the dialog, and keeps the HKVVB version that the bank went along with. True when the bank
    /// has accepted it.
    [[nodiscard]] bool Run();

    [[nodiscard]] CHBCIOnline& Online() noexcept { return online_; }

private:
    DialogKind kind_;
    WizardState& state_;
    CHBCIOnline online_;
};
