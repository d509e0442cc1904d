#include "contactsheet/MediumUpdate.h"

#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

namespace {

constexpr int kAttempts = 3;

} // namespace

void OfferMediumUpdate(const qor::Contact& contact, MediaType type,
                       const std::function<void(const qor::Security&)>& write)
{
    if (type == MediaType::PinTan || !Confirm(IDS_OFFER_MEDIUM_UPDATE, MB_YESNO | MB_ICONQUESTION))
        return;

    const auto update = [&] {
        if (const qor::Security medium = contact.GetSecurity()) {
            const CWaitCursor wait;
            write(medium);
        }
    };
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (ReportComErrors(update))
            return;
    }
}
