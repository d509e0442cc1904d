// Segments as COM objects. An object shares its content with whoever has made it, so that a field put on
// an account is a change to the UPD that the account came from.
#pragma once

#include "companions/segments/Segment.h"
#include "companions/server/ComObject.h"

#include <memory>

namespace practice {

using SharedSegment = std::shared_ptr<Segment>;
using SharedSegments = std::shared_ptr<std::vector<SharedSegment>>;

/// Null for null.
[[nodiscard]] ComPtr<IQorSegment> MakeSegmentObject(SharedSegment segment);
[[nodiscard]] ComPtr<IQorSegment> MakeSegmentObject(const Segment& segment);
[[nodiscard]] ComPtr<IQorSegments> MakeSegmentsObject(SharedSegments segments);
[[nodiscard]] ComPtr<IQorSegments> MakeSegmentsObject(const Segments& segments);

/// Throws `Error` for null, and for an object that the practice components have not made.
[[nodiscard]] Segment ContentOf(IQorSegment* object);

} // namespace practice
