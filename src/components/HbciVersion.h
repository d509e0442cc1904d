#pragma once

#include <string>

/// A protocol version as "HBCIVersion" stores it. Contacts and media may hold codes beyond these.
using HbciVersionCode = int;

inline constexpr HbciVersionCode kHbci201 = 201;
inline constexpr HbciVersionCode kHbci210 = 210;
inline constexpr HbciVersionCode kHbci220 = 220;
inline constexpr HbciVersionCode kFinTs300 = 300;
inline constexpr HbciVersionCode kFinTs400 = 400;

[[nodiscard]] std::string HbciVersionName(HbciVersionCode version);

/// A contact that names no version speaks the oldest.
[[nodiscard]] HbciVersionCode ParseHbciVersion(const std::string& stored);
