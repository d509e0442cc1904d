// The companion components that hold the contacts and talk to the banks. The order of the operations is
// binding. An index counts from 0, and a negative one says that there is no such entry.
#pragma once

#include "components/api/SecurityInterfaces.h"

struct IQorDialog;

struct IQorSegmentStore : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR path) = 0;
    /// Writes the object back to its contact's storage.
    virtual HRESULT STDMETHODCALLTYPE Store() = 0;
};

/// One HBCI segment. A field is addressed by its data element or group, then by the component within
/// it; each is a German name or a number counted from 1, the segment head being element 1.
struct IQorSegment : IQorSegmentStore {
    QOR_RESERVED(4)
    virtual HRESULT STDMETHODCALLTYPE PutField(VARIANT element, VARIANT component, VARIANT value) = 0;
    /// VT_EMPTY for a field without a value.
    virtual HRESULT STDMETHODCALLTYPE GetField(VARIANT element, VARIANT component, VARIANT* value) = 0;
    QOR_RESERVED(2)
    virtual HRESULT STDMETHODCALLTYPE GetName(BSTR* name) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetVersion(LONG* version) = 0;
};

struct IQorSegments : IQorSegmentStore {
    QOR_RESERVED(5)
    virtual HRESULT STDMETHODCALLTYPE GetCount(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorSegment** segment) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
    QOR_RESERVED(2)
    /// Version 0 is any version, and 999 the highest that there is.
    virtual HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG version, LONG* index) = 0;
};

/// User parameter data: the accounts.
struct IQorUpd : IQorSegmentStore {
    QOR_RESERVED(4)
    virtual HRESULT STDMETHODCALLTYPE GetUserID(BSTR* userId) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetAccounts(IQorSegments** accounts) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHiupa(IQorSegment* hiupa) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetHiupa(IQorSegment** hiupa) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddAccount(IQorSegment* hiupd) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

/// Bank parameter data: what the bank offers.
struct IQorBpd : IDispatch {
    QOR_RESERVED(9)
    virtual HRESULT STDMETHODCALLTYPE GetSegments(IQorSegments** segments) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

/// The data of a contact, of one that is still being set up, or of a dialog.
struct IQorCustomer : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE GetCountry(LONG* country) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBankCode(BSTR* bankCode) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetUserID(BSTR* userId) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetUpd(IQorUpd** upd) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBpd(IQorBpd** bpd) = 0;
    virtual HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDialogWithPin(BSTR pin, IQorDialog** dialog) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE OpenSecurity(BSTR pin, IQorSecurity** medium) = 0;
};

struct IQorContact : IQorCustomer {
    QOR_RESERVED(3)
    virtual HRESULT STDMETHODCALLTYPE GetDialog(IQorDialog** dialog) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetSecurity(IQorSecurity** medium) = 0;
};

struct IQorContacts : IDispatch {
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetCount(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorCustomer** contact) = 0;
    virtual HRESULT STDMETHODCALLTYPE IndexOf(LONG country, BSTR bankCode, BSTR userId, LONG* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE IndexOfName(BSTR name, LONG* index) = 0;
};

/// A job of a response, with what the bank said to it. Any of the segments may be null.
struct IQorJobEntry : IDispatch {
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetJobSegment(IQorSegment** job) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetResultSegments(IQorSegments** results) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAdditionalReturn1(IQorSegment** returns) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetReturnSegment(IQorSegment** returns) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAdditionalReturn2(IQorSegment** returns) = 0;
};

struct IQorJobList : IDispatch {
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetCount(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorJobEntry** entry) = 0;
};

struct IQorResponse : IDispatch {
    QOR_RESERVED(6)
    virtual HRESULT STDMETHODCALLTYPE GetJobs(IQorJobList** jobs) = 0;
    /// HIRMG, or null.
    virtual HRESULT STDMETHODCALLTYPE GetMessageReturn(IQorSegment** returns) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetOtherReturns(IQorJobList** entries) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSegments(IQorSegments** segments) = 0;
};

/// One online dialog with a bank. Kinds, requests and states are those of Dialogs.h.
struct IQorDialog : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Open(LONG kind, BSTR name, LONG flags, IQorResponse** response) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close(VARIANT unused, IQorResponse** response) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE SendPredefined(LONG request, LONG flags, IQorResponse** response) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendJob(IQorSegment* job, IQorResponse** response) = 0;
    virtual HRESULT STDMETHODCALLTYPE Abort() = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetState(LONG* state) = 0;
    QOR_RESERVED(11)
    /// A text after a dialog that fetched the bank's keys.
    virtual HRESULT STDMETHODCALLTYPE GetBankUserID(VARIANT* bankUserId) = 0;
    virtual HRESULT STDMETHODCALLTYPE PutHBCIVersion(LONG version) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetHBCIVersion(LONG* version) = 0;
    QOR_RESERVED(8)
    virtual HRESULT STDMETHODCALLTYPE GetParameters(IQorCustomer** parameters) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSecurity(IQorSecurity** medium) = 0;
};

/// Optional on a contact.
struct IQorSepaAccounts : IDispatch {
    QOR_RESERVED(18)
    virtual HRESULT STDMETHODCALLTYPE Refresh(IQorDialog* dialog) = 0;
};

struct IQorBanking : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE CreateContact(LONG country, BSTR bankCode, BSTR userId,
                                                    IQorCustomer** contact) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateSegment(BSTR name, LONG version, IQorSegment** segment) = 0;
    /// The medium is null when keys are to be locked without it.
    virtual HRESULT STDMETHODCALLTYPE CreateDialog(IQorCustomer* customer, IUnknown* unused,
                                                   IQorSecurity* medium, IQorDialog** dialog) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetContacts(IQorContacts** contacts) = 0;
    virtual HRESULT STDMETHODCALLTYPE PutSetting(BSTR name, BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSetting(BSTR name, BSTR* value) = 0;
    QOR_RESERVED(2)
    virtual HRESULT STDMETHODCALLTYPE RemoveContact(LONG country, BSTR bankCode, BSTR userId) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCardTerminal(IQorCardTerminal** terminal) = 0;
};

struct IQorSegmentDescription : IDispatch {
    QOR_RESERVED(4)
    virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
};

struct IQorSyntax : IDispatch {
    /// Null for a segment that it does not know.
    virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR name, LONG version,
                                                     IQorSegmentDescription** description) = 0;
};

