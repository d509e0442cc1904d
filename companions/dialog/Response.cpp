#include "companions/dialog/Response.h"

#include "companions/segments/SegmentObjects.h"
#include "companions/server/Results.h"
#include "framework/Text.h"

namespace practice {

namespace {

constexpr size_t kHirmgIndex = 0;
constexpr size_t kHirmsIndex = 1;

Segment ToReturnSegment(const char* name, const std::vector<ReturnMessage>& messages)
{
    Segment segment(name, 2);
    for (const ReturnMessage& message : messages) {
        Segment::Element group{Format("%04d", static_cast<int>(message.code)), "", message.text};
        group.insert(group.end(), message.parameters.begin(), message.parameters.end());
        segment.Append(std::move(group));
    }
    return segment;
}

std::vector<ReturnMessage> Summarise(const Answer& answer, bool isToJob)
{
    if (answer.IsRefusal()) {
        std::vector<ReturnMessage> summary{{Code::MessageHasErrors, "Die Nachricht enthält Fehler."}};
        if (!isToJob)
            summary.push_back({Code::DialogAborted, "Der Dialog wurde abgebrochen."});
        return summary;
    }
    if (std::ranges::any_of(answer.messages, &ReturnMessage::IsWarning))
        return {{Code::MessageHasWarnings, "Bitte beachten Sie die enthaltenen Hinweise."}};
    return {{Code::MessageAccepted, "Die Nachricht wurde entgegengenommen."}};
}

class JobEntry final : public ComObject<IQorJobEntry> {
public:
    JobEntry(Segment job, Segment returns, Segments results)
        : job_(std::move(job)), returns_(std::move(returns)), results_(std::move(results))
    {}

    HRESULT STDMETHODCALLTYPE GetJobSegment(IQorSegment** job) noexcept override
    {
        return Guard([&] { Give(job, MakeSegmentObject(job_)); });
    }

    HRESULT STDMETHODCALLTYPE GetResultSegments(IQorSegments** results) noexcept override
    {
        return Guard([&] { Give(results, MakeSegmentsObject(results_)); });
    }

    HRESULT STDMETHODCALLTYPE GetAdditionalReturn1(IQorSegment** returns) noexcept override
    {
        return Guard([&] { Out(returns) = nullptr; });
    }

    HRESULT STDMETHODCALLTYPE GetReturnSegment(IQorSegment** returns) noexcept override
    {
        return Guard([&] { Give(returns, MakeSegmentObject(returns_)); });
    }

    HRESULT STDMETHODCALLTYPE GetAdditionalReturn2(IQorSegment** returns) noexcept override
    {
        return Guard([&] { Out(returns) = nullptr; });
    }

private:
    Segment job_;
    Segment returns_;
    Segments results_;
};

using JobEntries = std::vector<ComPtr<JobEntry>>;

class JobList final : public ComObject<IQorJobList> {
public:
    explicit JobList(JobEntries entries) : entries_(std::move(entries)) {}

    HRESULT STDMETHODCALLTYPE GetCount(LONG* count) noexcept override
    {
        return Guard([&] { Out(count) = static_cast<LONG>(entries_.size()); });
    }

    HRESULT STDMETHODCALLTYPE GetItem(LONG index, IQorJobEntry** entry) noexcept override
    {
        return Guard([&] { Give(entry, entries_[CheckedIndex(index, entries_.size())]); });
    }

private:
    JobEntries entries_;
};

class Response final : public ComObject<IQorResponse> {
public:
    Response(const Answer& answer, std::optional<Segment> job) : segments_(ToMessage(answer, job.has_value()))
    {
        if (job) {
            jobs_.push_back(Make<JobEntry>(std::move(*job), segments_[kHirmsIndex], answer.results));
            segments_.erase(segments_.begin() + kHirmsIndex);
        }
    }

    HRESULT STDMETHODCALLTYPE GetJobs(IQorJobList** jobs) noexcept override
    {
        return Guard([&] { Give(jobs, Make<JobList>(jobs_)); });
    }

    HRESULT STDMETHODCALLTYPE GetMessageReturn(IQorSegment** returns) noexcept override
    {
        return Guard([&] { Give(returns, MakeSegmentObject(segments_[kHirmgIndex])); });
    }

    HRESULT STDMETHODCALLTYPE GetOtherReturns(IQorJobList** entries) noexcept override
    {
        return Guard([&] { Give(entries, Make<JobList>(JobEntries())); });
    }

    HRESULT STDMETHODCALLTYPE GetSegments(IQorSegments** segments) noexcept override
    {
        return Guard([&] { Give(segments, MakeSegmentsObject(segments_)); });
    }

private:
    Segments segments_;
    JobEntries jobs_;
};

} // namespace

Segments ToMessage(const Answer& answer, bool isToJob)
{
    Segments message{ToReturnSegment("HIRMG", Summarise(answer, isToJob)),
                     ToReturnSegment("HIRMS", answer.messages)};
    for (const Segments* data : {&answer.results, &answer.bpd, &answer.upd})
        message.insert(message.end(), data->begin(), data->end());
    for (size_t index = 0; index < message.size(); ++index)
        message[index].Put(1, 2, std::to_string(index + 1));
    return message;
}

ComPtr<IQorResponse> MakeResponse(const Answer& answer, std::optional<Segment> job)
{
    return ComPtr<IQorResponse>(new Response(answer, std::move(job)));
}

} // namespace practice
