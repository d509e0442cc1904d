/*
 * Checks an amount held as a 64-bit count of ten-thousandths, first its arithmetic and then its
 * conversion from and to doubles, Automation values, German text and streams. The arithmetic is
 * compared with 128-bit integers over all pairs from a list of operands. Both sides are reduced to
 * an Outcome that is empty on failure, so an expected failure is compared just like a number.
 */
#include "tvcom/Currency.h"

#include "tests/harness/Harness.h"
#include "tests/tvcom/Thrown.h"

#include <cmath>
#include <random>
#include <sstream>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using tvCOM::BStr;
using tvCOM::Currency;

// Wide enough for every intermediate value: the largest product of two 64-bit numbers is 2 to the
// power of 126. The keyword keeps the compiler from objecting to a non-standard type.
__extension__ using Exact = __int128;
/// The scaled amount, or nothing for an overflow and a division by zero.
using Outcome = std::optional<std::int64_t>;

const Currency kLargest = Currency::FromScaled(INT64_MAX);
const Currency kSmallest = Currency::FromScaled(INT64_MIN);

Outcome IfInRange(Exact value)
{
    return value < INT64_MIN || value > INT64_MAX ? Outcome() : static_cast<std::int64_t>(value);
}

// Turns only std::overflow_error into an empty outcome. Any other exception escapes and makes the
// test fail.
Outcome OutcomeOf(auto&& operation)
{
    try {
        return operation().Scaled();
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

/// The limits and their neighbours, and numbers of every magnitude.
std::vector<std::int64_t> Operands()
{
    // The lowest value has no positive counterpart and is listed by itself. The highest edge below
    // is INT64_MAX - 1, so that edge + 1 still fits.
    std::vector<std::int64_t> operands{INT64_MIN, INT64_MIN + 1};
    for (const std::int64_t edge : {1LL, 5000LL, 10000LL, 20000LL, 1LL << 31, 303700049997LL,
                                    INT64_MAX / 10000, 1LL << 62, INT64_MAX - 1})
        operands.insert(operands.end(), {edge - 1, edge, edge + 1, 1 - edge, -edge, -edge - 1});

    // The fixed seed gives the same operands in every run. Shifting by 0 to 63 bits keeps the sign
    // and spreads the numbers over all magnitudes.
    std::mt19937_64 random(4711);
    for (int i = 0; i < 128; ++i)
        operands.push_back(static_cast<std::int64_t>(random()) >> i % 64);
    return operands;
}

TEST(Currency, CalculatesAsExactArithmeticDoes)
{
    const std::vector<std::int64_t> operands = Operands();
    for (const std::int64_t x : operands) {
        const Currency a = Currency::FromScaled(x);
        const Exact exact = x;
        ASSERT_EQ(a.WholePart() + a.FractionPart(), a);
        // The fraction has the sign of the amount: -12345 splits into -1 and -0.2345.
        ASSERT_EQ(a.FractionPart().Scaled(), IfInRange(exact % 10000));

        for (const std::int64_t y : operands) {
            SCOPED_TRACE(testing::Message() << x << " and " << y);
            const Currency b = Currency::FromScaled(y);
            // Keeps the low 32 bits, so n can be zero where y is not, as with 1 << 62. Division by
            // n therefore needs its own test for zero.
            const auto n = static_cast<std::int32_t>(y);
            // Dividing by an amount scales the dividend first, and that step alone may overflow:
            // the largest amount divided by itself fails although the quotient is 1. The condition
            // asks whether the scaled dividend exists, not whether it differs from zero.
            const bool divides = y != 0 && IfInRange(exact * 10000);

            ASSERT_EQ(OutcomeOf([&] { return a + b; }), IfInRange(exact + y));
            ASSERT_EQ(OutcomeOf([&] { return a - b; }), IfInRange(exact - y));
            // Both factors are scaled, so one factor of 10000 has to go: 15000 * 25000 / 10000 =
            // 37500, or 1.5 * 2.5 = 3.75.
            ASSERT_EQ(OutcomeOf([&] { return a * b; }), IfInRange(exact * y / 10000));
            ASSERT_EQ(OutcomeOf([&] { return n * a; }), IfInRange(exact * n));
            ASSERT_EQ(OutcomeOf([&] { return a / b; }), divides ? IfInRange(exact * 10000 / y) : Outcome());
            ASSERT_EQ(OutcomeOf([&] { return a / n; }), n != 0 ? IfInRange(exact / n) : Outcome());
            ASSERT_EQ(OutcomeOf([&] { return a % b; }), y != 0 ? IfInRange(exact % y) : Outcome());
        }
    }
}

TEST(Currency, TellsADivisionByZeroFromAnOverflow)
{
    // Both failures have the same type and differ only in their text, which OutcomeOf does not
    // look at.
    EXPECT_THAT([] { return kLargest / Currency(); },
                ThrowsMessage<std::overflow_error>(
                    StrEq("divide by zero while dividing one tvCOM::Currency by another")));
    EXPECT_THAT(
        [] { return kLargest / kLargest; },
        ThrowsMessage<std::overflow_error>(StrEq("overflow while dividing one tvCOM::Currency by another")));
}

TEST(Currency, IsMadeOfNumbersWithinItsRange)
{
    // Halves are rounded away from zero: 1.23455 is 12345.5 ten-thousandths and becomes 12346. The
    // negated smallest amount is one more than INT64_MAX, and infinity and NaN count as overflows
    // too.
    const std::pair<double, Outcome> doubles[] = {
        {1.23455, 12346},
        {-1.23455, -12346},
        {0.00005, 1},
        {0.00004, 0},
        {kSmallest.ToDouble(), INT64_MIN},
        {-kSmallest.ToDouble(), {}},
        {-1e15, {}},
        {HUGE_VAL, {}},
        {std::nan(""), {}},
    };
    for (const auto& example : doubles)
        EXPECT_EQ(OutcomeOf([&] { return Currency(example.first); }), example.second) << example.first;

    constexpr std::int64_t kUnits = INT64_MAX / 10000;
    EXPECT_EQ(Currency(5, 2500), Currency(5.25));
    // The fraction is added whatever the sign of the whole part: -5 + 0.25 = -4.75.
    EXPECT_EQ(Currency(-5, 2500), Currency(-4.75));
    EXPECT_EQ(Currency(kUnits, 5807), kLargest);
    EXPECT_THROW(Currency(kUnits, 5808), std::overflow_error);
    EXPECT_THROW(Currency(-kUnits - 1, 0), std::overflow_error);
}

TEST(Currency, IsMadeOfWhatAutomationConverts)
{
    EXPECT_EQ(Currency(BStr("-12").Get()), Currency(-12.0));
    EXPECT_EQ(Currency(Variant(12).get()), Currency(12.0));
    EXPECT_EQ(Currency(kLargest.ToVariant()), kLargest);
    EXPECT_THROW(Currency{BStr("zwölf").Get()}, std::invalid_argument);
    // An empty string is refused here, whereas the same BStr read as German text is zero.
    EXPECT_THROW(Currency{BStr().Get()}, std::invalid_argument);
    EXPECT_THROW(Currency{Variant("zwölf").get()}, std::invalid_argument);
}

TEST(Currency, ConvertsFromAndToGermanText)
{
    const std::pair<const char*, double> amounts[] = {{"1234,5", 1234.5}, {"12,", 12}, {"0,0001", 0.0001}};
    for (const auto& [text, amount] : amounts) {
        EXPECT_EQ(Currency(BStr(text)), Currency(amount)) << text;
        EXPECT_EQ(Currency(amount).ToGermanText().View(), BStr(text).View());
    }
    EXPECT_EQ(Currency(BStr("123456789012345,6")), Currency(123456789012345, 6000));
    // 1.6 ten-thousandths are rounded to 2.
    EXPECT_EQ(Currency(BStr("0,00016")), Currency(0.0002));
    EXPECT_EQ(Currency(BStr(",")), Currency());
    EXPECT_EQ(Currency(BStr()), Currency());

    for (const char* text : {"-5", "1.234,5", " 1", "1 ", "1,2345678901234567", "10000000000000000"})
        EXPECT_EQ(ThrownBy([&] { return Currency(BStr(text)); }), DISP_E_TYPEMISMATCH) << text;
    // Sixteen digits can be read but exceed the range. With seventeen, as above, the text itself
    // is refused.
    EXPECT_EQ(ThrownBy([] { return Currency(BStr("1000000000000000")); }), DISP_E_OVERFLOW);
}

TEST(Currency, ReadsBackWhatItHasWrittenToAStream)
{
    const std::pair<Currency, const char*> amounts[] = {
        {Currency(), "0"},
        {Currency(120.0), "120"},
        {Currency(12.5), "12,5"},
        {Currency(12.05), "12,05"},
        {Currency(-12.5), "-12,5"},
        {Currency(-0.5), "-0,5"},
        {Currency(123456789012345, 6789), "123456789012345,6789"},
        {kLargest, "922337203685477,5807"},
        {kSmallest, "-922337203685477,5808"},
    };
    for (const auto& [amount, text] : amounts) {
        std::stringstream stream;
        stream << amount;
        EXPECT_EQ(stream.str(), text);

        // Starts at 1 so that a zero which was never stored would be noticed.
        Currency read(1.0);
        EXPECT_TRUE(stream >> read) << text;
        EXPECT_EQ(read, amount);
    }
}

TEST(Currency, StopsReadingWhereTheAmountEnds)
{
    // Unlike the conversion from a BStr, the stream accepts the point between thousands.
    std::istringstream stream("1.234,5EUR");
    Currency amount;
    EXPECT_TRUE(stream >> amount);
    // The second read meets the E, fails and leaves both the amount and the letter alone. The
    // failed state must be cleared before the letter can be fetched.
    EXPECT_FALSE(stream >> amount);
    EXPECT_EQ(amount, Currency(1234.5));

    stream.clear();
    EXPECT_EQ(stream.get(), 'E');
}

} // namespace
