// Which calls of a journey the fault sweep makes fail, and how. The good day numbers the calls that the
// components take, in the order in which they begin, and notes from where each is made; a walk then makes one
// of them fail, and checks that the call of that number is made from where the good day made it.
//
// A place is the method and the callers above it: a loop's second call, or a second reading of the same
// thing, takes the way out that the first took, so only the first call from each place fails before its
// work. Each call that changes what is stored fails after its work too, as a medium that writes and then
// cannot close, or a connection that loses the bank's answer. With TVQOR_FAIL_EVERY_CALL set, every call
// fails in turn, in both ways. TVQOR_SHARE=i/n keeps the walks whose place in the schedule leaves i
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
};

/// A call that is to fail, by its number in the walk.
struct FailingCall {
    int number;
    Fault fault;
};

std::ostream& operator<<(std::ostream& out, const FailingCall& call);

/// What the components' hooks tell of a call: where it begins, and its result as it ends.
struct Listener {
    std::function<void(ULONG place)> begins;
    std::function<void(HRESULT result)> ends;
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

private:
    struct Running {
        int number;
        std::string stored;
    };

    StoredState stored_;
    Listener listener_;
    std::vector<ULONG> places_;
    std::vector<FailingCall> failing_;
    std::set<int> changing_;
    std::vector<Running> running_;
};

/// Makes one call of a walk fail while it lives. A call of that number that is made from elsewhere than on
/// the good day fails the test, since the walk would then not be the one planned.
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
    bool failed_ = false;
    /// The number of each call that is running, innermost last.
    std::vector<int> running_;
};

} // namespace faults
