#include "wizards/newcontact/NewWizard.h"

#include "components/Banking.h"
#include "framework/Files.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"
#include "wizards/newcontact/WizBankID.h"
#include "wizards/newcontact/WizBankKeys.h"
#include "wizards/newcontact/WizChipcard.h"
#include "wizards/newcontact/WizFinish.h"
#include "wizards/newcontact/WizHBCIVersion.h"
#include "wizards/newcontact/WizINILetter.h"
#include "wizards/newcontact/WizIPAddress.h"
#include "wizards/newcontact/WizKeyFile.h"
#include "wizards/newcontact/WizPinClass2.h"
#include "wizards/newcontact/WizPinEntry.h"
#include "wizards/newcontact/WizSaveContact.h"
#include "wizards/newcontact/WizSelContact.h"
#include "wizards/newcontact/WizSelect.h"
#include "wizards/newcontact/WizSynchronize.h"
#include "wizards/newcontact/WizUserID.h"
#include "wizards/newcontact/WizUserKeys.h"
#include "wizards/newcontact/WizVerifyHash.h"
#include "wizards/newcontact/WizWelcome.h"

#include <algorithm>

namespace {

void PutBankKeys(const qor::Customer& contact, const WizardState& state)
{
    for (const std::string_view name : kBankKeyProperties) {
        const auto fetched = state.BankKeys.find(name);
        contact.TryPutProperty(name, fetched == state.BankKeys.end() ? "" : fetched->second);
    }
}

void FillContact(const qor::Customer& contact, const WizardState& state)
{
    const auto putIfKnown = [&](std::string_view name, const std::string& value) {
        if (!value.empty())
            contact.PutProperty(name, value);
    };

    if (state.SecurityMedium.GetProcedure().IsRdh3Or5())
        PutBankKeys(contact, state);

    contact.PutProperty(prop::kContact, state.Contact);
    contact.PutProperty(prop::kSecurityProgID, state.SecurityProgID);
    contact.PutProperty(prop::kSecurityMediaID, state.SecurityMediaID);
    contact.PutProperty(prop::kSecurityMediaType,
                        std::to_string(static_cast<int>(state.SecurityMediaType.value())));
    contact.PutProperty(prop::kCustomerSystemStatus,
                        state.SecurityMedium.GetProperty(prop::kCustomerSystemStatus));
    contact.PutProperty(prop::kBankName, state.BankName);
    contact.PutProperty(prop::kCustomerID, state.CustomerID);
    contact.PutProperty(prop::kBankUserID, state.BankUserID);
    putIfKnown(prop::kUSEBLZ, state.USEBLZ);
    contact.PutProperty(prop::kHBCIVersion, Format("%03d", state.HBCIVersion));
    contact.PutProperty(prop::kCommunicationsService, state.CommunicationsService);
    contact.PutProperty(prop::kCommunicationsAddress, state.CommunicationsAddress);
    contact.PutProperty(prop::kCommunicationsAddressSuffix, state.CommunicationsAddressSuffix);
    putIfKnown(prop::kCustomerIDName, state.CustomerIDName);
    putIfKnown(prop::kUserIDName, state.UserIDName);
    if (state.HKVVBVersion != hkvvb::kFallback)
        contact.PutProperty(prop::kHKVVBVersion, state.HKVVBVersion);
}

} // namespace

struct CNewWizard::Pages {
    CNewWizard& wizard;

    CWizWelcome welcome{wizard};
    CWizSelect select{wizard};
    CWizKeyFile keyFile{wizard};
    CWizChipcard chipcard{wizard};
    CWizPinEntry pinEntry{wizard};
    CWizPinClass2 pinClass2{wizard};
    CWizSelContact selContact{wizard};
    CWizBankID bankId{wizard};
    CWizUserID userId{wizard};
    CWizHBCIVersion hbciVersion{wizard};
    CWizIPAddress ipAddress{wizard};
    CWizBankKeys bankKeys{wizard};
    CWizUserKeys userKeys{wizard};
    CWizINILetter iniLetter{wizard};
    CWizSaveContact saveContact{wizard};
    CWizSynchronize synchronize{wizard};
    CWizFinish finish{wizard};
    CWizVerifyHash verifyHash{wizard};
};

qor::Customer CNewWizard::RunNewContactWizard(HWND parent)
{
    CNewWizard wizard(parent);
    wizard.DoModal();
    return wizard.state_.NewContact;
}

CNewWizard::CNewWizard(HWND parent)
    : CPropertySheet(LoadText(IDS_NEW_WIZARD_CAPTION), parent, kWizardFlags), pages_(new Pages{*this})
{
    // The order counts: a page that skips itself gives way to its neighbour. Every page asks on Cancel,
    // because the user may go back from a new key file as far as the welcome page, or on to another medium.
    AddGuardedPage(pages_->welcome);
    AddGuardedPage(pages_->select);
    AddGuardedPage(pages_->keyFile);
    AddGuardedPage(pages_->chipcard);
    AddGuardedPage(pages_->pinEntry);
    AddGuardedPage(pages_->pinClass2);
    AddGuardedPage(pages_->selContact);
    AddGuardedPage(pages_->bankId);
    AddGuardedPage(pages_->userId);
    AddGuardedPage(pages_->hbciVersion);
    AddGuardedPage(pages_->ipAddress);
    AddGuardedPage(pages_->bankKeys);
    AddGuardedPage(pages_->userKeys);
    AddGuardedPage(pages_->iniLetter);
    AddGuardedPage(pages_->saveContact);
    AddGuardedPage(pages_->synchronize);
    AddGuardedPage(pages_->finish);
    // Out of the way, because only a jump is to lead to it.
    AddGuardedPage(pages_->verifyHash);
}

