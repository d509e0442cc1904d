#pragma once

#include "components/ProxyAddress.h"
#include "contactsheet/EditContactPage.h"

/// "Verbindung": the way to the bank's server, which is a host with a port and perhaps a SOCKS5 proxy, or
/// a URL.
class CEditContactConnect : public CEditContactPage {
public:
    explicit CEditContactConnect(const qor::Contact& contact);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    bool OnKillActive() override;
    void WriteChanges() override;

    void UpdateControls();
    void ShowProxy(const Socks5Proxy& proxy);
    void ShowSuffix(bool isPort);

    [[nodiscard]] bool UsesProxy() const;
    [[nodiscard]] std::optional<Socks5Proxy> EnteredProxy() const;
    /// Encoded.
    [[nodiscard]] std::string EnteredPassword() const;
    [[nodiscard]] std::string EnteredSuffix() const;
    /// False when the user thinks better of an address that is unusual for the medium.
    [[nodiscard]] bool StoreAddress(const std::string& address) const;
    void UpdateMedium(const std::string& server, const std::string& suffix) const;

    MediaType mediaType_ = MediaType::KeyFile;
    ProxyAddress loadedAddress_;
    std::string loadedSuffix_;
    /// The password as it is stored, and what its field showed of it. A key other than the one that encoded
    /// it may decode it to nonsense that looks like a password, so only a password that the user types
    /// replaces the stored one.
    std::string storedPassword_;
    std::string shownPassword_;
};
