#include "online/BankResult.h"

#include "framework/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kMessageReturns = "HIRMG";
constexpr std::string_view kSegmentReturns = "HIRMS";
constexpr std::string_view kBankKeyRequest = "HKISA";

/// A bank that has no signature key answers the request for it with a warning or a mild error.
constexpr int kBankKeyThreshold = 9100;
constexpr int kNoMessageReturnCode = 9999;

// A return segment has one message in each group after its head.
constexpr int kFirstGroup = 2;
constexpr int kLastGroup = 99;
constexpr int kCodeComponent = 1;
constexpr int kTextComponent = 3;
constexpr int kFirstParameter = 4;
constexpr int kLastParameter = 13;

constexpr std::array kTwoStepCodes{3920, 9920};
constexpr std::array kAbortingCodes{3931, 3938, 9010, 9302, 9380, 9931, 9942};
constexpr std::array kAlwaysShownCodes{3010, 3932};
// The access is locked (3938, 9931), the signature is wrong (9340, for PIN/TAN that is the PIN), the PIN is
// wrong (9942).
constexpr std::array kCustomerRefusedCodes{3938, 9340, 9931, 9942};

bool IsAmong(int code, const auto& codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool HasText(const Variant& field)
{
    return field.IsText() && !field.ToText().empty();
}

/// One that cannot be read ends them, but must not cost the message: it may be the bank's refusal.
std::vector<std::string> ReadParameters(const qor::Segment& segment, int group)
{
    std::vector<std::string> parameters;
    IgnoreComErrors([&] {
        for (int component = kFirstParameter; component <= kLastParameter; ++component) {
            const Variant parameter = segment.GetField(group, component);
            if (!HasText(parameter))
                break;
            parameters.push_back(parameter.ToText());
        }
    });
    return parameters;
}

} // namespace

struct BankResult::ReturnMessage {
    std::string segmentName;
    int code = 0;
    std::string text;
    std::vector<std::string> parameters;

    /// Nothing where the segment's messages end.
    static std::optional<ReturnMessage> Read(const qor::Segment& segment, int group)
    {
        const Variant code = segment.GetField(group, kCodeComponent);
        if (!HasText(code))
            return std::nullopt;

        return ReturnMessage{segment.GetName(), code.ToInteger(),
                             segment.GetField(group, kTextComponent).ToText(),
                             ReadParameters(segment, group)};
    }

    /// Meant for the program, or a mere summary of the other messages.
    [[nodiscard]] bool IsRoutine() const
    {
        switch (code) {
        case 3040: // where to go on with a long answer
            return segmentName == kSegmentReturns && !parameters.empty();
        case 3050: // newer parameter data are enclosed
            return segmentName == kSegmentReturns;
        case 3060: // there are warnings
        case 9050: // there are errors
            return segmentName == kMessageReturns;
        case 3931:
        case 9330:
            return Contains(text, "TAN");
        case 3940:
        case 3941:
            return true;
        default:
            return segmentName == kMessageReturns && code < kFirstWarning;
        }
    }

    [[nodiscard]] std::string Line() const
    {
        std::string line = text;
        char separator = ':';
        for (const std::string& parameter : parameters)
            line += std::exchange(separator, ',') + parameter;
        return line;
    }
};

BankResult BankResult::Evaluate(const qor::Response& response)
{
    BankResult result;
    IgnoreComErrors([&] { result.EvaluateMessage(response, kFirstWarning); });
    return result;
}

void BankResult::EvaluateMessage(const qor::Response& response, int threshold)
{
    // Some banks send none, so its absence is worth a line but is no failure.
    if (const qor::Segment returns = response.GetMessageReturn())
        AddReturnMessages(returns, threshold);
    else
        AppendLine(kNoMessageReturnCode, "Keine Rückmeldung zur Gesamtnachricht!", threshold);

    EvaluateJobReturns(response, threshold);

    const qor::JobList jobs = response.GetJobs();
    for (int index = 0, count = jobs.GetCount(); index < count; ++index) {
        const qor::JobEntry job = jobs.GetItem(index);
        if (const qor::Segment returns = job.GetReturnSegment()) {
            const bool asksForKeys = job.GetJobSegment().GetName() == kBankKeyRequest;
            AddReturnMessages(returns, asksForKeys ? kBankKeyThreshold : threshold);
        }
    }

    const qor::Segments segments = response.GetSegments();
    for (int index = 0, count = segments.GetCount(); index < count; ++index) {
        const qor::Segment segment = segments.GetItem(index);
        if (segment.GetName() == kSegmentReturns)
            AddReturnMessages(segment, threshold);
    }
}

void BankResult::EvaluateJobReturns(const qor::Response& response, int threshold)
{
    const qor::JobList entries = response.GetOtherReturns();
    for (int index = 0, count = entries.GetCount(); index < count; ++index) {
        const qor::JobEntry entry = entries.GetItem(index);
        if (const qor::Segment returns = entry.GetAdditionalReturn1())
            AddReturnMessages(returns, threshold);
        if (const qor::Segment returns = entry.GetAdditionalReturn2())
            AddReturnMessages(returns, threshold);
    }
}

void BankResult::AddReturnMessages(const qor::Segment& segment, int threshold)
{
    // A message that cannot be read ends its own segment only.
    IgnoreComErrors([&] {
        for (int group = kFirstGroup; group <= kLastGroup; ++group) {
            const std::optional<ReturnMessage> message = ReturnMessage::Read(segment, group);
            if (!message)
                break;
            AddReturnMessage(*message, threshold);
        }
    });
}

void BankResult::AddReturnMessage(const ReturnMessage& message, int threshold)
{
    if (message.IsRoutine())
        return;
    if (IsAmong(message.code, kTwoStepCodes)) {
        twoStep_ = true;
        return;
    }
    if (IsAmong(message.code, kAbortingCodes))
        aborted_ = true;
    if (IsAmong(message.code, kCustomerRefusedCodes))
        refusesCustomer_ = true;

    if (message.code >= threshold || IsAmong(message.code, kAlwaysShownCodes)) {
        highestCode_ = std::max(highestCode_, message.code);
        AppendLine(message.code, message.Line(), threshold);
    }
}

void BankResult::AppendLine(int code, const std::string& text, int threshold)
{
    if (!text.empty())
        (code < threshold ? belowThresholdText_ : mainText_) += text + Format(" (%04d)\r\n", code);
}
