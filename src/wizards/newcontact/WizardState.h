#pragma once

#include "components/Communications.h"
#include "components/Contact.h"
#include "framework/PropertyPage.h"
#include "online/HkvvbVersion.h"
#include "wizards/card/PinRules.h"
#include "wizards/newcontact/MadeKeyFiles.h"
#include "wizards/newcontact/MediumNamesBefore.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

/// What the pages of the new-contact wizard have gathered so far.
struct WizardState {
    /// The pages that were left with Next, for Back to return to.
    std::deque<PageId> PageHistory;

    std::string Contact; ///< its display name

    // The security medium.
    std::optional<MediaType> SecurityMediaType;
    std::string SecurityProgID;
    qor::Security SecurityMedium;
    std::string Pin;
    std::string SecurityMediaID; ///< where it is: a key file's path, or a card's slot
    bool IsPinTan = false;
    PinRules CardPinRules; ///< of the card in the reader

    /// The key files that this run has made. Of all files, only the run's own among them are ever deleted.
    MadeKeyFiles KeyFiles;

    // The bank and the user.
    int CountryCode = kCountryGermany;
    std::string BankName;
    std::string BankCode;
    std::string UserID;
    std::string CustomerID;
    std::string BankUserID;
    HbciVersionCode HBCIVersion = 0;
    std::string HKVVBVersion = hkvvb::kFallback;
    std::string CommunicationsService;
    std::string CommunicationsAddress;
    std::string CommunicationsAddressSuffix;

    // The keys.
    KeyStatus UserSignatureKeyStatus = KeyStatus::Absent;
    KeyStatus UserCipheringKeyStatus = KeyStatus::Absent;
    bool ResetBankKeys = false; ///< the medium's were made for another bank
    bool ResetUserKeys = false; ///< the medium's were made for another bank or user
    /// Until the keys that the new bank or user invalidates are reset, every end of the run puts these back.
    MediumNamesBefore NamesBefore;
    bool UserKeysSent = false;
    /// What the dialog that fetched the bank's keys said of them, under the names of kBankKeyProperties.
    std::map<std::string_view, std::string> BankKeys;

    // What the bank directory says.
    std::string DirectoryBankName;
    std::string DirectoryHbciAddress;
    std::string DirectoryPinTanUrl;
    HbciVersionCode DirectoryVersion = 0;
    std::string CustomerIDName;
    std::string UserIDName;
    std::string USEBLZ;

    qor::Customer NewContact;
    /// Set before the contact is created under a bank and user that were free, and cleared once it is whole:
    /// until then, a contact under them may be one without its properties, and is the run's to take away.
    bool HalfContactLeft = false;

    /// The bank will not talk to the contact before it has the user's letter about the new keys.
    [[nodiscard]] bool AwaitsIniLetter() const
    {
        return SecurityMediaType != MediaType::PinTan && UserSignatureKeyStatus != KeyStatus::Active;
    }
};

inline constexpr std::string_view kBankKeyProperties[] = {
    prop::kBankCipheringKey,
    prop::kBankCipheringKeyNumber,
    prop::kBankCipheringKeyVersion,
    prop::kBankCipheringKeyCertificateType,
    prop::kBankCipheringKeyCertificate,
    prop::kBankSignatureKey,
    prop::kBankSignatureKeyNumber,
    prop::kBankSignatureKeyVersion,
    prop::kBankSignatureKeyCertificateType,
    prop::kBankSignatureKeyCertificate,
};
