/*
 * Feeds HBCI files, whole, cut and damaged, to the segment parser and checks what it reads or
 * refuses. Load writes the content to a sandbox file and loads it through the COM object; CountIn
 * reduces the outcome to a segment count or nothing, which the bulk tests compare. The remaining
 * tests cover lookup by version, fields by name and the descriptions of jobs.
 */
#include "components/Banking.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Watchdog.h"

#include <fstream>
#include <random>

namespace {

using namespace std::string_literals;

const std::string kKomFile =
    "HIKOM:5:4:3+280:90000003+1+2:hbci.bank.example:3001+3:https?://bank.example/??a?+b?''";

// The modulus holds every separator and a zero.
const std::string kFirstKey =
    "HIISA:1:2+1+0+1+224+280:90000003:Bank:V:7:9+5:2:10:@7@'+:?@\0\xFF:12:@3@\1\0\1:13'"s;
// The line break between the two segments belongs to neither, and the parser has to skip it.
const std::string kPkdFile =
    kFirstKey + "\r\nHIISA:2:2+1+0+1+224+280:90000003:Bank:S:1:1+6:16:10:@2@AB:12:@1@\3:13'";

template <class Wrapper>
Wrapper Load(const char* progId, const std::string& content)
{
    // Thousands are written, so none waits for the disk.
    const std::string path = TheSandbox().Path("segments");
    // The temporary stream closes the file at the end of this statement, before it is loaded.
    // Binary mode keeps line breaks and zero bytes as they are.
    std::ofstream(path, std::ios::binary) << content;
    auto object = qor::Create<Wrapper>(progId);
    object.LoadFromFile(path);
    return object;
}

qor::Segments LoadAll(const std::string& content)
{
    return Load<qor::Segments>(progid::kSegments, content);
}

/// The number of segments; nothing for a file that is refused, which must be with a description.
std::optional<int> CountIn(const std::string& content)
{
    ReportProgress();
    try {
        const qor::Segments segments = LoadAll(content);
        // Reading a field of every segment also brings out damage that shows only on access; an
        // error here counts as a refusal too.
        for (int index = 0; index < segments.GetCount(); ++index)
            (void)segments.GetItem(index).GetField(7, 4);
        return segments.GetCount();
    } catch (const _com_error& error) {
        // An error without HBCI in its description fails the test even where a refusal is
        // expected.
        EXPECT_THAT(DescribeError(error), HasSubstr("HBCI"));
        return std::nullopt;
    }
}

TEST(Segments, ReadsABanksCommunicationParameters)
{
    const auto kom = Load<qor::Segment>(progid::kSegment, kKomFile);
    EXPECT_EQ(kom.GetName(), "HIKOM");
    EXPECT_EQ(kom.GetVersion(), 4);
    EXPECT_EQ(kom.GetField(4, 2).ToText(), "hbci.bank.example");
    EXPECT_EQ(kom.GetField(5, 2).ToText(), "https://bank.example/?a+b'");
    // Groups and elements count from 1, the header being group 1. Group 4 has three elements and
    // there are five groups, so 4,4 and 6,1 lie just past the end; such places are empty, not
    // errors.
    for (const auto& absent : {std::pair(4, 4), {6, 1}, {0, 1}, {4, -1}, {INT_MAX, INT_MAX}})
        EXPECT_TRUE(kom.GetField(absent.first, absent.second).IsEmpty());
}

TEST(Segments, ReadsABanksKeysAndHandsOutBinaryDataAsHex)
{
    const qor::Segments keys = LoadAll(kPkdFile);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetItem(0).GetField(6, 6).ToInteger(), 9);
    // The length @7@ makes the parser take seven bytes unread, separators and zero included: 27 2B
    // 3A 3F 40 00 FF.
    EXPECT_EQ(keys.GetItem(0).GetField(7, 4).ToText(), "272B3A3F4000FF");
    EXPECT_EQ(keys.GetItem(0).GetField(7, 6).ToText(), "010001");
    EXPECT_EQ(keys.GetItem(1).GetField(6, 4).ToText(), "S");
}

TEST(Segments, RefusesWhatIsNotThereOrNotHbciAndKeepsWhatItHeld)
{
    // Among these, "a?'" escapes its own terminator, and "@1@ab" has a byte too many. 4294967297
    // is 2^32 + 1, which would wrap to 1 in 32 bits and then fit the single byte that follows.
    for (const char* bad : {"", "\r\n", "Guten Tag'", "HIKOM'", "HIKOM:1:x'", "hikom:1:1'", "HIKOM:1:1+a?'",
                            "HIKOM:1:1+@@'", "HIKOM:1:1+@-1@'", "HIKOM:1:1+@1@ab'",
                            "HIKOM:1:1+@4294967297@a'", "HIKOM:1:1+@999999999@a'", "HIKOM:1:1'x"})
        EXPECT_EQ(CountIn(bad), std::nullopt) << bad;

    const qor::Segments keys = LoadAll(kPkdFile);
    EXPECT_EQ(ErrorOf([&] { keys.LoadFromFile(TheSandbox().Path(R"(no\such.pkd)")); }), STG_E_FILENOTFOUND);
    // The first segment of this file is good and the rest is not. The count of 2 below shows that
    // a failed load replaces nothing, not even with the good part.
    EXPECT_NE(ErrorOf([&] { keys.LoadFromFile(TheSandbox().WriteFile("bad", kFirstKey + "HI")); }), S_OK);
    EXPECT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(ErrorOf([&] { (void)keys.GetItem(2); }), DISP_E_BADINDEX);
    EXPECT_EQ(ErrorOf([&] { keys.Remove(-1); }), DISP_E_BADINDEX);
}

