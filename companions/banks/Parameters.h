// What each practice bank tells about itself and about its customers' accounts.
#pragma once

#include "companions/banks/Directory.h"
#include "companions/segments/Segment.h"

#include <optional>

namespace practice {

[[nodiscard]] Segments BpdOf(const Bank& bank);

/// Empty for the bank that sends no accounts.
[[nodiscard]] Segments UpdOf(const Bank& bank, const std::string& userId, const std::string& customerId);

/// HISPA.
[[nodiscard]] Segment SepaAccountsOf(const Bank& bank);

/// The codes of the bank's two-step procedures.
[[nodiscard]] std::vector<std::string> TanProceduresOf(const Bank& bank);

/// The segment of the BPD that offers a job; nothing when the bank does not offer it.
[[nodiscard]] std::optional<Segment> OfferOf(const Bank& bank, const Segment& job);

} // namespace practice
