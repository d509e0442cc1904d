/*
 * Checks a buffered iostream over a COM stream, and the reverse adapter that makes a COM stream
 * out of standard streams. Most tests give the buffer a few bytes and then watch from the other
 * end, either in the target's text or in the reference count, to learn when data moves and when
 * the COM stream is let go. A limit on the reverse adapter doubles as the way to make a write fail
 * halfway. Failures show up in two forms here, as iostream state for reads and writes and as
 * exceptions for the other calls.
 */
#include "tvcom/Stream.h"

#include "tests/harness/Harness.h"
#include "tests/tvcom/Thrown.h"
#include "tvcom/StreamOnStream.h"

#include <random>
#include <sstream>

namespace {

using tvCOM::Stream;

std::span<const std::byte> Bytes(std::string_view text)
{
    return std::as_bytes(std::span(text));
}

// Returns what was really read: the text starts at full length and is cut to gcount, so a short
// read gives a shorter string, not padding.
std::string Read(std::istream& stream, size_t count)
{
    std::string text(count, '\0');
    stream.read(text.data(), std::ssize(text));
    text.resize(static_cast<size_t>(stream.gcount()));
    return text;
}

std::pair<HRESULT, std::string> Read(const ComPtr<IStream>& stream, ULONG count)
{
    std::string text(count, '\0');
    // The count goes in as the request and comes back as the number of bytes delivered, which then
    // cuts the text.
    const HRESULT result = stream->Read(text.data(), count, &count);
    return {result, text.substr(0, count)};
}

ComPtr<IStream> StreamOn(std::istream* input, std::ostream* output, ULONG limit)
{
    ComPtr<IStream> stream;
    CreateStreamOnStream(input, output, stream.put(), limit);
    return stream;
}

// COM has no call that just asks for the count, so this takes a reference and gives it back.
// Release returns what is left, which is 1 when the caller's pointer is the sole owner.
ULONG ReferencesTo(const ComPtr<IStream>& stream)
{
    stream->AddRef();
    return stream->Release();
}

TEST(Stream, HoldsOutputBackUntilTheBufferIsFullOrSomebodyLooks)
{
    std::ostringstream target;
    {
        // With a buffer of 4, "abcd" fills it without leaving; the next character pushes it out.
        // GetStream has to flush "ef" first, or the receiver would miss it, and the destructor
        // delivers "g".
        Stream stream(StreamOn(nullptr, &target, 100).get(), 4);
        stream << "abcd";
        EXPECT_EQ(target.str(), "");
        stream << "ef";
        EXPECT_EQ(target.str(), "abcd");

        ComPtr<IStream> handedOut;
        stream.GetStream(handedOut.put());
        EXPECT_EQ(target.str(), "abcdef");
        stream << "g";
    }
    EXPECT_EQ(target.str(), "abcdefg");
}

TEST(Stream, ReadsExactlyTheDataThatItWasMadeOf)
{
    // The literal is split because a hex escape would swallow the digits after it. A leading 0xFF
    // must not be mistaken for the end of the stream, and ten bytes need three fills of a buffer
    // of 4.
    for (const std::string data : {"", "\xFF"
                                       "123456789"}) {
        Stream stream(Bytes(data), 4);
        EXPECT_EQ(stream.GetSize(), data.size());
        EXPECT_EQ(Read(stream, 20), data);
        EXPECT_TRUE(stream.eof());
    }
}

TEST(Stream, KeepsItsPositionAcrossReadsWritesAndSeeks)
{
    // The string and the position are a plain model of the stream; every step is made on both. The
    // seed is fixed, so a failing step number can be reached again.
    std::string content(40, '.');
    size_t position = 0;
    Stream stream(Bytes(content), 5);

    std::mt19937 random(4711);
    for (int step = 0; step < 2000; ++step) {
        const size_t count = random() % 12;
        switch (random() % 4) {
        case 0: {
            const std::string expected = content.substr(position, count);
            ASSERT_EQ(Read(stream, count), expected) << step;
            // A read that runs into the end sets eof and fail, which would block the next step.
            stream.clear();
            position += expected.size();
            break;
        }
        case 1: {
            const std::string text(count, static_cast<char>(step));
            ASSERT_TRUE(stream << text) << step;
            // Near the end a write overwrites and then appends: at position 35 of 40, eleven
            // characters replace five and lengthen the content to 46.
            content.replace(position, count, text);
            position += count;
            break;
        }
        case 2:
            ASSERT_EQ(stream.Seek(0, STREAM_SEEK_CUR), position) << step;
            break;
        default:
            position = random() % content.size();
            stream.Seek(static_cast<std::int64_t>(position), STREAM_SEEK_SET);
        }
    }
    stream.Seek(0, STREAM_SEEK_SET);
    // One character more than the content is asked for, so surplus data at the end would show as
    // well.
    EXPECT_EQ(Read(stream, content.size() + 1), content);
}

TEST(Stream, SharesGlobalMemory)
{
    Stream owner(nullptr, true, 16);
    owner << "abcdef";
    // The six characters fit in the buffer of 16, so the cut to three must also hold for text that
    // nobody has flushed.
    owner.SetSize(3);
    EXPECT_EQ(owner.GetSize(), 3U);

    Stream guest(owner.GetHGlobal(), false, 16);
    EXPECT_EQ(Read(guest, 3), "abc");
}

TEST(Stream, FailsWithoutAComStreamAndStartsAfreshWithTheNext)
{
    Stream stream(Bytes("old"), 4);
    EXPECT_EQ(stream.get(), 'o');
    stream.Detach();
    EXPECT_FALSE(stream << 'x');
    EXPECT_EQ(ThrownBy([&] { return stream.GetSize(); }), E_UNEXPECTED);

    std::istringstream input("next");
    stream.Attach(StreamOn(&input, nullptr, 4).get());
    // The failed write left the stream in an error state, and the read would refuse to start
    // without this. Getting "next" shows that the rest of "old" is gone from the buffer.
    stream.clear();
    EXPECT_EQ(Read(stream, 4), "next");
    EXPECT_EQ(ThrownBy([&] { stream.SetSize(0); }), E_NOTIMPL);
}

TEST(Stream, ReportsAFailedWriteWhereItCanAndLetsTheComStreamGo)
{
    std::ostringstream target;
    const ComPtr<IStream> tooSmall = StreamOn(nullptr, &target, 2);
    const ComPtr<IStream> readOnly = StreamOn(nullptr, nullptr, 2);

    for (const ComPtr<IStream>* failing : {&tooSmall, &readOnly}) {
        {
            Stream stream(failing->get(), 8);
            EXPECT_FALSE(stream << "abc" << std::flush);
            // Detach reports the loss by throwing, yet must still release its reference, so the
            // count is back at 1.
            EXPECT_EQ(ThrownBy([&] { stream.Detach(); }), E_FAIL);
            EXPECT_EQ(ReferencesTo(*failing), 1U);
        }
        // A temporary dies at the end of the statement. Its destructor has nobody to report the
        // lost text to, but it has to release the COM stream too.
        Stream(failing->get(), 8) << "lost";
        EXPECT_EQ(ReferencesTo(*failing), 1U);
    }
    EXPECT_EQ(target.str(), "ab");
}

TEST(StreamOnStream, MovesNoMoreThanItsLimitInBothDirectionsTogether)
{
    std::istringstream input("0123456789");
    std::ostringstream output;
    const ComPtr<IStream> stream = StreamOn(&input, &output, 8);

    ULONG written = 0;
    EXPECT_EQ(stream->Write("abc", 3, nullptr), S_OK);
    // Three of the eight bytes went to the write, so five are left to read. Once the limit is used
    // up, both directions succeed with a count of zero.
    EXPECT_EQ(Read(stream, 8), std::pair(S_OK, std::string("01234")));
    EXPECT_EQ(Read(stream, 8), std::pair(S_OK, std::string()));
    EXPECT_EQ(stream->Write("d", 1, &written), S_OK);
    EXPECT_EQ(written, 0U);
    EXPECT_EQ(output.str(), "abc");
}

TEST(StreamOnStream, FailsOnAShortReadAndWithoutBufferOrStream)
{
    std::istringstream input("012");
    const ComPtr<IStream> stream = StreamOn(&input, nullptr, 100);
    EXPECT_EQ(stream->Read(nullptr, 1, nullptr), STG_E_INVALIDPOINTER);
    EXPECT_EQ(stream->Write("a", 1, nullptr), E_FAIL);
    // The three bytes that were there are delivered along with the error, and the refused call
    // with a null buffer has not used up any of them.
    EXPECT_EQ(Read(stream, 8), std::pair(E_FAIL, std::string("012")));
}

} // namespace
