#pragma once

#include "online/pintan/PinTanActions.h"
#include "res/ids/PinTan.h"
#include "tests/harness/Harness.h"

using PinTanAction = void (PinTanActions::*)(HWND);

/// Starts an action as a button would. The actions object must outlive the user.
[[nodiscard]] inline User Start(PinTanActions& actions, PinTanAction action, HWND parent = nullptr)
{
    return User([&actions, action, parent] { (actions.*action)(parent); });
}

inline void TypePins(User& user, const std::string& old, const std::string& fresh,
                     const std::string& repetition)
{
    user.Type(IDC_ONLINE_PIN_OLD, old);
    user.Type(IDC_ONLINE_PIN_NEW, fresh);
    user.Type(IDC_ONLINE_PIN_REPETITION, repetition);
}
