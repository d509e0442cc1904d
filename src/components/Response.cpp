#include "components/Response.h"

namespace qor {

Segment JobEntry::GetJobSegment() const
{
    return Get<Segment>(&IQorJobEntry::GetJobSegment);
}

Segments JobEntry::GetResultSegments() const
{
    return Get<Segments>(&IQorJobEntry::GetResultSegments);
}

Segment JobEntry::GetReturnSegment() const
{
    return Get<Segment>(&IQorJobEntry::GetReturnSegment);
}

Segment JobEntry::GetAdditionalReturn1() const
{
    return Get<Segment>(&IQorJobEntry::GetAdditionalReturn1);
}

Segment JobEntry::GetAdditionalReturn2() const
{
    return Get<Segment>(&IQorJobEntry::GetAdditionalReturn2);
}

int JobList::GetCount() const
{
    return Get<int>(&IQorJobList::GetCount);
}

JobEntry JobList::GetItem(int index) const
{
    return Get<JobEntry>(&IQorJobList::GetItem, index);
}

JobList Response::GetJobs() const
{
    return Get<JobList>(&IQorResponse::GetJobs);
}

Segment Response::GetMessageReturn() const
{
    return Get<Segment>(&IQorResponse::GetMessageReturn);
}

JobList Response::GetOtherReturns() const
{
    return Get<JobList>(&IQorResponse::GetOtherReturns);
}

Segments Response::GetSegments() const
{
    return Get<Segments>(&IQorResponse::GetSegments);
}

} // namespace qor
