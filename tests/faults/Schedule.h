// Which calls of a journey the fault sweep makes fail, and how. The good day numbers the calls that the
// components take, in the order in which they begin, and notes from where each is made; a walk then makes one
// of them fail, and checks that the call of that number is made from where the good day made it.
//
// A place is the method and the callers above it: a loop's second call, or a second reading of the same
// thing, takes the way out that the first took, so only the first call from each place fails before its
// work. Each call that changes what is stored fails after its work too, as a medium that writes and then
// cannot close, or a connection that loses the bank's answer. With TVQOR_FAIL_EVERY_CALL set, every call
// fails in turn, in both ways.
//
// The good day also numbers the messages that the journey's dialogs send a bank, their openings and their
// jobs, and notes the call in which each is sent. Each message is refused by the bank in a walk of its own,
// every one of them, in both forms: a journey sends only a few, and the second of a kind (a synchronisation
// once more after the bank has named its procedures, a retry with another version) takes other ways than
// the first. TVQOR_SHARE=i/n keeps the walks whose place in the schedule leaves i
// when divided by n, so that n processes share a journey's walks.
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

namespace faults {

/// How a call is made to fail.
enum class Fault {
    /// Before it does anything.
    Before,
    /// After it has done its work, which has changed what is stored.
    After,
    /// Of the messages that the walk sends a bank, not of its calls: the bank refuses it with a return
    /// message in its answer, before it does anything.
    Refused,
};

/// A call that is to fail, by its number in the walk; a message to be refused, by its number among them.
struct FailingCall {
    int number;
    Fault fault;
};

std::ostream& operator<<(std::ostream& out, const FailingCall& call);

/// What the components' hooks tell of a call: where it begins, and its result as it ends.
struct Listener {
    std::function<void(ULONG place)> begins;
    std::function<void(HRESULT result)> ends;
    /// A bank is about to take a message; whether it is to refuse it.
    std::function<bool()> refuses;
};

/// Everything that the components keep, as one text that changes whenever any of it does.
using StoredState = std::function<std::string()>;

/// The numbering of a good day. It counts the calls that begin while it lives.
class GoodDay {
public:
    explicit GoodDay(StoredState stored);
    ~GoodDay() { Stop(); }
    GoodDay(const GoodDay&) = delete;
    GoodDay& operator=(const GoodDay&) = delete;

    /// Counts no more: the calls that the checks make are no part of the walk.
    void Stop();

    /// The calls that are to fail, in order, each in a walk of its own: those of this process's share.
    [[nodiscard]] std::vector<FailingCall> CallsToFail() const;

    [[nodiscard]] int Calls() const { return static_cast<int>(places_.size()); }
    /// Whether the call of this number changed what is stored; one that did not only read.
    [[nodiscard]] bool Changes(int number) const { return changing_.contains(number); }
    /// From where the call of this number was made.
    [[nodiscard]] ULONG PlaceOf(int number) const { return places_.at(static_cast<size_t>(number - 1)); }

    [[nodiscard]] int Messages() const { return static_cast<int>(messages_.size()); }
    /// The number of the call in which the message of this number went to the bank.
    [[nodiscard]] int CallOfMessage(int number) const
    {
        return messages_.at(static_cast<size_t>(number - 1));
    }

private:
    struct Running {
        int number;
        std::string stored;
    };

    StoredState stored_;
    Listener listener_;
    std::vector<ULONG> places_;
    /// Of each message to a bank, the call in which it went.
    std::vector<int> messages_;
    std::vector<FailingCall> failing_;
    std::set<int> changing_;
    std::vector<Running> running_;
};

/// Makes one call of a walk fail, or has one message refused, while it lives. A call of that number that is
/// made from elsewhere than on the good day, or a message that goes in another call, fails the test, since
/// the walk would then not be the one planned.
class FailOne {
public:
    FailOne(const GoodDay& goodDay, const FailingCall& call);
    ~FailOne();
    FailOne(const FailOne&) = delete;
    FailOne& operator=(const FailOne&) = delete;

    /// Whether the planned call was made, from its place, and failed as planned.
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    FailingCall call_;
    Listener listener_;
    int calls_ = 0;
    int messages_ = 0;
    bool failed_ = false;
    /// From where each call of the walk was made.
    std::vector<ULONG> places_;
    /// The number of each call that is running, innermost last.
    std::vector<int> running_;
};

} // namespace faults
