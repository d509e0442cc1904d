#pragma once

#include "tests/harness/FakeBank.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/wizards/WizardRun.h"

/// A banking component that does nothing but hand out one scripted dialog.
class DialogSource : public FakeBanking {
public:
    ComPtr<FakeDialog> dialog = Make<FakeDialog>();
    /// Whom the dialog was last asked for.
    qor::Customer customer;

    HRESULT STDMETHODCALLTYPE CreateDialog(IQorCustomer* asking, IUnknown*, IQorSecurity*,
                                           IQorDialog** out) override
    {
        customer = qor::Customer(asking);
        *out = dialog->Wrapped().detach();
        return S_OK;
    }
};

/// The wizard on its key pages, with a scripted bank at the other end.
struct KeyExchangeRun : WizardRun {
    KeyExchangeRun()
    {
        state.SecurityMediaType = MediaType::KeyFile;
        state.HBCIVersion = kHbci220;
        state.CustomerID = "K1";
        medium->properties = {{"CountryCode", "280"}, {"BankCode", "11111111"}, {"UserID", "anna"}};
        UseProfile("2");
    }

    void UseProfile(const std::string& rdhVersion)
    {
        medium->properties["SecurityProcedureCode"] = "RDH";
        medium->properties["SecurityProcedureVersion"] = rdhVersion;
    }

    void SetStatus(std::initializer_list<KeyId> keys, const std::string& status)
    {
        for (const KeyId key : keys)
            medium->keys[key].status = status;
    }

    [[nodiscard]] static qor::Response Refusal() { return BankSays({{9800, "Abgelehnt."}}); }

    ComPtr<DialogSource> banking = Make<DialogSource>();
    FakeDialog& bank = *banking->dialog.get();
    ReplacedClass replaced{clsid::kBanking, banking};
};
