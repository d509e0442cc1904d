/*
 * Checks how an error crosses a COM call: an exception inside becomes an HRESULT with error
 * information, from which the caller makes an exception again. To have such a call, the tests read
 * through a COM stream laid over an input that throws. The error information is one slot per
 * thread, and reading it empties it. The order of publishing, constructing and checking therefore
 * matters.
 */
#include "tvcom/ErrorHandling.h"

#include "tests/harness/Harness.h"
#include "tests/tvcom/Thrown.h"
#include "tvcom/StreamOnStream.h"

#include <istream>

namespace {

using tvCOM::Error;
using tvCOM::ErrorInfo;
using tvCOM::Exception;

/// A class of Windows' own, which has a ProgID wherever the tests run.
const CLSID& kRegisteredClass = CLSID_StdFont;

std::string DescriptionOf(const Exception& exception)
{
    const tvCOM::UniqueBstr description(exception.Description());
    return BstrToText(description.get());
}

// Empties the slot as it reads, so an empty result means that nothing was left in it.
ComPtr<IErrorInfo> TakeErrorInfo()
{
    ComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.put());
    return info;
}

/// An input that throws when it is read.
class ThrowingInput : std::streambuf, public std::istream {
public:
    // The stream buffer is the first base, so it is constructed before std::istream is given its
    // address.
    explicit ThrowingInput(std::function<void()> fail) : std::istream(this), fail_(std::move(fail))
    {
        // Without this, the stream would swallow the exception from underflow and merely set
        // badbit.
        exceptions(badbit);
    }

private:
    std::streambuf::int_type underflow() override
    {
        fail_();
        return 0;
    }

    std::function<void()> fail_;
};

/// The result of a COM call inside which `fail` runs.
HRESULT CallThatRuns(std::function<void()> fail)
{
    // Declared before the COM stream that reads from it, so that it is destroyed after it.
    ThrowingInput input(std::move(fail));
    ComPtr<IStream> stream;
    CreateStreamOnStream(&input, nullptr, stream.put(), 1);
    EXPECT_TRUE(tvCOM::SupportsErrorInfo(stream.get(), IID_IStream));

    char byte = 0;
    return stream->Read(&byte, 1, nullptr);
}

TEST(ErrorHandling, CarriesAnErrorOutOfAComCallAndOnThroughTheNext)
{
    const auto inner = [] { tvCOM::ThrowError(E_ACCESSDENIED, "Schlüssel für 5 € gesperrt"); };
    // The error crosses two calls. The inner one publishes it, ThrowIfFailed picks it up and
    // throws again inside the outer one, and that publishes it once more.
    const HRESULT result = CallThatRuns([&] { tvCOM::ThrowIfFailed(CallThatRuns(inner)); });
    try {
        tvCOM::ThrowIfFailed(result, R"(C:\src\bank\Caller.cpp)", 42);
        FAIL() << "The call has succeeded.";
    } catch (ErrorInfo& error) {
        EXPECT_EQ(error.Result(), E_ACCESSDENIED);
        EXPECT_EQ(DescriptionOf(error), "Schlüssel für 5 € gesperrt");
        EXPECT_STREQ(error.File(), "Caller.cpp");
        EXPECT_EQ(error.Line(), 42);
        // Making the exception has used up the published information.
        EXPECT_FALSE(TakeErrorInfo());

        error.Publish(CLSID_NULL);
        EXPECT_EQ(DescriptionOf(ErrorInfo(result)), "Schlüssel für 5 € gesperrt");
        // The first Publish gave the description away, so after this one only the system's text
        // for the code is found.
        error.Publish(CLSID_NULL);
        EXPECT_EQ(DescriptionOf(ErrorInfo(result)), DescriptionOf(Exception(result)));
    }
    // S_FALSE is a success code, so nothing is thrown, which ThrownBy reports as S_OK.
    EXPECT_EQ(ThrownBy([] { tvCOM::ThrowIfFailed(S_FALSE); }), S_OK);
}

