/*
 * Feeds BankResult::Evaluate with made-up responses and checks the text to show, the highest code,
 * and the flags for success, abort, refusal and two-step procedures. A response holds a message
 * return, further returns, jobs and loose segments, which are read in that order. Whether a
 * message is shown depends on its code together with its segment, text and parameters, so many
 * cases come in pairs that differ in one of these.
 */
#include "online/BankResult.h"

#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

namespace {

TEST(BankResult, FiltersEachMessageByItsCodeAndSegment)
{
    // The values are bits, so one case can carry several: Shown | Aborts | Refuses is 1 + 4 + 8 =
    // 13. TwoStep stands without Shown in the table, as such a message sets its flag but leaves no
    // text.
    enum Effect { Hidden = 0, Shown = 1, TwoStep = 2, Aborts = 4, Refuses = 8 };
    const struct {
        std::string segment;
        BankMessage message;
        int effect;
    } cases[] = {
        {"HIRMG", {20, "Ausgeführt"}, Hidden},
        {"HIRMS", {2999, "Hinweis"}, Hidden},
        {"HIRMS", {3000, "Warnung"}, Shown},
        {"HIRMS", {3040, "Es gibt mehr", {"4711"}}, Hidden},
        {"HIRMS", {3040, "Es gibt mehr"}, Shown},
        {"HIRMG", {3040, "Es gibt mehr", {"4711"}}, Shown},
        {"HIRMS", {3050, "Neue UPD"}, Hidden},
        {"HIRMG", {3050, "Neue UPD"}, Shown},
        {"HIRMG", {3060, "Warnungen"}, Hidden},
        {"HIRMS", {3060, "Warnungen"}, Shown},
        {"HIRMG", {9050, "Teilweise fehlerhaft"}, Hidden},
        {"HIRMS", {9050, "Teilweise fehlerhaft"}, Shown},
        {"HIRMS", {9330, "TAN-Liste gesperrt"}, Hidden},
        {"HIRMS", {9330, "Tan-Liste gesperrt"}, Shown},
        {"HIRMS", {3931, "Mit TAN entsperren"}, Hidden},
        {"HIRMS", {3931, "Gesperrt", {"TAN"}}, Shown | Aborts},
        {"HIRMS", {3940, "x"}, Hidden},
        {"HIRMS", {3941, "x"}, Hidden},
        {"HIRMS", {3920, "Verfahren", {"900"}}, TwoStep},
        {"HIRMG", {9920, "Verfahren"}, TwoStep},
        {"HIRMS", {3938, "x"}, Shown | Aborts | Refuses},
        {"HIRMS", {9010, "x"}, Shown | Aborts},
        {"HIRMS", {9302, "x"}, Shown | Aborts},
        {"HIRMS", {9380, "x"}, Shown | Aborts},
        {"HIRMS", {9931, "TAN"}, Shown | Aborts | Refuses},
        {"HIRMS", {9340, "Signatur falsch"}, Shown | Refuses},
        {"HIRMG", {9942, "PIN falsch"}, Shown | Aborts | Refuses},
    };
    for (const auto& [segment, message, effect] : cases) {
        SCOPED_TRACE(Format("%s %d %s", segment.c_str(), message.code, message.text.c_str()));
        const auto result =
            BankResult::Evaluate(MakeResponse({.messageReturn = ReturnSegment(segment, {message})}));
        const bool shown = effect & Shown;
        EXPECT_EQ(!result.MainText().empty(), shown);
        // A hidden message must not count either: 9050 in HIRMG leaves the highest code at 0 and
        // the result a success, while in HIRMS it gives 9050 and a failure.
        EXPECT_EQ(result.HighestCode(), shown ? message.code : 0);
        EXPECT_EQ(result.IsSuccess(), !shown || message.code < 9000);
        EXPECT_EQ(result.HasTwoStepProcedures(), (effect & TwoStep) != 0);
        EXPECT_EQ(result.IsAborted(), (effect & Aborts) != 0);
        EXPECT_EQ(result.RefusesTheCustomer(), (effect & Refuses) != 0);
    }
}

TEST(BankResult, SpellsOutParametersUpToTheFirstGap)
{
    // The empty third parameter ends the list, so "nie" is dropped. The message 3020 has no text
    // and adds no line.
    const auto result = BankResult::Evaluate(
        BankSays({{12345, "Fremd"}, {3010, "Konto", {"4711", "EUR", "", "nie"}}, {3020, ""}}));
    EXPECT_EQ(result.MainText(), "Fremd (12345)\r\nKonto:4711,EUR (3010)\r\n");
    EXPECT_EQ(result.HighestCode(), 12345);
}

TEST(BankResult, TakesAMissingMessageReturnForSuccess)
{
    const auto result = BankResult::Evaluate(MakeResponse({.messageReturn = {}}));
    // The notice shows 9999 but does not raise the highest code.
    EXPECT_EQ(result.MainText(), "Keine Rückmeldung zur Gesamtnachricht! (9999)\r\n");
    EXPECT_EQ(result.HighestCode(), 0);
}

TEST(BankResult, IsLenientWithARequestForTheBanksKeys)
{
    // For HKISA the codes 3010 and 3932 go to a text of their own, 3900 and 9099 turn up in
    // neither text, and 9210 reaches the main text.
    const qor::Segment returns = ReturnSegment(
        "HIRMS", {{3010, "Keiner"}, {3900, "Frei"}, {3932, "Erst"}, {9099, "Mild"}, {9210, "Falsch"}});
    const auto result = BankResult::Evaluate(
        MakeResponse({.jobs = {{.job = Make<FakeSegment>("HKISA")->Wrapped(), .returns = returns}}}));
    EXPECT_EQ(result.BelowThresholdText(), "Keiner (3010)\r\nErst (3932)\r\n");
    EXPECT_EQ(result.MainText(), "Falsch (9210)\r\n");
}

TEST(BankResult, ReadsEverySourceInTurnWithoutMergingThem)
{
    const auto saying = [](const char* name, int code) { return ReturnSegment(name, {{code, "x"}}); };
    // The same segment is put under a job and among the loose segments, and its message must come
    // out twice. The 9999 in HIUPD is passed over, and the empty entries are skipped.
    const qor::Segment twice = saying("HIRMS", 3004);
    const auto result = BankResult::Evaluate(MakeResponse({
        .messageReturn = saying("HIRMG", 3001),
        .otherReturns = {{},
                         {.additionalReturn1 = saying("HIRMS", 3002),
                          .additionalReturn2 = saying("HIRMS", 3003)}},
        .jobs = {{}, {.job = Make<FakeSegment>("HKSYN")->Wrapped(), .returns = twice}},
        .segments = {saying("HIUPD", 9999), twice},
    }));
    EXPECT_EQ(result.MainText(), "x (3001)\r\nx (3002)\r\nx (3003)\r\nx (3004)\r\nx (3004)\r\n");
}

TEST(BankResult, KeepsWhatItHasWhenTheRestCannotBeRead)
{
    const auto segment = [](const char* secondCode) {
        return Make<FakeSegment>("HIRMS", decltype(Recorder::properties){{"2,1", "3001"},
                                                                         {"2,3", "a"},
                                                                         {"3,1", secondCode},
                                                                         {"3,3", "b"},
                                                                         {"4,1", "9000"},
                                                                         {"4,3", "c"}});
    };
    const auto failing = segment("3002");
    // The failure at 2,4 comes after the text at 2,3 and does not cost the message 3001. The one
    // at 3,3 ends the segment, so neither "b" nor "c" appears.
    failing->failures = {{"Get 2,4", E_FAIL}, {"Get 3,3", E_FAIL}};

    // A bad group ends its segment; a hole in the list ends everything.
    const auto result = BankResult::Evaluate(MakeResponse({
        .segments = {segment("")->Wrapped(),
                     segment("drei")->Wrapped(),
                     failing->Wrapped(),
                     {},
                     segment("3002")->Wrapped()},
    }));
    EXPECT_EQ(result.MainText(), "a (3001)\r\na (3001)\r\na (3001)\r\n");
}

} // namespace
