#pragma once

#include "components/Contact.h"

#include <vector>

/// A contact's accounts, kept while it asks its bank for them anew. A bank sends them only to a customer who
/// has none, so the contact forgets its own first; a synchronisation that fails before the bank has sent any
/// puts them back, for until one succeeds, a program that uses the contact would find no accounts, and those
/// entered by hand would be gone for good.
class SavedAccounts {
public:
    /// Before the contact's UPD is reset. Its mark of accounts entered by hand is kept when it has any.
    SavedAccounts(const qor::Contact& contact, bool hasManualAccounts);

    /// Unless the bank has sent accounts meanwhile, which are then the contact's. A failure is ignored: the
    /// user is to read the error that ended the synchronisation.
    void PutBack() const;

private:
    const qor::Contact& contact_;
    // A segment object keeps its fields when its UPD is reset, and gives them to the UPD that adopts it.
    qor::Segment hiupa_;
    std::vector<qor::Segment> accounts_;
    std::string manualMark_;
};