TEST(ErrorHandling, TurnsForeignExceptionsIntoCodesAndLeavesNoStaleDescription)
{
    // Leaves an old description in the slot. The calls below carry none of their own and must
    // clear it, or it would pass for theirs.
    Error(E_ABORT, "von früher").Publish(CLSID_NULL);
    EXPECT_EQ(CallThatRuns([] { throw _com_error(E_NOTIMPL); }), E_NOTIMPL);
    EXPECT_EQ(CallThatRuns([] { throw std::bad_alloc(); }), E_FAIL);
    EXPECT_EQ(CallThatRuns([] { throw 1; }), E_UNEXPECTED);
    EXPECT_FALSE(TakeErrorInfo());
}

TEST(ErrorHandling, KnowsAnObjectThatLeavesNoErrorInformation)
{
    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
    EXPECT_FALSE(tvCOM::SupportsErrorInfo(stream.get(), IID_IStream));
    EXPECT_FALSE(tvCOM::SupportsErrorInfo(nullptr, IID_IStream));
}

TEST(Exception, IsPublishedWithTheSystemsTextAndTheProgId)
{
    EXPECT_EQ(Exception(E_OUTOFMEMORY).Publish(kRegisteredClass), E_OUTOFMEMORY);

    const ComPtr<IErrorInfo> info = TakeErrorInfo();
    ASSERT_TRUE(info);
    Bstr source;
    ThrowIfFailed(info->GetSource(source.put()));
    EXPECT_EQ(source.ToText(), "StdFont");
    // The information handed over takes precedence over the code: the text is that of
    // E_OUTOFMEMORY although E_FAIL is given.
    EXPECT_THAT(DescriptionOf(ErrorInfo(E_FAIL, info.get())),
                testing::StartsWith(_com_error(E_OUTOFMEMORY).ErrorMessage()));
}

TEST(Exception, FallsBackOnTheSystemsTextAndThenOnNone)
{
    // The text for the code alone, to which a missing string resource and an empty description
    // must fall back below.
    const std::string systemText = DescriptionOf(Exception(E_FAIL));
    ASSERT_THAT(systemText, Not(IsEmpty()));

    EXPECT_EQ(DescriptionOf(Error(E_FAIL, L"Grund")), "Grund");
    EXPECT_EQ(DescriptionOf(Error(E_FAIL, IDS_TAN_MISSING, ThisModule())), LoadText(IDS_TAN_MISSING));
    EXPECT_EQ(DescriptionOf(Error(E_FAIL, 60000, ThisModule())), systemText);
    EXPECT_EQ(DescriptionOf(Error(E_FAIL, "")), systemText);
    // Without a system text for the code, the description is null and not an empty string.
    EXPECT_EQ(Exception(MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x7777)).Description(), nullptr);
}

TEST(Exception, CutsALongFileName)
{
    // Of 300 characters the first 260 are kept.
    EXPECT_EQ(Exception(E_FAIL, std::string(300, 'x').c_str(), 1).File(), std::string(260, 'x'));
}

template <class Derived>
void ExpectOnlyTheDescriptionToTravel(const Derived& original, Derived target)
{
    // The copy takes code and description, but its line is 0 and its file name empty.
    const Derived copy = original; // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(std::tuple(copy.Result(), copy.Line(), *copy.File(), DescriptionOf(copy)),
              std::tuple(E_ABORT, 0, '\0', "Grund"));

    target = original;
    EXPECT_EQ(std::tuple(target.Result(), target.Line(), *target.File(), DescriptionOf(target)),
              std::tuple(E_FAIL, 2, 'b', "Grund"));
}

TEST(Exception, WithADescriptionIsCopiedWithoutItsPositionAndAssignedWithoutItsCode)
{
    Error error(E_ABORT, "Grund", "a.cpp", 1);
    ExpectOnlyTheDescriptionToTravel(error, Error(E_FAIL, "anders", "b.cpp", 2));

    // Fills the slot from which the next line takes its description. The target constructed after
    // that finds it empty.
    error.Publish(CLSID_NULL);
    const ErrorInfo info(E_ABORT, "a.cpp", 1);
    ExpectOnlyTheDescriptionToTravel(info, ErrorInfo(E_FAIL, "b.cpp", 2));
}

} // namespace
