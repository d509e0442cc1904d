#pragma once

#include "contactsheet/EditContactAccounts.h"
#include "contactsheet/EditContactActionsHBCI.h"
#include "contactsheet/EditContactActionsPINTAN.h"
#include "contactsheet/EditContactConnect.h"
#include "contactsheet/EditContactContact.h"
#include "contactsheet/EditContactITan.h"

/// "Eigenschaften von Homebanking Kontakt": chooses the pages that suit a contact. Each page reads the
/// contact when it is first shown, and on OK writes what the user has changed.
///
/// The constructor and DoModal throw `_com_error` when the contact cannot be read. A write that fails is
/// shown by its page, and the sheet closes after OK all the same.
class CEditContactSheet : public CPropertySheet {
public:
    enum class StartOn {
        Contact,
        /// The last page, if there are any beyond the two that every contact has.
        MoreActions,
    };

    CEditContactSheet(const qor::Customer& contact, HWND parent, StartOn start);

private:
    void AddPages();

    const qor::Contact contact_;
    CEditContactContact contactPage_{contact_};
    CEditContactAccounts accountsPage_{contact_};
    CEditContactActionsHBCI hbciActionsPage_{contact_};
    CEditContactActionsPINTAN pinTanActionsPage_{contact_};
    CEditContactConnect connectPage_{contact_};
    CEditContactITan iTanPage_{contact_};
};
