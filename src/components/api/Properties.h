// The names under which contacts, security media, the banking component and the bank directory keep
// their values. Every value is a text: numbers are decimal, and a flag that is set is "1".
#pragma once

#include <string_view>

// This is the number for Germany that HBCI uses, not the 276 of today's ISO 3166 list. The
// interfaces take a country as a LONG, while kCountryCode holds it as text, so the same country is
// 280 in one place and "280" in the other.
inline constexpr int kCountryGermany = 280;

namespace prop {

// Of a contact. A medium has its own copy of those that identify the user and reach the bank.
inline constexpr std::string_view kContact = "Contact";
// Country, bank code and user ID together identify a contact: CreateContact, RemoveContact and
// IndexOf take just these three. A change to one of them changes what the contact is found by.
inline constexpr std::string_view kBankCode = "BankCode";
inline constexpr std::string_view kUserID = "UserID";
// Not part of the three values that a contact is looked up by. It is printed on the INI letter, as
// the contact page passes it to MakeIniLetter.
inline constexpr std::string_view kCustomerID = "CustomerID";
inline constexpr std::string_view kCustomerIDName = "CustomerIDName";
inline constexpr std::string_view kUserIDName = "UserIDName";
inline constexpr std::string_view kBankName = "BankName";
inline constexpr std::string_view kCountryCode = "CountryCode";
inline constexpr std::string_view kUSEBLZ = "USEBLZ";
// Text here but a LONG in the dialog's PutHBCIVersion and GetHBCIVersion, so it has to be
// converted on the way.
inline constexpr std::string_view kHBCIVersion = "HBCIVersion";
inline constexpr std::string_view kBPD = "BPD";
inline constexpr std::string_view kUPD = "UPD";
inline constexpr std::string_view kHKVVBVersion = "HKVVBVersion";
// Holds a MediaType as a decimal number, so "4" is PinTan. "0" is a real kind, KeyFile, and code
// that turns an empty text into 0 would therefore see a key file.
inline constexpr std::string_view kSecurityMediaType = "SecurityMediaType";
inline constexpr std::string_view kSecurityMediaID = "SecurityMediaID";
// Names the class from which a new medium object can be created, which allows asking about the
// procedure without opening the contact's own medium.
inline constexpr std::string_view kSecurityProgID = "SecurityProgID";
inline constexpr std::string_view kCustomerSystemStatus = "CustomerSystemStatus";
inline constexpr std::string_view kCustomerSystemID = "CustomerSystemID";
inline constexpr std::string_view kBankUserID = "BankUserID";
inline constexpr std::string_view kCommunicationsService = "CommunicationsService";
inline constexpr std::string_view kCommunicationsAddress = "CommunicationsAddress";
inline constexpr std::string_view kCommunicationsAddressSuffix = "CommunicationsAddressSuffix";
// While this flag is set, the accounts page refuses to add an account by hand and asks for a
// synchronisation instead.
inline constexpr std::string_view kNeedSynchronisation = "NeedSynchronisation";
inline constexpr std::string_view kManualUPD = "ManualUPD";
// Convert both limits to numbers before comparing them with a length: as texts, "10" sorts before
// "6".
inline constexpr std::string_view kMaxPINLength = "MaxPINLength";
inline constexpr std::string_view kMinPINLength = "MinPINLength";
// The value "999", kClassicTanProcedure, means a TAN from a list both here and in
// kSicherheitsfunktion.
inline constexpr std::string_view kITANVerfahren = "ITANVerfahren";
inline constexpr std::string_view kSicherheitsfunktion = "Sicherheitsfunktion";
// Spelled "ITan", unlike "ITANVerfahren" above. Each constant has to keep the exact spelling of
// its name.
inline constexpr std::string_view kITanBankSignature = "ITanBankSignature";
inline constexpr std::string_view kSEPASupported = "SEPASupported";
inline constexpr std::string_view kITanSupported = "ITanSupported";
inline constexpr std::string_view kCanChangeKeys = "CanChangeKeys";
inline constexpr std::string_view kCanUpgradeKeys = "CanUpgradeKeys";
inline constexpr std::string_view kCanChangePassphrase = "CanChangePassphrase";
// The key upgrade component is told by this value which contact it is to work on.
inline constexpr std::string_view kID = "ID";

// The bank's public keys, on a contact and on the parameters of the dialog that fetched them.
inline constexpr std::string_view kBankCipheringKey = "BankCipheringKey";
// Number and version are texts here, but StoreKey takes them as LONGs next to the modulus.
inline constexpr std::string_view kBankCipheringKeyNumber = "BankCipheringKeyNumber";
inline constexpr std::string_view kBankCipheringKeyVersion = "BankCipheringKeyVersion";
inline constexpr std::string_view kBankCipheringKeyCertificateType = "BankCipheringKeyCertificateType";
inline constexpr std::string_view kBankCipheringKeyCertificate = "BankCipheringKeyCertificate";
inline constexpr std::string_view kBankSignatureKey = "BankSignatureKey";
inline constexpr std::string_view kBankSignatureKeyNumber = "BankSignatureKeyNumber";
inline constexpr std::string_view kBankSignatureKeyVersion = "BankSignatureKeyVersion";
inline constexpr std::string_view kBankSignatureKeyCertificateType = "BankSignatureKeyCertificateType";
inline constexpr std::string_view kBankSignatureKeyCertificate = "BankSignatureKeyCertificate";

// Of a security medium alone. "PepareNewContact" is how the media spell it.
inline constexpr std::string_view kContactCapacity = "ContactCapacity";
inline constexpr std::string_view kContactIndex = "ContactIndex";
inline constexpr std::string_view kPepareNewContact = "PepareNewContact";
inline constexpr std::string_view kDesiredKeyLen = "DesiredKeyLen";
inline constexpr std::string_view kSecurityProcedureCode = "SecurityProcedureCode";
inline constexpr std::string_view kSecurityProcedureVersion = "SecurityProcedureVersion";
inline constexpr std::string_view kSecurityMediaDetailID = "SecurityMediaDetailID";
// Holds a MediumStatus for the medium as a whole, so "4" is ChangingKeys. The state of a single
// key is a KeyStatus and is read through GetKeyAttribute instead.
inline constexpr std::string_view kStatus = "Status";
inline constexpr std::string_view kKeyTransmitStatus = "KeyTransmitStatus";
inline constexpr std::string_view kCurrentBankKeyHash = "CurrentBankKeyHash";
inline constexpr std::string_view kCurrentUserKeyHash = "CurrentUserKeyHash";
inline constexpr std::string_view kBankKeyHashMethod = "BankKeyHashMethod";
inline constexpr std::string_view kBankHash = "BankHash";
inline constexpr std::string_view kTAN = "TAN";

} // namespace prop

