/*
 * Checks the conversions between narrow text, wide text and BSTRs, and those of dates and decimal
 * numbers from text. A BSTR carries its length and may contain zeros or an odd number of bytes, so
 * such strings are compared by length or by bytes and not up to the first zero. Failures are
 * compared by the HRESULT that ThrownBy takes from the exception.
 */
#include "tests/harness/Harness.h"
#include "tests/tvcom/Thrown.h"
#include "tvcom/Date.h"
#include "tvcom/Decimal.h"
#include "tvcom/Strings.h"

#include <sstream>

namespace {

using namespace std::string_view_literals;
using tvCOM::BStr;
using tvCOM::Date;
using tvCOM::Decimal;

// Takes the string over, so the caller must neither free it nor give it to a second owner.
BStr Own(BSTR text)
{
    return BStr(tvCOM::UniqueBstr(text));
}

std::string BytesOf(const BStr& text)
{
    return {reinterpret_cast<const char*>(text.Get()), SysStringByteLen(text.Get())};
}

std::array<int, 6> FieldsOf(const Date& date)
{
    return {date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()};
}

TEST(Strings, AreWidenedAndNarrowedWithoutACodePage)
{
    // Each byte becomes the character with the same number, so 80 turns into 0080 and not into the
    // euro sign of the Windows code page.
    EXPECT_EQ(Own(tvCOM::WidenToBstr("\xE4\x80")).View(), L"\x00E4\x0080");
    EXPECT_EQ(Own(tvCOM::WidenToBstr("a\0bc", 3)).View(), L"a\0b"sv);
    EXPECT_EQ(Own(tvCOM::WideToBstr(L"abc")).View(), L"abc");
    EXPECT_EQ(Own(tvCOM::WideToBstr(L"abc", 2)).View(), L"ab");
    // Narrowing keeps the low byte of each character, 20AC becoming AC, and packs the bytes into
    // the BSTR without widening them.
    EXPECT_EQ(BytesOf(Own(tvCOM::NarrowToByteBstr(L"a\x20AC!"))), "a\xAC!");
    // Empty input gives a null pointer, which is a valid empty BSTR.
    for (BSTR empty : {tvCOM::WidenToBstr(""), tvCOM::BytesToBstr(""), tvCOM::NarrowToByteBstr(L"")})
        EXPECT_EQ(empty, nullptr);

    std::ostringstream stream;
    // The inner call writes nothing for null and returns the stream to the outer one, which must
    // not stop at the zero.
    tvCOM::WriteBstr(tvCOM::WriteBstr(stream, nullptr), Own(tvCOM::WideToBstr(L"a\0\x20AC", 3)).Get());
    EXPECT_EQ(stream.str(), "a\0\xAC"sv);

    const std::unique_ptr<OLECHAR, decltype(&CoTaskMemFree)> copy(tvCOM::CoTaskMemStrDup(L"abc"),
                                                                  CoTaskMemFree);
    EXPECT_STREQ(copy.get(), L"abc");
}

TEST(Strings, GoIntoABufferWithTheirTerminatorOnlyIfThatFits)
{
    const struct {
        const char* text;
        // Counts characters and includes the terminator, which is left out if the text fills the
        // space. Zero means no limit, so 01234 is copied whole with its terminator. The remaining
        // # signs show that nothing is written beyond.
        UINT size;
        std::string_view buffer;
    } cases[] = {
        {"0123456789", 4, "0123##"}, {"0123", 4, "0123##"}, {"012", 4, "012\0##"sv},
        {"01234", 0, "01234\0"sv},   {"", 4, "\0#####"sv},
    };
    for (const auto& example : cases) {
        std::string buffer = "######";
        tvCOM::BstrToBuffer(BStr(example.text).Get(), buffer.data(), example.size);
        EXPECT_EQ(buffer, example.buffer);
    }
}

TEST(BStr, GrowsShrinksAndIsCopiedByteForByte)
{
    BStr text("");
    EXPECT_EQ(text.Get(), nullptr);
    (text += "ab") += "\xE4";
    const BStr copy = text;
    text.Resize(2);
    EXPECT_STREQ(text.Get(), L"ab");
    EXPECT_STREQ(copy.Get(), L"ab\xE4");
    text.Resize(0);
    EXPECT_EQ(text.Get(), nullptr);

    // Three bytes are one and a half characters. Length rounds down to 1, but a copy must keep all
    // three.
    const BStr odd = Own(tvCOM::BytesToBstr("a\0c", 3));
    text = odd;
    EXPECT_EQ(BytesOf(text), "a\0c"sv);
    EXPECT_EQ(text.Length(), 1U);

    EXPECT_EQ(ThrownBy([&] { text.Resize(UINT_MAX); }), E_OUTOFMEMORY);
    // A resize that fails leaves the text as it was.
    EXPECT_EQ(BytesOf(text), "a\0c"sv);
}

TEST(BStr, ComparesWithoutCaseAndPutsTheEmptyTextFirst)
{
    EXPECT_EQ(Own(SysAllocString(L"")).CompareNoCase(BStr()), 0);
    EXPECT_EQ(BStr().CompareNoCase(BStr("a")), -1);
    EXPECT_EQ(BStr("a").CompareNoCase(BStr()), 1);
    EXPECT_EQ(BStr("Bank").CompareNoCase(BStr("BANK")), 0);
    // Alphabetical order, not character codes, by which B would come before a.
    EXPECT_LT(BStr("a").CompareNoCase(BStr("B")), 0);
}

TEST(Date, IsReadByAPattern)
{
    // Reads eight digits and ignores the time after them. FromDateTimeText in turn accepts a text
    // that ends after the hour and takes minute and second as zero.
    EXPECT_THAT(FieldsOf(Date::FromDateText(L"20240229235958")), ElementsAre(2024, 2, 29, 0, 0, 0));
    EXPECT_THAT(FieldsOf(Date::FromDateTimeText(L"20240229235958")), ElementsAre(2024, 2, 29, 23, 59, 58));
    EXPECT_THAT(FieldsOf(Date::FromDateTimeText(L"2024022913")), ElementsAre(2024, 2, 29, 13, 0, 0));
    // The pattern has two places for the month, and the later one wins: 7 gives way to 12. The mm
    // after the hour is the minute.
    EXPECT_THAT(FieldsOf(Date::FromText(L"7 31.12.1999, 08:15", L"m dd.mm.yyyy, hh:mm")),
                ElementsAre(1999, 12, 31, 8, 15, 0));
    // A letter O instead of a zero, a superscript two, and a month 13.
    for (const wchar_t* text : {L"2024O229", L"2024022\xB2", L"20241301"})
        EXPECT_EQ(ThrownBy([&] { return Date::FromDateText(text); }), E_INVALIDARG) << text;
}

TEST(Date, CountsTheWeekFromMondayAndKnowsToday)
{
    EXPECT_EQ(Date().Value(), 0);

    Date date(Date::Mode::Now);
    EXPECT_GT(date.Year(), 2020);
    ASSERT_TRUE(date.SetDate(2024, 3, 3));
    // Days since 30 December 1899. The whole number shows that SetDate drops the time of day with
    // which the object began.
    EXPECT_EQ(date.Value(), 45354);
    EXPECT_EQ(date.DayOfWeek(), 7);
    ASSERT_TRUE(date.SetDate(2024, 3, 4));
    EXPECT_FALSE(date.SetDate(2024, 13, 1));
    // The refused month 13 has left the date on Monday, 4 March.
    EXPECT_EQ(date.DayOfWeek(), 1);
}

TEST(Decimal, KeepsTwentyEightDigitsOfAGermanText)
{
    // The limit is 28 digits, before or after the comma. The texts further down fail with one
    // digit more, a point or a sign.
    for (const char* text :
         {"12,5", "12,", "0,", "1234567890123456789012345678,", "0,0000000000000000000000000001"}) {
        const Decimal number{BStr(text)};
        EXPECT_EQ(number.Value().vt, VT_DECIMAL) << text;
        EXPECT_EQ(number.ToGermanText().View(), BStr(text).View());
    }
    EXPECT_EQ(Decimal(BStr(",")).ToGermanText().View(), L"0,");

    for (const char* text :
         {"12.5", "-1", "12345678901234567890123456789", "0,00000000000000000000000000001"})
        EXPECT_EQ(ThrownBy([&] { return Decimal(BStr(text)); }), DISP_E_TYPEMISMATCH) << text;
}

} // namespace
