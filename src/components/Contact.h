#pragma once

#include "components/HbciVersion.h"
#include "components/Response.h"
#include "components/Security.h"
#include "components/api/Dialogs.h"

namespace qor {

class Dialog;

/// The data of a contact, of one that is still being set up, or of a dialog.
class Customer : public PropertyBag<IQorCustomer> {
public:
    using PropertyBag::PropertyBag;

    [[nodiscard]] int GetCountry() const;
    [[nodiscard]] std::string GetBankCode() const;
    [[nodiscard]] std::string GetUserID() const;
    [[nodiscard]] Upd GetUpd() const;
    [[nodiscard]] Bpd GetBpd() const;
    [[nodiscard]] Dialog GetDialogWithPin(std::string_view pin) const;
    [[nodiscard]] Security OpenSecurity(std::string_view pin) const;
};

/// A customer that the banking component keeps. `customer.As<Contact>()` gives one.
class Contact : public Customer {
public:
    using Interface = IQorContact;

    Contact() = default;
    explicit Contact(IQorContact* contact) noexcept : Customer(contact) {}

    [[nodiscard]] IQorContact* get() const noexcept { return static_cast<IQorContact*>(Customer::get()); }

    [[nodiscard]] Dialog GetDialog() const;
    [[nodiscard]] Security GetSecurity() const;
};

/// One online dialog with a bank.
class Dialog : public Object<IQorDialog> {
public:
    using Object::Object;

    [[nodiscard]] Response Open(DialogKind kind, std::string_view name) const;
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] Response SendJob(const Segment& job) const;
    [[nodiscard]] Response SendPredefined(PredefinedRequest request) const;
    /// What the bank says in parting is of no interest.
    void Close() const;
    void Abort() const;

    [[nodiscard]] HbciVersionCode GetHBCIVersion() const;
    /// Before the dialog is opened.
    void PutHBCIVersion(HbciVersionCode version) const;
    [[nodiscard]] std::string GetBankUserID() const;
    [[nodiscard]] Customer GetParameters() const;
    [[nodiscard]] Security GetSecurity() const;
};

class SepaAccounts : public Object<IQorSepaAccounts> {
public:
    using Object::Object;

    void Refresh(const Dialog& dialog) const;
};

} // namespace qor