struct IQorBankDirectory : IDispatch {
    /// Fails for a bank that is not in the directory.
    virtual HRESULT STDMETHODCALLTYPE GetRecord(BSTR bankCode, BSTR* record) = 0;
    QOR_RESERVED(1)
    virtual HRESULT STDMETHODCALLTYPE GetValue(BSTR record, BSTR key, BSTR* value) = 0;
};

struct IQorContactList : IDispatch {
    QOR_RESERVED(5)
    virtual HRESULT STDMETHODCALLTYPE Request(LONG flags, BSTR request, BSTR* answer) = 0;
};

struct IQorKeyUpgrade : IDispatch {
    QOR_RESERVED(18)
    virtual HRESULT STDMETHODCALLTYPE SetContact(BSTR id) = 0;
    QOR_RESERVED(7)
    virtual HRESULT STDMETHODCALLTYPE Request(HWND owner, BSTR request, LONG* result) = 0;
};

QOR_INTERFACE_ID(IQorSegmentStore, 0x7A4C5101)
QOR_INTERFACE_ID(IQorSegment, 0x7A4C5102)
QOR_INTERFACE_ID(IQorSegments, 0x7A4C5103)
QOR_INTERFACE_ID(IQorUpd, 0x7A4C5104)
QOR_INTERFACE_ID(IQorBpd, 0x7A4C5105)
QOR_INTERFACE_ID(IQorCustomer, 0x7A4C5106)
QOR_INTERFACE_ID(IQorContact, 0x7A4C5107)
QOR_INTERFACE_ID(IQorContacts, 0x7A4C5108)
QOR_INTERFACE_ID(IQorJobEntry, 0x7A4C5109)
QOR_INTERFACE_ID(IQorJobList, 0x7A4C510A)
QOR_INTERFACE_ID(IQorResponse, 0x7A4C510B)
QOR_INTERFACE_ID(IQorDialog, 0x7A4C510C)
QOR_INTERFACE_ID(IQorSepaAccounts, 0x7A4C510D)
QOR_INTERFACE_ID(IQorBanking, 0x7A4C510E)
QOR_INTERFACE_ID(IQorSegmentDescription, 0x7A4C510F)
QOR_INTERFACE_ID(IQorSyntax, 0x7A4C5110)
QOR_INTERFACE_ID(IQorBankDirectory, 0x7A4C5111)
QOR_INTERFACE_ID(IQorContactList, 0x7A4C5112)
QOR_INTERFACE_ID(IQorKeyUpgrade, 0x7A4C5113)
