/*
 * Finds, shows and stores the address at which the bank is reached. The proposal comes from the
 * medium, else from a .kom file beside the key file, else from the directory's entry for the
 * procedure. It is held in current_ and passes through the edit field as one line of text, which
 * Next parses back before checking it. An accepted address goes into the shared state first and
 * then, where it differs, to the medium.
 */
#include "wizards/newcontact/WizIPAddress.h"

#include "framework/FileDialog.h"
#include "framework/Files.h"
#include "res/ids/NewContact.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/AddressQuestions.h"
#include "wizards/newcontact/AddressLine.h"

namespace {

/// Nothing, after the error box, for a file that cannot be read.
std::optional<Communications> ImportKomFile(const std::string& path)
{
    constexpr int kParameters = 4;
    std::optional<Communications> imported;
    ReportComErrors([&] {
        const auto segment = qor::Create<qor::Segment>(progid::kSegment);
        segment.LoadFromFile(path);
        const auto component = [&](int number) { return segment.GetField(kParameters, number).ToText(); };
        // Assigned only when all three components have been read, so an error midway returns
        // nothing instead of a partly filled address.
        imported = Communications{.service = component(1), .address = component(2), .suffix = component(3)};
    });
    return imported;
}

std::optional<Communications> ImportKomBesideKeyFile(const WizardState& state)
{
    if (state.SecurityMediaType != MediaType::KeyFile)
        return std::nullopt;

    // Without the user name, which may have a dot of its own.
    const std::string keyFile = PathOfLocation(state.SecurityMediaID);
    // KEYS.RDH leads to KEYS.kom in the same folder. The file is optional, so its existence is
    // checked first, which spares the user an error box when there is none.
    const std::string path = FolderOf(keyFile) + StemOf(keyFile) + ".kom";
    return FileExists(path) ? ImportKomFile(path) : std::nullopt;
}

/// What is usual for the procedure; without an address, no more than the beginning of one.
Communications UsualWay(bool isPinTan, const std::string& address = {})
{
    if (isPinTan)
        return {std::string(service::kHttp), address.empty() ? "https://" : address,
                std::string(kBase64Suffix)};
    return {std::string(service::kTcpIp), address, ""};
}

Communications ProposeAddress(const Communications& onMedium, const WizardState& state)
{
    const std::optional<Communications> known =
        onMedium.address.empty() ? ImportKomBesideKeyFile(state) : onMedium;
    if (!known)
        return UsualWay(state.IsPinTan,
                        state.IsPinTan ? state.DirectoryPinTanUrl : state.DirectoryHbciAddress);

    const bool overInternet = known->service == service::kTcpIp || known->service == service::kHttp ||
                              known->service == service::kHttpAlternate;
    // A service other than these three is dropped together with its address. The directory is not
    // consulted in that case, so the user gets the usual service with no address filled in.
    return overInternet ? *known : UsualWay(state.IsPinTan);
}

} // namespace

const MessageMap& CWizIPAddress::GetMessageMap() const
{
    using Self = CWizIPAddress;
    static const MessageMap map{
        on::Click(IDC_IP_ADDRESS_IMPORT, &Self::OnBnClickedImport),
        on::Change(IDC_IP_ADDRESS, &Self::UpdateButtons),
    };
    return map;
}

CWizIPAddress::CWizIPAddress(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_IP_ADDRESS, topic::kWizIPAddress)
{}

bool CWizIPAddress::OnSetActive()
{
    if (!initialised_ && !CancelWizardOnError([&] { InitFromMedium(); }))
        return false;
    UpdateButtons();
    return true;
}

void CWizIPAddress::InitFromMedium()
{
    onMedium_ = {.service = Medium().GetProperty(prop::kCommunicationsService),
                 .address = Medium().GetProperty(prop::kCommunicationsAddress),
                 .suffix = Medium().GetProperty(prop::kCommunicationsAddressSuffix)};
    current_ = ProposeAddress(onMedium_, state_);
    ShowAddress();
    // Set last, so that a failed read does not count as done. Once it is set, returning to the
    // page keeps the user's entry instead of reading the medium again.
    initialised_ = true;
}

void CWizIPAddress::OnBnClickedImport()
{
    const CFileDialog dialog{.filter = "HBCI Kommunikationsparameter (*.kom)|*.kom||",
                             .fileName = "*.kom",
                             .flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY};
    if (const std::optional<std::string> path = dialog.AskToOpen()) {
        current_ = ImportKomFile(*path).value_or(current_);
        ShowAddress();
    }
}

void CWizIPAddress::ShowAddress()
{
    SetDlgItemText(IDC_IP_ADDRESS, FormatAddressLine(current_));
}

void CWizIPAddress::ParseAddress()
{
    current_ = ParseAddressLine(GetDlgItemText(IDC_IP_ADDRESS), state_.IsPinTan);
}

void CWizIPAddress::UpdateButtons()
{
    OfferBackAndNextIf(!GetDlgItemText(IDC_IP_ADDRESS).empty());
}

PageId CWizIPAddress::OnWizardNext()
{
    ParseAddress();
    // The button test saw only the raw text of the field. The parsed address can still be empty or
    // too long, so both limits are checked here.
    if (current_.address.empty() || current_.address.size() > kMaxAddressLength)
        return Refuse(IDS_ADDRESS_INVALID, MB_ICONERROR);
    if (!ConfirmUnusualAddress(current_.address, state_.IsPinTan))
        return kStay;

    state_.CommunicationsService = current_.service;
    state_.CommunicationsAddress = current_.address;
    state_.CommunicationsAddressSuffix = current_.suffix;

    return CancelWizardOnError([&] {
        UpdateMedium();
        // PIN/TAN has no bank keys to obtain, so its route goes straight to saving the contact.
        const bool hasKeys = state_.SecurityMediaType != MediaType::PinTan;
        return AdvanceTo(hasKeys ? IDD_WIZ_BANK_KEYS : IDD_WIZ_SAVE_CONTACT);
    });
}

void CWizIPAddress::UpdateMedium()
{
    // Each value counts as the medium's once the medium has taken it.
    const auto update = [&](std::string_view name, std::string& onMedium, const std::string& value) {
        // Unchanged values are not written. If the medium takes a new service but refuses the new
        // address, onMedium_ holds the new service and the old address, just as the medium does.
        if (value == onMedium)
            return;
        Medium().PutProperty(name, value);
        onMedium = value;
    };
    update(prop::kCommunicationsService, onMedium_.service, current_.service);
    update(prop::kCommunicationsAddress, onMedium_.address, current_.address);
    update(prop::kCommunicationsAddressSuffix, onMedium_.suffix, current_.suffix);
}
