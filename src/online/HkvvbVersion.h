// A dialog begins with the segment HKVVB. FinTS 3.0 calls for its version 3, but some banks know only
// version 2: a dialog that they refuse is tried once more with that. Version 2 stays only with a bank that
// has taken it, for a dialog that finds it is opened with it and never tried with 3 again.
#pragma once

namespace hkvvb {

inline constexpr const char* kCurrent = "3";
inline constexpr const char* kFallback = "2";

// For the online window's log.
inline constexpr const char* kRetryLine = "Erneuter Versuch mit HKVVB Segmentversion 2";
inline constexpr const char* kRetrySucceededLine = "Die Synchronisation wurde erfolgreich abgeschlossen.";

} // namespace hkvvb
