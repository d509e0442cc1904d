#pragma once

#include "components/Object.h"
#include "components/api/SecurityInterfaces.h"

namespace qor {

struct CardResponse {
    static constexpr int kSuccess = 0x9000;

    std::string data; ///< as hex text
    int statusWord = 0;
};

class CardTerminal : public Object<IQorCardTerminal> {
public:
    using Object::Object;

    void Connect() const;
    [[nodiscard]] bool IsCardPresent() const;
    [[nodiscard]] CardResponse Transmit(std::string_view command) const;
    [[nodiscard]] bool HasKeypad() const;
};

class CardTerminalHolder : public Object<IQorCardTerminalHolder> {
public:
    using Object::Object;

    void SetTerminal(const CardTerminal& terminal) const;
    /// Empty when none is attached.
    [[nodiscard]] CardTerminal GetTerminal() const;
};

using CardTerminalManager = Object<IQorCardTerminalManager>;

enum class KeypadResult : HRESULT { Done = S_OK, NotDone = S_FALSE };

class KeypadPin : public Object<IQorKeypadPin> {
public:
    using Object::Object;

    [[nodiscard]] KeypadResult ChangePin() const;
    [[nodiscard]] KeypadResult VerifyPin() const;
};

} // namespace qor
