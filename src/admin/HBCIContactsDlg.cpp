#include "admin/HBCIContactsDlg.h"

#include "components/Banking.h"
#include "components/ContactNames.h"
#include "customization/Help.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "online/ChangePIN.h"
#include "online/Synchronise.h"
#include "online/pintan/PinTanActions.h"
#include "res/ids/Admin.h"
#include "res/ids/Pictures.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"
#include "wizards/card/ChipCard.h"
#include "wizards/lockkeys/LockKeysWizard.h"
#include "wizards/newcontact/NewWizard.h"

#include <exception>

namespace {

using List = CContactsListCtrl;

constexpr UINT_PTR kNoticeTimer = 1;
constexpr UINT kNoticeDelayMs = 1000;

// The bitmap has the image of each kind of medium at the number of that kind, and the warning in a gap.
constexpr int kImageWidth = 16;
constexpr COLORREF kImageMask = RGB(255, 0, 0);
constexpr int kWarningStateImage = 3;

/// For the steps that fail only when the banking component itself is broken.
void BlameInstallationOnError(auto&& step)
{
    if (!IgnoreComErrors(step))
        AfxMessageBox(IDS_COMPONENTS_MISSING, MB_ICONERROR);
}

} // namespace

const MessageMap& CHBCIContactsDlg::GetMessageMap() const
{
    using Self = CHBCIContactsDlg;
    static const MessageMap map{
        on::Click(IDC_CONTACTS_NEW, &Self::OnNew),
        on::Click(IDC_CONTACTS_REMOVE, &Self::OnRemove),
        on::Click(IDC_CONTACTS_EDIT, &Self::OnEdit),
        on::Click(IDC_CONTACTS_SYNCHRONISE, &Self::OnSynchronise),
        on::Click(IDC_CONTACTS_CHANGE_PIN, &Self::OnChangePin),
        on::Click(IDC_CONTACTS_LOCK, &Self::OnLock),
        on::Click(IDC_CONTACTS_MORE_ACTIONS, &Self::OnMoreActions),
        on::Notify(IDC_CONTACTS_LIST, NM_DBLCLK, &Self::OnEdit),
        on::Notify(IDC_CONTACTS_LIST, NM_CLICK, &Self::UpdateButtonsForSelection),
        on::Notify(IDC_CONTACTS_LIST, LVN_COLUMNCLICK, &Self::OnColumnClick),
        on::Notify(IDC_CONTACTS_LIST, LVN_ENDLABELEDITA, &Self::OnEndLabelEdit),
        on::Message(WM_TIMER, &Self::OnTimer),
        on::Message(WM_DESTROY, &Self::OnDestroy),
    };
    return map;
}

CHBCIContactsDlg::CHBCIContactsDlg() : CPropertyPage(IDD_CONTACTS, HelpButton::Enabled) {}

void CHBCIContactsDlg::OnInitDialog()
{
    list_.SubclassDlgItem(IDC_CONTACTS_LIST, *this);
    // Laid out once, with its columns and rows, instead of after each of them.
    const CListCtrl::Freeze frozen(list_);
    list_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    images_.Create(IDB_CONTACT_LIST, kImageWidth, kImageMask);
    list_.SetImageList(images_, LVSIL_SMALL);
    list_.SetImageList(images_, LVSIL_STATE);
    list_.InsertColumns({
        {LoadText(IDS_COLUMN_CONTACT), 224},
        {LoadText(IDS_COLUMN_BANK_CODE), 60},
        {LoadText(IDS_COLUMN_USER_ID), 147},
    });

    FillList();
    SetTimer(kNoticeTimer, kNoticeDelayMs);
}

void CHBCIContactsDlg::OnHelpTopic()
{
    OpenHelpTopic(topic::kContacts);
}

void CHBCIContactsDlg::OnNew()
{
    ReportComErrors([&] { (void)CNewWizard::RunNewContactWizard(Handle()); });
    FillList();
}

void CHBCIContactsDlg::OnRemove()
{
    const int row = GetSelectedIndex();
    if (row == List::kNoRow ||
        !Confirm(IDS_CONFIRM_REMOVE_CONTACT, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2))
        return;

    ReportComErrors([&] {
        qor::CreateBankingObject().RemoveContact(kCountryGermany,
                                                 list_.GetItemText(row, List::kBankCodeColumn),
                                                 list_.GetItemText(row, List::kUserIdColumn));
    });
    FillList();
}

void CHBCIContactsDlg::EditSelectedContact(CEditContactSheet::StartOn start)
{
    WithSelectedContact(
        [&](const qor::Customer& contact) { CEditContactSheet(contact, Handle(), start).DoModal(); });
}

void CHBCIContactsDlg::OnSynchronise()
{
    WithSelectedContact(
        [&](const qor::Customer& contact) { Synchronise(contact.As<qor::Contact>(), Sheet().Handle()); });
}

void CHBCIContactsDlg::OnLock()
{
    WithSelectedContact([&](const qor::Customer& contact) {
        if (contact.GetMediaType() == MediaType::PinTan)
            PinTanActions(contact).BlockOnlinePin(Sheet().Handle());
        else
            CLockKeysWizard(Handle(), contact).DoModal();
    });
}

void CHBCIContactsDlg::WithSelectedContact(const std::function<void(const qor::Customer&)>& action)
{
    if (const qor::Customer contact = GetSelectedContact()) {
        ReportComErrors([&] { action(contact); });
        FillList();
    }
}

