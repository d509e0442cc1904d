// The ids of the companion components. They differ in their first field only.
#pragma once

#include "framework/Win32.h"

#define QOR_GUID_TAIL 0x3E5B, 0x4D27, 0x9B, 0x61, 0xC4, 0x0F, 0x52, 0xA8, 0xD3, 0x7E

#define QOR_INTERFACE_ID(name, first) QOR_DECLARE_UUID(name, first, QOR_GUID_TAIL)
#define QOR_DECLARE_UUID(name, ...)   __CRT_UUID_DECL(name, __VA_ARGS__)

namespace clsid {

inline constexpr CLSID kBanking{0x7A4C5001, QOR_GUID_TAIL};
inline constexpr CLSID kCustomer{0x7A4C5002, QOR_GUID_TAIL};
inline constexpr CLSID kSegments{0x7A4C5003, QOR_GUID_TAIL};
inline constexpr CLSID kSegment{0x7A4C5004, QOR_GUID_TAIL};
inline constexpr CLSID kSyntax{0x7A4C5005, QOR_GUID_TAIL};
inline constexpr CLSID kBankDirectory{0x7A4C5006, QOR_GUID_TAIL};
inline constexpr CLSID kContactList{0x7A4C5007, QOR_GUID_TAIL};
inline constexpr CLSID kKeyUpgrade{0x7A4C5008, QOR_GUID_TAIL};
inline constexpr CLSID kSecurityKeyFile{0x7A4C5009, QOR_GUID_TAIL};
inline constexpr CLSID kSecurityDdvCard{0x7A4C500A, QOR_GUID_TAIL};
inline constexpr CLSID kSecurityRdhCard{0x7A4C500B, QOR_GUID_TAIL};
inline constexpr CLSID kSecurityPinTan{0x7A4C500C, QOR_GUID_TAIL};
inline constexpr CLSID kCardTerminalManager{0x7A4C500D, QOR_GUID_TAIL};

/// Components that come as several modules register one such class in each module beside the banking
/// object's. It is never created: it tells the About page where the module lies.
constexpr CLSID OfModule(unsigned long number)
{
    return {0x7A4C5A00 + number, QOR_GUID_TAIL};
}

} // namespace clsid

namespace progid {

inline constexpr const char* kBanking = "Tallisvane.QorBanking.1";
inline constexpr const char* kBankingAnyVersion = "Tallisvane.QorBanking";
inline constexpr const char* kCustomer = "Tallisvane.QorCustomer.1";
inline constexpr const char* kSegments = "Tallisvane.QorSegments.1";
inline constexpr const char* kSegment = "Tallisvane.QorSegment.1";
inline constexpr const char* kSyntax = "Tallisvane.QorSyntax";
inline constexpr const char* kSecurityKeyFile = "Tallisvane.QorSecurityRDH.1";
inline constexpr const char* kSecurityDdvCard = "Tallisvane.QorSecurityDDV";
inline constexpr const char* kSecurityRdhCard = "Tallisvane.QorSecurityICC";
inline constexpr const char* kSecurityPinTan = "Tallisvane.QorSecurityTAN";
inline constexpr const char* kCardTerminalManager = "Tallisvane.QorCardTerminalManager";

} // namespace progid
