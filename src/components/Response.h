#pragma once

#include "components/Segments.h"

namespace qor {

class JobEntry : public Object<IQorJobEntry> {
public:
    using Object::Object;

    [[nodiscard]] Segment GetJobSegment() const;
    [[nodiscard]] Segments GetResultSegments() const;
    [[nodiscard]] Segment GetReturnSegment() const;
    [[nodiscard]] Segment GetAdditionalReturn1() const;
    [[nodiscard]] Segment GetAdditionalReturn2() const;
};

class JobList : public Object<IQorJobList> {
public:
    using Object::Object;

    [[nodiscard]] int GetCount() const;
    [[nodiscard]] JobEntry GetItem(int index) const;
};

/// What the bank answered to one message.
class Response : public Object<IQorResponse> {
public:
    using Object::Object;

    [[nodiscard]] JobList GetJobs() const;
    [[nodiscard]] Segment GetMessageReturn() const;
    [[nodiscard]] JobList GetOtherReturns() const;
    [[nodiscard]] Segments GetSegments() const;
};

} // namespace qor