void CHBCIContactsDlg::OnChangePin()
{
    const qor::Customer contact = GetSelectedContact();
    if (!contact)
        return;

    ReportComErrors([&] {
        const MediaType type = contact.GetMediaType();
        if (type == MediaType::PinTan)
            PinTanActions(contact).ChangeOnlinePin(Sheet().Handle());
        else if (type != MediaType::ChipCard || !IsCardReaderClass2() || !ChangePinOnReader())
            CChangePIN(contact).DoModal();
    });
}

bool CHBCIContactsDlg::ChangePinOnReader()
{
    const DetectedCard card = DetectCardType(GetSafeOwner());
    if (!card) {
        AfxMessageBox(IDS_CARD_NOT_SUPPORTED, MB_ICONERROR);
        return false;
    }
    const auto medium = qor::TryCreate<qor::Security>(card.kind.securityProgId);
    if (!medium) {
        AfxMessageBox(IDS_COMPONENTS_MISSING, MB_ICONERROR);
        return false;
    }
    SetCardTerminal(medium, card.terminal);

    qor::KeypadPin keypad;
    ReportComErrors([&] { keypad = medium.As<qor::KeypadPin>(); });
    if (!keypad)
        return false;

    // A change that the user gave up on the keypad is no failure.
    bool failed = true;
    IgnoreComErrors([&] {
        const qor::KeypadResult result = keypad.ChangePin();
        failed = result != qor::KeypadResult::Done && result != qor::KeypadResult::NotDone;
    });
    if (failed)
        AfxMessageBox(IDS_KEYPAD_PIN_CHANGE_FAILED, MB_ICONERROR);
    return true;
}

void CHBCIContactsDlg::OnColumnClick(const NMLISTVIEW& click)
{
    list_.SortBy(click.iSubItem);
}

bool CHBCIContactsDlg::OnEndLabelEdit(const NMLVDISPINFOA& edit)
{
    // A contact without a name is not listed, so it could never be named again.
    const std::string name = edit.item.pszText ? edit.item.pszText : "";
    const int row = edit.item.iItem;
    if (name.empty() || row == List::kNoRow)
        return false;

    bool renamed = false;
    try {
        ReportComErrors([&] {
            if (IsNameTaken(name)) {
                AfxMessageBox(IDS_CONTACT_NAME_TAKEN, MB_ICONERROR);
            } else if (const qor::Customer contact = GetContactAt(row)) {
                contact.PutProperty(prop::kContact, name);
                renamed = true;
            }
        });
    } catch (const std::exception&) {
        // Nothing was renamed, and the label says so; the list stays open for the next try.
    }
    return renamed;
}

void CHBCIContactsDlg::OnTimer()
{
    // Noted first: the timer goes on firing while the box is open.
    if (needsSynchronisation_ && !std::exchange(noticeShown_, true))
        AfxMessageBox(IDS_SYNCHRONISATION_NOTICE, MB_ICONEXCLAMATION);
}

void CHBCIContactsDlg::OnDestroy()
{
    KillTimer(kNoticeTimer);
}

void CHBCIContactsDlg::FillList()
{
    needsSynchronisation_ = false;
    list_.DeleteAllItems();
    BlameInstallationOnError([&] {
        const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
        std::vector<List::Row> rows;
        try {
            for (int index = 0, count = contacts.GetCount(); index < count; ++index)
                AddContact(contacts.GetItem(index), index, rows);
        } catch (const _com_error&) {
            // The contacts read so far are still shown.
            list_.AddRows(rows);
            throw;
        }
        list_.AddRows(rows);
        UpdateButtons(List::kNoRow);
    });
}

void CHBCIContactsDlg::AddContact(const qor::Customer& contact, int index, std::vector<List::Row>& rows)
{
    const std::string name = contact.GetProperty(prop::kContact);
    if (name.empty())
        return;

    List::Row row{.cells = {name, contact.GetBankCode(), contact.GetUserID()},
                  .image = static_cast<int>(contact.GetMediaType()),
                  .data = index};
    if (contact.IsSet(prop::kNeedSynchronisation)) {
        row.stateImage = kWarningStateImage;
        needsSynchronisation_ = true;
    }
    rows.push_back(std::move(row));
}

void CHBCIContactsDlg::UpdateButtons(int row)
{
    const bool selected = row != List::kNoRow;
    EnableDlgItems({IDC_CONTACTS_REMOVE, IDC_CONTACTS_EDIT, IDC_CONTACTS_SYNCHRONISE, IDC_CONTACTS_LOCK,
                    IDC_CONTACTS_MORE_ACTIONS},
                   selected);

    bool canChangePin = false;
    if (selected)
        BlameInstallationOnError([&] { canChangePin = GetContactAt(row).IsSet(prop::kCanChangePassphrase); });
    EnableDlgItem(IDC_CONTACTS_CHANGE_PIN, canChangePin);
}

void CHBCIContactsDlg::UpdateButtonsForSelection()
{
    UpdateButtons(GetSelectedIndex());
}

qor::Customer CHBCIContactsDlg::GetContactAt(int row) const
{
    qor::Customer contact;
    ReportComErrors([&] {
        const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
        contact =
            contacts.GetItem(contacts.IndexOf(kCountryGermany, list_.GetItemText(row, List::kBankCodeColumn),
                                              list_.GetItemText(row, List::kUserIdColumn)));
    });
    return contact;
}

qor::Customer CHBCIContactsDlg::GetSelectedContact() const
{
    const int row = GetSelectedIndex();
    return row == List::kNoRow ? qor::Customer() : GetContactAt(row);
}
