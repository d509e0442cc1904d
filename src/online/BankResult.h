#pragma once

#include "components/Response.h"

#include <string>

/// What a bank's response has to tell the user: its return messages, less those that are routine.
///
/// Each has a code. Below kFirstWarning it informs; from kFirstError on, the action has failed.
class BankResult {
public:
    static constexpr int kFirstWarning = 3000;
    static constexpr int kFirstError = 9000;

    /// A response that cannot be read to its end gives what was found until then.
    [[nodiscard]] static BankResult Evaluate(const qor::Response& response);

    // In both texts every message is followed by its code and a line break.
    [[nodiscard]] const std::string& MainText() const noexcept { return mainText_; }
    /// The remarks on a request for the bank's keys.
    [[nodiscard]] const std::string& BelowThresholdText() const noexcept { return belowThresholdText_; }

    /// Of the messages that are shown; 0 when there is none.
    [[nodiscard]] int HighestCode() const noexcept { return highestCode_; }
    [[nodiscard]] bool IsSuccess() const noexcept { return highestCode_ < kFirstError; }

    /// The bank has listed the two-step TAN procedures that it allows the user.
    [[nodiscard]] bool HasTwoStepProcedures() const noexcept { return twoStep_; }
    /// The bank has turned the user away, so that another attempt could only do harm.
    [[nodiscard]] bool IsAborted() const noexcept { return aborted_; }
    /// The bank has refused the PIN or the signature, or holds the access locked. The same request once more
    /// would count as another wrong PIN and bring the lock closer, or meet the same lock.
    [[nodiscard]] bool RefusesTheCustomer() const noexcept { return refusesCustomer_; }

private:
    struct ReturnMessage;

    void EvaluateMessage(const qor::Response& response, int threshold);
    void EvaluateJobReturns(const qor::Response& response, int threshold);
    void AddReturnMessages(const qor::Segment& segment, int threshold);
    void AddReturnMessage(const ReturnMessage& message, int threshold);
    void AppendLine(int code, const std::string& text, int threshold);

    std::string belowThresholdText_;
    std::string mainText_;
    int highestCode_ = 0;
    bool twoStep_ = false;
    bool aborted_ = false;
    bool refusesCustomer_ = false;
};
