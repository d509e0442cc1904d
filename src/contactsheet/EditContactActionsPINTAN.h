#pragma once

#include "contactsheet/EditContactPage.h"
#include "online/pintan/PinTanActions.h"

/// "Aktionen", for PIN/TAN: one button for each job on the PIN and the TAN lists, usable if the bank offers
/// that job.
class CEditContactActionsPINTAN : public CEditContactPage {
public:
    explicit CEditContactActionsPINTAN(const qor::Contact& contact);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;

    template <auto Action>
    void Start()
    {
        (actions_.*Action)(Sheet().Handle());
    }

    PinTanActions actions_{contact_};
};
