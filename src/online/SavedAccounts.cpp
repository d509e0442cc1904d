/*
 * Holds on to the segment objects of a contact's accounts and can add them to its UPD again. The
 * constructor lets a failed read through, so that nothing is reset before the accounts are in
 * hand, whereas PutBack swallows its errors.
 */
#include "online/SavedAccounts.h"

#include "framework/ComError.h"

SavedAccounts::SavedAccounts(const qor::Contact& contact, bool hasManualAccounts) : contact_(contact)
{
    const qor::Upd upd = contact.GetUpd();
    hiupa_ = upd.GetHiupa();
    const qor::Segments accounts = upd.GetAccounts();
    const int count = accounts.GetCount();
    accounts_.reserve(count);
    for (int index = 0; index < count; ++index)
        accounts_.push_back(accounts.GetItem(index));
    if (hasManualAccounts)
        manualMark_ = contact.GetProperty(prop::kManualUPD);
}

void SavedAccounts::PutBack() const
{
    // With nothing saved, the contact's UPD is neither changed nor stored.
    if (!hiupa_ && accounts_.empty())
        return;
    IgnoreComErrors([&] {
        const qor::Upd upd = contact_.GetUpd();
        if (upd.GetAccounts().GetCount() != 0)
            return;
        if (hiupa_)
            upd.SetHiupa(hiupa_);
        for (const qor::Segment& account : accounts_)
            upd.AddAccount(account);
        upd.Store();
        // As when they were entered: the mark goes only with accounts that are stored.
        if (!manualMark_.empty())
            contact_.PutProperty(prop::kManualUPD, manualMark_);
    });
}