TEST(Segments, AFileCutAtAnyLengthLoadsOnlyWhenTheCutIsBetweenSegments)
{
    for (size_t length = 0; length < kKomFile.size(); ++length)
        EXPECT_EQ(CountIn(kKomFile.substr(0, length)), std::nullopt) << length;
    for (size_t length = 0; length < kPkdFile.size(); ++length) {
        // Three lengths pass: the first segment alone, with the carriage return, and with the
        // whole line break.
        const bool isBetween = length >= kFirstKey.size() && length <= kFirstKey.size() + 2;
        EXPECT_EQ(CountIn(kPkdFile.substr(0, length)), isBetween ? std::optional(1) : std::nullopt) << length;
    }
    std::printf("Cut at %zu lengths.\n", kKomFile.size() + kPkdFile.size());
}

TEST(Segments, SurvivesRandomDamage)
{
    constexpr int kRounds = 2000;
    constexpr std::string_view kSyntax = "'+:?@0189";
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(280);
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::string file = round % 2 ? kKomFile : kPkdFile;
        for (auto blows = 1 + random() % 4; blows > 0; --blows) {
            // About half the bytes come from the syntax characters, since purely random ones would
            // seldom touch the structure.
            const char byte = random() % 2 ? kSyntax[random() % kSyntax.size()] : static_cast<char>(random());
            // Four blows remove at most eight bytes, so the file never becomes empty and the
            // position stays valid.
            const size_t at = random() % file.size();
            const size_t removed = random() % 3;
            // Puts in no byte or one for the zero to two removed, which gives insertions,
            // overwriting and deletions; a blow may also change nothing.
            file.replace(at, removed, random() % 2, byte);
        }
        refused += !CountIn(file);
    }
    // Both outcomes have to occur, or the damage would be too heavy or too light to test anything.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kRounds);
    std::printf("%d of %d damaged files were refused, the others were still HBCI.\n", refused, kRounds);
}

TEST(Segments, FindsAnyAGivenOrTheHighestVersion)
{
    // The header holds name, number and version, so HITANS has versions 2, 5 and 1 at indexes 1, 2
    // and 3. Any version means the first in file order, and a miss gives a negative index.
    const qor::Segments segments = LoadAll("HIPAES:1:7'HITANS:2:2'HITANS:3:5'HITANS:4:1'");
    EXPECT_EQ(segments.Find("HITANS", qor::Segments::kAnyVersion), 1);
    EXPECT_EQ(segments.Find("HITANS", qor::Segments::kHighestVersion), 2);
    EXPECT_EQ(segments.Find("HITANS", 1), 3);
    EXPECT_LT(segments.Find("HITANS", 7), 0);
    EXPECT_LT(segments.Find("DIPAES", qor::Segments::kHighestVersion), 0);
}

TEST(Segments, NamedFieldsHaveTheirPlacesRepetitionsAndTypes)
{
    const qor::Segments segments =
        LoadAll("HITAZ:1:1+A+007+20240229+++2::::101500+x:::2024'DITSPS:2:1+1+1+J'");
    const qor::Segment list = segments.GetItem(0);
    EXPECT_EQ(list.GetField("TANListennummer1", 1).ToText(), "007");
    // A complete date is turned into the German form, while the bare "2024" further down stays as
    // it was.
    EXPECT_EQ(list.GetField("Erstellungsdatum1", 1).ToText(), "29.02.2024");
    // A numeric code comes as an integer, but the "x" of the next entry is still handed out as
    // text.
    EXPECT_TRUE(list.GetField("TANInformation1", "Verbrauchskennzeichen1").IsInteger());
    EXPECT_EQ(list.GetField("TANInformation1", "Verbrauchsuhrzeit1").ToText(), "101500");
    EXPECT_EQ(list.GetField("TANInformation2", "Verbrauchskennzeichen1").ToText(), "x");
    EXPECT_EQ(list.GetField("TANInformation2", "Verbrauchsdatum1").ToText(), "2024");
    // The name is valid although the file has no third entry, so the result is empty. The names in
    // the loop below are not valid for this segment and throw.
    EXPECT_TRUE(list.GetField("TANInformation3", "Verbrauchskennzeichen1").IsEmpty());
    EXPECT_EQ(segments.GetItem(1).GetField("Parameter1", "TANListennummerErforderlich1").ToInteger(), 1);

    for (const char* unknown : {"NeuePIN1", "TANListennummer", "TANListennummer2", "TANInformation0"})
        EXPECT_EQ(ErrorOf([&] { (void)list.GetField(unknown, 1); }), DISP_E_UNKNOWNNAME) << unknown;
    // Group 1 is the header, which cannot be overwritten; 0 and INT_MAX are no places at all.
    for (const int element : {1, 0, INT_MAX})
        EXPECT_EQ(ErrorOf([&] { list.PutField(element, 1, "x"); }), E_INVALIDARG) << element;
}

TEST(Syntax, NamesTheJobsInBothForms)
{
    const auto syntax = qor::Create<qor::Syntax>(progid::kSyntax);
    EXPECT_EQ(syntax.GetDescription("HKPAE", 1).GetText(), "PIN-Änderung");
    EXPECT_EQ(syntax.GetDescription("DKPSP", 2).GetText(), "PIN-Sperre");
    // Unknown names give an empty description, not an error, even when they are shorter than the
    // two-letter prefix.
    for (const char* unknown : {"HKUEB", "HIPAE", "H", ""})
        EXPECT_FALSE(syntax.GetDescription(unknown, 1)) << unknown;
}

} // namespace
