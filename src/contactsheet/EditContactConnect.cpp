#include "contactsheet/EditContactConnect.h"

#include "components/Communications.h"
#include "contactsheet/MediumUpdate.h"
#include "contactsheet/ProxyPassword.h"
#include "framework/WinApp.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Strings.h"
#include "wizards/AddressQuestions.h"

namespace {

constexpr int kMaxPortLength = 5;
constexpr int kMaxProxyFieldLength = 255;
constexpr const char* kDefaultProxyPort = "1080";

} // namespace

const MessageMap& CEditContactConnect::GetMessageMap() const
{
    using Self = CEditContactConnect;
    static const MessageMap map{
        on::Change(IDC_CONNECT_ADDRESS, &Self::UpdateControls),
        on::Click(IDC_CONNECT_USE_PROXY, &Self::UpdateControls),
    };
    return map;
}

CEditContactConnect::CEditContactConnect(const qor::Contact& contact)
    : CEditContactPage(IDD_EDIT_CONNECT, topic::kEditContactConnect, contact)
{}

void CEditContactConnect::OnInitDialog()
{
    mediaType_ = contact_.GetMediaType();
    loadedAddress_ = ParseProxyAddress(contact_.GetProperty(prop::kCommunicationsAddress));
    loadedSuffix_ = contact_.GetProperty(prop::kCommunicationsAddressSuffix);

    if (loadedAddress_.proxy)
        ShowProxy(*loadedAddress_.proxy);
    SetDlgItemText(IDC_CONNECT_ADDRESS, loadedAddress_.server);
    // Until the address is edited, the stored service says what the suffix means.
    ShowSuffix(contact_.GetProperty(prop::kCommunicationsService) == service::kTcpIp);

    LimitDlgItemText(IDC_CONNECT_ADDRESS, kMaxAddressLength);
    for (const UINT port : {IDC_CONNECT_PORT, IDC_CONNECT_PROXY_PORT})
        LimitDlgItemText(port, kMaxPortLength);
    for (const UINT field : {IDC_CONNECT_PROXY_HOST, IDC_CONNECT_PROXY_USER, IDC_CONNECT_PROXY_PASSWORD})
        LimitDlgItemText(field, kMaxProxyFieldLength);
}

// Checked here and not at OK, when the pages before this one have written already.
bool CEditContactConnect::OnKillActive()
{
    for (const UINT field : {IDC_CONNECT_PROXY_HOST, IDC_CONNECT_PROXY_PORT, IDC_CONNECT_PROXY_USER}) {
        if (UsesProxy() && !IsValidProxyField(GetDlgItemText(field))) {
            AfxMessageBox(IDS_PROXY_COLON, MB_ICONERROR);
            return false;
        }
    }
    return true;
}

void CEditContactConnect::WriteChanges()
{
    const std::string server = GetDlgItemText(IDC_CONNECT_ADDRESS);
    if (server.empty()) {
        AfxMessageBox(IDS_ADDRESS_INVALID, MB_ICONERROR);
        return;
    }

    // With a proxy the address is always written anew.
    const std::string address = FormatProxyAddress({server, EnteredProxy()});
    if ((address != loadedAddress_.server || loadedAddress_.proxy) && !StoreAddress(address))
        return;

    const std::string suffix = EnteredSuffix();
    if (suffix != loadedSuffix_)
        contact_.PutProperty(prop::kCommunicationsAddressSuffix, suffix);
    UpdateMedium(WithoutProxy(address), suffix);
}

void CEditContactConnect::UpdateControls()
{
    const std::string server = GetDlgItemText(IDC_CONNECT_ADDRESS);
    EnableOk(!server.empty());
    EnableDlgItems({IDC_CONNECT_PORT, IDC_CONNECT_USE_PROXY}, !IsUrl(server));
    EnableDlgItem(IDC_CONNECT_BASE64, IsUrl(server));
    EnableDlgItems(
        {IDC_CONNECT_PROXY_HOST, IDC_CONNECT_PROXY_PORT, IDC_CONNECT_PROXY_USER, IDC_CONNECT_PROXY_PASSWORD},
        UsesProxy());
    if (UsesProxy() && GetDlgItemText(IDC_CONNECT_PROXY_PORT).empty())
        SetDlgItemText(IDC_CONNECT_PROXY_PORT, kDefaultProxyPort);
}

