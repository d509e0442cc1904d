// The topics of the help file, named after the window that opens each.
#pragma once

#include <string_view>

namespace topic {

inline constexpr std::string_view kAdmin = "Willkommen.htm";
inline constexpr std::string_view kContacts = "KontakteAdministrator.htm";
inline constexpr std::string_view kAbout = "Herstellerhinweis.htm";
inline constexpr std::string_view kEditContactContact = "EditContact_Contact.htm";
inline constexpr std::string_view kEditContactConnect = "EditContact_Connect.htm";
inline constexpr std::string_view kEditContactAccounts = "EditContact_Accounts.htm";
inline constexpr std::string_view kEditAccount = "Kontodaten.htm";
inline constexpr std::string_view kEditContactActionsHBCI = "EditContact_Actions_HBCI.htm";
inline constexpr std::string_view kEditContactActionsPINTAN = "EditContact_Actions_PINTAN.htm";
inline constexpr std::string_view kEditContactITan = "EditContact_iTan.htm";
inline constexpr std::string_view kChangePin = "PassphrasePIN_ändern.htm";
inline constexpr std::string_view kWizWelcome = "Kontakt_anlegen.htm";
inline constexpr std::string_view kWizSelect = "Sicherheitsmedium.htm";
inline constexpr std::string_view kWizChipcard = "ChipkartenPIN.htm";
inline constexpr std::string_view kWizSelContact = "Speicherplatz.htm";
inline constexpr std::string_view kWizKeyFile = "Schlüsseldatei.htm";
inline constexpr std::string_view kWizBankID = "Bankleitzahl.htm";
inline constexpr std::string_view kWizUserID = "Benutzerkennung.htm";
inline constexpr std::string_view kWizHBCIVersion = "HBCIVersion.htm";
inline constexpr std::string_view kWizIPAddress = "IPAdresse.htm";
inline constexpr std::string_view kWizBankKeys = "Bankschlüssel.htm";
inline constexpr std::string_view kWizVerifyHash = "Bankschlüssel_bestätigen.htm";
inline constexpr std::string_view kWizUserKeys = "Kundenschlüssel_übermitteln.htm";
inline constexpr std::string_view kWizINILetter = "INIBrief_generieren.htm";
inline constexpr std::string_view kWizSaveContact = "Kontaktname.htm";
inline constexpr std::string_view kWizSynchronize = "Synchronisierung.htm";
inline constexpr std::string_view kWizFinish = "Fertig.htm";
inline constexpr std::string_view kWizLockKeyWelcome = "Schlüssel_sperren.htm";
inline constexpr std::string_view kWizLockKeyMedia = "Sicherheitsmedium_vorhanden.htm";
inline constexpr std::string_view kWizLockKeySure = "Sind_Sie_sicher.htm";
inline constexpr std::string_view kWizLockKeyFinish = "Schlüssel_wurden_gesperrt.htm";
inline constexpr std::string_view kWizLockKeyError = "Schlüssel_wurden_nicht_gesperrt.htm";
inline constexpr std::string_view kWizChangeKeyWelcome = "Schlüssel_ändern.htm";
inline constexpr std::string_view kWizChangeKeyGenerate = "Schlüssel_generieren.htm";
inline constexpr std::string_view kWizChangeKeySend = "Schlüssel_senden.htm";
inline constexpr std::string_view kWizChangeKeyFinish = "Schlüsseländerung_fertig.htm";
inline constexpr std::string_view kWizChangeKeyError = "Schlüsseländerung_fehlgeschlagen.htm";

} // namespace topic