CNewWizard::~CNewWizard()
{
    // A wizard that is still open ends here, while the state is there to tell which files are the run's.
    DestroyWindow();
}

void CNewWizard::AddGuardedPage(CWizPage& page)
{
    page.SetCancelCallback([this](CPropertySheet&, CWizPage& cancelled) { return ConfirmCancel(cancelled); });
    AddPage(page);
}

void CNewWizard::PushPage(PageId id)
{
    state_.PageHistory.push_back(id);
}

PageId CNewWizard::PopPage()
{
    if (state_.PageHistory.empty())
        return kStay;
    const PageId id = state_.PageHistory.back();
    state_.PageHistory.pop_back();
    return id;
}

PageId CNewWizard::ReturnTo(PageId earlier)
{
    std::deque<PageId>& history = state_.PageHistory;
    const auto visit = std::find(history.rbegin(), history.rend(), earlier);
    if (visit != history.rend())
        history.erase(std::prev(visit.base()), history.end());
    return earlier;
}

void CNewWizard::CreateContact()
{
    const qor::Banking banking = qor::CreateBankingObject();
    if (state_.HalfContactLeft)
        RemoveHalfContact(banking);
    // Before the creation, which may make the contact and then fail: a contact that is there already is
    // somebody else's, and the component refuses to make it again.
    if (!state_.HalfContactLeft)
        state_.HalfContactLeft =
            banking.GetContacts().IndexOf(state_.CountryCode, state_.BankCode, state_.UserID) < 0;
    try {
        qor::Customer contact = banking.CreateContact(state_.CountryCode, state_.BankCode, state_.UserID);
        FillContact(contact, state_);
        state_.NewContact = contact;
        state_.HalfContactLeft = false;
    } catch (...) {
        // Half a contact is of no use, and would stand in the way of the next attempt.
        if (state_.HalfContactLeft)
            RemoveHalfContact(banking);
        throw;
    }
}

void CNewWizard::RemoveHalfContact(const qor::Banking& banking)
{
    // Whether the creation or an earlier removal did its work is not known, so the removal may find nothing.
    IgnoreComErrors([&] { banking.RemoveContact(state_.CountryCode, state_.BankCode, state_.UserID); });
    IgnoreComErrors([&] {
        state_.HalfContactLeft =
            banking.GetContacts().IndexOf(state_.CountryCode, state_.BankCode, state_.UserID) >= 0;
    });
}

bool CNewWizard::ConfirmCancel(CWizPage& page)
{
    if (!UnfinishedKeyFiles().empty() && !Confirm(IDS_CONFIRM_DISCARD_KEY_FILE, MB_YESNO | MB_ICONQUESTION))
        return false;
    PutBackMediumNames();
    // Now, while the medium's location still tells which file is the bank's.
    DiscardUnfinishedKeyFiles();

    state_.SecurityMediaID.clear();
    page.SetCancelCallback(nullptr);
    EndDialog(IDCANCEL);
    return true;
}

void CNewWizard::PostNcDestroy()
{
    // Every end of the run passes here: Cancel, a component's failure, the sheet closed by its owner, an
    // exception. Only Cancel asks first; at the others the user has been told what went wrong, and the
    // files are of no use to anybody.
    PutBackMediumNames();
    DiscardUnfinishedKeyFiles();
    if (state_.HalfContactLeft)
        IgnoreComErrors([&] { RemoveHalfContact(qor::CreateBankingObject()); });
    CPropertySheet::PostNcDestroy();
}

void CNewWizard::PutBackMediumNames()
{
    // Ahead of the discard, which lets the medium go along with its file.
    state_.NamesBefore.PutBack(state_.SecurityMedium);
}

std::vector<std::string> CNewWizard::UnfinishedKeyFiles() const
{
    // From here on, the medium is the contact's.
    if (state_.NewContact)
        return {};
    // The bank has the keys of the medium in hand, which the user can no longer leave for another one.
    const bool keysSent = state_.UserKeysSent && state_.SecurityMediaType == MediaType::KeyFile;
    return state_.KeyFiles.OwnFilesBut(keysSent ? PathOfLocation(state_.SecurityMediaID) : "");
}

void CNewWizard::DiscardUnfinishedKeyFiles()
{
    const std::vector<std::string> unfinished = UnfinishedKeyFiles();
    if (!unfinished.empty()) {
        // First, because the medium may hold its file open, or write it once more.
        state_.SecurityMedium.reset();
    }
    for (const std::string& path : unfinished)
        DeleteFileA(path.c_str());
    state_.KeyFiles.Forget();
}
