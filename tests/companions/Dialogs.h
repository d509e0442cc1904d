// Dialogs with the practice banks, without the applet's window.
#pragma once

#include "tests/harness/Practice.h"

/// The code that tells how a request has fared: that of the first message of its HIRMS.
[[nodiscard]] inline int Verdict(const qor::Response& response)
{
    constexpr int kAboutTheWholeMessage[] = {10, 3060, 9050, 9800};
    std::vector<int> codes = ReturnCodes(response);
    for (const int code : kAboutTheWholeMessage)
        std::erase(codes, code);
    return codes.at(0);
}

[[nodiscard]] inline int OpenWithPin(const qor::Contact& contact, DialogKind kind,
                                     const std::string& pin = kPracticePin)
{
    return Verdict(contact.GetDialogWithPin(pin).Open(kind, ""));
}
