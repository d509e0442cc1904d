#pragma once

#include "contactsheet/EditContactPage.h"

#include <vector>

/// "TAN - Verfahren": which of the procedures that the bank allows the user prefers.
class CEditContactITan : public CEditContactPage {
public:
    explicit CEditContactITan(const qor::Contact& contact);

private:
    void OnInitDialog() override;
    void WriteChanges() override;

    /// Empty when no radio button is checked.
    [[nodiscard]] std::string ChosenCode() const;

    /// Those of the radio buttons that are shown, from the first on.
    std::vector<std::string> ProcedureCodes;
};
