// A bank's answer in the form of an HBCI message, and as the COM object that hands it out.
#pragma once

#include "companions/banks/Answer.h"
#include "companions/server/ComObject.h"

#include <optional>

namespace practice {

/// HIRMG, then HIRMS, then the data. A refusal of anything but a job ends the dialog.
[[nodiscard]] Segments ToMessage(const Answer& answer, bool isToJob);

/// Callers show the return messages of every place that they find them in, so the HIRMS of a job is handed
/// out with the job alone, and every other one among the segments alone.
[[nodiscard]] ComPtr<IQorResponse> MakeResponse(const Answer& answer, std::optional<Segment> job = {});

} // namespace practice
