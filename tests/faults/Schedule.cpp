/*
 * Routes the components' three hooks to one current listener and builds both phases of a fault
 * sweep on it. A GoodDay has to run the journey first: it numbers calls and messages from 1 and
 * collects the faults to plan. Each planned fault then goes to a FailOne, which counts in the same
 * way and throws or refuses when it reaches its number. Both keep a stack of running calls, since
 * one call can begin inside another. The listener is a single pointer for the process, so only one
 * of them hears the calls at a time.
 */
#include "tests/faults/Schedule.h"

#include "companions/dialog/BankDialog.h"
#include "companions/server/ComObject.h"
#include "tests/faults/Told.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace faults {

namespace {

/// Enough to tell the places of a journey apart.
constexpr ULONG kFramesOfAPlace = 10;

Listener* listener = nullptr;

/// The hooks are these two functions alone, so that a call's place, read through them, is the same on the
/// good day and in every walk.
void CallBegins()
{
    void* frames[kFramesOfAPlace];
    ULONG place = 0;
    // Skipping one frame leaves out CallBegins itself; the hash of the frames above it is all that
    // is kept of the call's origin.
    RtlCaptureStackBackTrace(1, kFramesOfAPlace, frames, &place);
    listener->begins(place);
}

void CallEnds(HRESULT result)
{
    listener->ends(result);
}

bool BankRefuses()
{
    return listener->refuses();
}

// Takes no ownership: the listener has to live until another replaces it or null is passed. Null
// empties the hooks too, so that none of the functions above runs without a listener.
void Listen(Listener* to)
{
    listener = to;
    practice::beforeEveryCall = to ? CallBegins : std::function<void()>();
    practice::afterEveryCall = to ? CallEnds : std::function<void(HRESULT)>();
    practice::refuseMessage = to ? BankRefuses : std::function<bool()>();
}

[[nodiscard]] bool FailsEveryCall()
{
    // Without a buffer the result is the length needed, terminator included, so the variable
    // counts as set whatever its value, even 0.
    return GetEnvironmentVariableA("TVQOR_FAIL_EVERY_CALL", nullptr, 0) > 0;
}

/// This process's share of the walks: {index, count}.
[[nodiscard]] std::pair<size_t, size_t> Share()
{
    char text[32] = {};
    if (GetEnvironmentVariableA("TVQOR_SHARE", text, sizeof text) == 0)
        return {0, 1};
    size_t index = 0;
    size_t count = 0;
    // The index starts at 0: the shares 0/3, 1/3 and 2/3 make up a whole sweep, while 3/3 is
    // rejected.
    if (std::sscanf(text, "%zu/%zu", &index, &count) != 2 || count == 0 || index >= count)
        throw std::runtime_error(std::string("TVQOR_SHARE is to be i/n with i below n, not ") + text);
    return {index, count};
}

} // namespace

std::ostream& operator<<(std::ostream& out, const FailingCall& call)
{
    if (call.number == 0)
        return out << "No call";
    if (call.fault == Fault::Refused)
        return out << "Message " << call.number << " to the bank, refused by it,";
    return out << "Call " << call.number << (call.fault == Fault::After ? ", failing after its work," : "");
}

GoodDay::GoodDay(StoredState stored) : stored_(std::move(stored))
{
    std::set<ULONG> seen;
    const bool everyCall = FailsEveryCall();
    listener_.begins = [this, seen, everyCall](ULONG place) mutable {
        places_.push_back(place);
        // The place is already stored, so the first call gets number 1, which PlaceOf turns back
        // into index 0.
        const int number = Calls();
        if (seen.insert(place).second || everyCall)
            failing_.push_back({number, Fault::Before});
        running_.push_back({number, stored_()});
    };
    listener_.ends = [this](HRESULT result) {
        // Calls end innermost first. If call 3 runs inside call 2 and changes what is stored, the
        // state differs from the start of both, so if both succeed, first 3 and then 2 are planned
        // to fail after their work.
        const Running call = running_.back();
        running_.pop_back();
        if (SUCCEEDED(result) && stored_() != call.stored) {
            failing_.push_back({call.number, Fault::After});
            changing_.insert(call.number);
        }
    };
    listener_.refuses = [this] {
        // A message sent outside any call is noted with 0, which FailOne does not accept as a
        // call.
        messages_.push_back(running_.empty() ? 0 : running_.back().number);
        failing_.push_back({Messages(), Fault::Refused});
        return false;
    };
    Listen(&listener_);
}

void GoodDay::Stop()
{
    // A FailOne may have taken over the hooks by now, and the end of the good day must not silence
    // it.
    if (listener == &listener_)
        Listen(nullptr);
}

std::vector<FailingCall> GoodDay::CallsToFail() const
{
    const auto [index, count] = Share();
    std::vector<FailingCall> share;
    // With 8 faults, the share 1/3 takes the entries 1, 4 and 7. An index beyond the list gives an
    // empty share.
    for (size_t each = index; each < failing_.size(); each += count)
        share.push_back(failing_[each]);
    return share;
}

// The hooks refer to goodDay, so it has to outlive this object.
FailOne::FailOne(const GoodDay& goodDay, const FailingCall& call) : call_(call)
{
    listener_.begins = [this, &goodDay](ULONG place) {
        running_.push_back(++calls_);
        places_.push_back(place);
        if (calls_ != call_.number || call_.fault == Fault::Refused)
            return;
        // The count is compared first because PlaceOf throws for a number beyond the good day's
        // last call.
        if (calls_ > goodDay.Calls() || place != goodDay.PlaceOf(calls_)) {
            ADD_FAILURE() << call_ << " is not made from where the good day made it: the walk has taken "
                          << "another way before it, and the planned fault is not walked.";
            // Calls and messages count from 1, so 0 matches nothing more and the rest of the walk
            // runs without a planned fault.
            call_.number = 0;
            return;
        }
        if (call_.fault == Fault::Before) {
            failed_ = true;
            throw practice::Error(Told::kPracticeFailure);
        }
    };
    listener_.ends = [this](HRESULT result) {
        const int number = running_.back();
        running_.pop_back();
        if (number != call_.number || call_.fault != Fault::After)
            return;
        if (FAILED(result)) {
            ADD_FAILURE() << call_ << " has failed of itself, which it did not on the good day.";
            return;
        }
        failed_ = true;
        throw practice::Error(Told::kLostAnswer);
    };
    listener_.refuses = [this, &goodDay] {
        // Messages are counted only in a walk that plans a refusal, as the first condition returns
        // before the increment.
        if (call_.fault != Fault::Refused || ++messages_ != call_.number)
            return false;
        const int within = running_.empty() ? 0 : running_.back();
        // The number of the call is not enough: it must also have begun at the same place, which
        // the begins hook does not check when a refusal is planned.
        if (messages_ > goodDay.Messages() || within != goodDay.CallOfMessage(messages_) || within == 0 ||
            places_.at(static_cast<size_t>(within - 1)) != goodDay.PlaceOf(within)) {
            ADD_FAILURE() << call_ << " does not go in the call that the good day sent it in: the walk has "
                          << "taken another way before it, and the planned refusal is not walked.";
            call_.number = 0;
            return false;
        }
        failed_ = true;
        return true;
    };
    Listen(&listener_);
}

FailOne::~FailOne()
{
    Listen(nullptr);
}

} // namespace faults