void CEditContactConnect::ShowProxy(const Socks5Proxy& proxy)
{
    CheckDlgButton(IDC_CONNECT_USE_PROXY, true);
    SetDlgItemText(IDC_CONNECT_PROXY_HOST, proxy.host);
    SetDlgItemText(IDC_CONNECT_PROXY_PORT, proxy.port);
    SetDlgItemText(IDC_CONNECT_PROXY_USER, proxy.user);
    // A password that cannot be read here, perhaps because this user's key is gone, may be read again
    // where the key is. The field may hold less than was decoded, so it is compared with what it took.
    storedPassword_ = proxy.encodedPassword;
    SetDlgItemText(IDC_CONNECT_PROXY_PASSWORD, DecodeProxyPassword(storedPassword_));
    shownPassword_ = GetDlgItemText(IDC_CONNECT_PROXY_PASSWORD);
}

void CEditContactConnect::ShowSuffix(bool isPort)
{
    EnableDlgItem(IDC_CONNECT_PORT, isPort);
    EnableDlgItem(IDC_CONNECT_BASE64, !isPort);
    if (isPort)
        SetDlgItemText(IDC_CONNECT_PORT, loadedSuffix_);
    else
        CheckDlgButton(IDC_CONNECT_BASE64, loadedSuffix_ == kBase64Suffix);
}

bool CEditContactConnect::UsesProxy() const
{
    return IsDlgButtonChecked(IDC_CONNECT_USE_PROXY) && !IsUrl(GetDlgItemText(IDC_CONNECT_ADDRESS));
}

std::optional<Socks5Proxy> CEditContactConnect::EnteredProxy() const
{
    if (!UsesProxy())
        return std::nullopt;
    return Socks5Proxy{.host = GetDlgItemText(IDC_CONNECT_PROXY_HOST),
                       .port = GetDlgItemText(IDC_CONNECT_PROXY_PORT),
                       .user = GetDlgItemText(IDC_CONNECT_PROXY_USER),
                       .encodedPassword = EnteredPassword()};
}

std::string CEditContactConnect::EnteredPassword() const
{
    const std::string password = GetDlgItemText(IDC_CONNECT_PROXY_PASSWORD);
    if (password == shownPassword_)
        return storedPassword_;
    return password.empty() ? "" : EncodeProxyPassword(password);
}

std::string CEditContactConnect::EnteredSuffix() const
{
    if (IsDlgItemEnabled(IDC_CONNECT_PORT))
        return GetDlgItemText(IDC_CONNECT_PORT);
    return std::string(IsDlgButtonChecked(IDC_CONNECT_BASE64) ? kBase64Suffix : "");
}

bool CEditContactConnect::StoreAddress(const std::string& address) const
{
    if (!ConfirmUnusualAddress(address, mediaType_ == MediaType::PinTan))
        return false;
    contact_.PutProperty(prop::kCommunicationsAddress, address);
    contact_.PutProperty(prop::kCommunicationsService, IsUrl(address) ? service::kHttp : service::kTcpIp);
    return true;
}

void CEditContactConnect::UpdateMedium(const std::string& server, const std::string& suffix) const
{
    if (server == loadedAddress_.server && suffix == loadedSuffix_)
        return;
    OfferMediumUpdate(contact_, mediaType_, [&](const qor::Security& medium) {
        medium.PutProperty(prop::kCommunicationsService, contact_.GetProperty(prop::kCommunicationsService));
        medium.PutProperty(prop::kCommunicationsAddress, server);
        medium.PutProperty(prop::kCommunicationsAddressSuffix, suffix);
    });
}
