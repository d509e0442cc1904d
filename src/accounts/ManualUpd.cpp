#include "accounts/ManualUpd.h"

#include "accounts/AccountFields.h"
#include "accounts/EditAccount.h"
#include "components/Banking.h"

namespace {

/// The bank will take data of this version for outdated, and send its own as soon as it has any.
constexpr int kNoUpdVersion = 0;
/// An account that does not list a job may allow it all the same.
constexpr int kUnlistedJobsAllowed = 1;

void FillHiupa(const qor::Segment& general, const qor::Upd& upd)
{
    hiupa::kUserId.Write(general, upd.GetUserID());
    hiupa::kVersion.Write(general, kNoUpdVersion);
    hiupa::kUsage.Write(general, kUnlistedJobsAllowed);
}

/// All but the account number.
void ProposeAccount(const qor::Segment& account, const qor::Customer& contact)
{
    const std::string bankCode = contact.GetBankCode();
    const std::string customerId = contact.GetProperty(prop::kCustomerID);

    hiupd::kCountry.Write(account, std::to_string(kCountryGermany));
    hiupd::kBankCode.Write(account, bankCode);
    hiupd::kCustomerId.Write(account, customerId.empty() ? contact.GetUserID() : customerId);
    hiupd::kCurrency.Write(account, kEuro);
    hiupd::kName1.Write(account, "Kundenname");
    hiupd::kProductName.Write(account, "Konto");
}

} // namespace

int BuildManualUpd(const qor::Customer& contact)
{
    const qor::Banking banking = qor::CreateBankingObject();
    const qor::Upd upd = contact.GetUpd();
    const HbciVersionCode version = ParseHbciVersion(contact.GetProperty(prop::kHBCIVersion));

    if (!upd.GetHiupa()) {
        const qor::Segment general = banking.CreateSegment("HIUPA", version);
        FillHiupa(general, upd);
        upd.SetHiupa(general);
    }
    const qor::Segment account = banking.CreateSegment("HIUPD", version);
    ProposeAccount(account, contact);

    const int result = CEditAccount().DoModalForSegment(account);
    if (result == IDOK) {
        upd.AddAccount(account);
        upd.Store();
        contact.PutProperty(prop::kManualUPD, "1");
    }
    return result;
}