namespace setting {
inline constexpr std::string_view kIsTraceOn = "IsTraceOn";
} // namespace setting

namespace directory {
// These are keys for GetValue, which needs the record that GetRecord returned for the bank code.
// GetRecord fails for an unknown bank, so that case comes before any of these can be read.
inline constexpr std::string_view kName = "//BANK/NAME";
inline constexpr std::string_view kAllVersions = "//BANK/ALLVER";
inline constexpr std::string_view kUseBankCode = "//BANK/USEBLZ";
// HBCI and PTAN each have their own address, version and ID names, so a reader has to settle on
// one branch before looking up a value.
inline constexpr std::string_view kHbciAddress = "//BANK/HBCI/IP";
inline constexpr std::string_view kHbciVersion = "//BANK/HBCI/VER";
inline constexpr std::string_view kHbciCustomerIdName = "//BANK/HBCI/ID";
inline constexpr std::string_view kHbciUserIdName = "//BANK/HBCI/USR";
inline constexpr std::string_view kPinTanUrl = "//BANK/PTAN/URL";
inline constexpr std::string_view kPinTanVersion = "//BANK/PTAN/VER";
inline constexpr std::string_view kPinTanCustomerIdName = "//BANK/PTAN/ID";
inline constexpr std::string_view kPinTanUserIdName = "//BANK/PTAN/USR";
} // namespace directory
