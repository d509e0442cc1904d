/*
 * Tests how a chip card is recognised, whether it already has a PIN and how the connection to the
 * reader is kept. A fake reader is installed for the length of a test or a round; it answers
 * commands from a table, fails those named in its failures and records the calls made. Detection
 * connects, waits for a card and tries the known applications in a fixed order, so the fakes can
 * steer it to each outcome. The last test needs no reader and checks which registry setting
 * decides about the keypad.
 */
#include "wizards/card/ChipCard.h"

#include "tests/harness/Harness.h"
#include "tests/wizards/FakeReader.h"

namespace {

TEST(ChipCard, IsKnownByTheFirstOfItsApplications)
{
    const struct {
        std::vector<std::string> applications;
        std::string name;
        std::string progId;
        PinRules rules;
    } cases[] = {
        {{kZkaApplication, kDdvApplication},
         "Chipkarte.DDV.Type0",
         "Tallisvane.QorSecurityDDV",
         {5, 5, true}},
        {{"D27600002548420200"}, "Chipkarte.DDV.Type1", "Tallisvane.QorSecurityDDV", {5, 5, true}},
        {{kGdApplication}, "Chipkarte.RDH.GD", "Tallisvane.QorSecurityICC", {0, 8}},
        {{"D27600006748420100", kZkaApplication}, "", "Tallisvane.QorSecurityICC", {0, 8}},
        {{kZkaApplication}, "Chipkarte.RDH.ZKA", "Tallisvane.QorSecurityICC", {5, 12}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.applications.front());
        // A new reader for each card, so that applications of the card before cannot take part.
        const InstalledReader reader;
        for (const std::string& application : example.applications)
            reader->GiveCardApplication(application);

        const DetectedCard card = DetectCardType(nullptr);
        ASSERT_TRUE(card && card.terminal);
        EXPECT_EQ(card.kind.name, example.name);
        EXPECT_EQ(card.kind.securityProgId, example.progId);
        EXPECT_EQ(card.kind.pinRules, example.rules);
    }
}

TEST(ChipCard, IsNotAskedWhenItsKindIsNamed)
{
    const InstalledReader reader;
    EXPECT_EQ(DetectCardType(nullptr, "Chipkarte.RDH.VrNetWorld").kind.pinRules, (PinRules{0, 8}));
    // Detection would send commands to the card; here the name alone supplies the kind and its PIN
    // rules, and connecting is all that happens.
    EXPECT_THAT(reader->journal, ElementsAre("Connect"));
}

TEST(ChipCard, TellsTheWaysOfNotFindingOneApart)
{
    const InstalledReader reader;
    const DetectedCard unknown = DetectCardType(nullptr);
    EXPECT_EQ(unknown.outcome, CardDetection::UnknownCard);
    // The reader works even though the card is unknown, so the caller still gets the terminal.
    EXPECT_TRUE(unknown.terminal);

    reader->GiveCardApplication(kZkaApplication);
    // The card has an application that would be found, but asking for the GD one fails first. An
    // error on the way must not be taken for "not on this card", or detection would go on and
    // report a different kind.
    reader->failures["00A4040C09" + kGdApplication] = E_FAIL;
    EXPECT_EQ(DetectCardType(nullptr).outcome, CardDetection::Failed);

    reader->failures["Connect"] = E_FAIL;
    EXPECT_EQ(DetectCardType(nullptr).outcome, CardDetection::NoReader);
}

TEST(ChipCard, IsAskedForUntilItIsInsertedOrTheUserGivesUp)
{
    const InstalledReader reader;
    reader->GiveCardApplication(kDdvApplication);
    std::vector<CardDetection> outcomes;
    reader->failures["IsCardPresent"] = E_FAIL;

    User user([&] {
        outcomes.push_back(DetectCardType(nullptr).outcome);
        // The first call gets two boxes: OK without a card only makes it ask again, and Cancel
        // ends it. The second call starts over and asks for itself.
        outcomes.push_back(DetectCardType(nullptr).outcome);
    });
    user.Sees("Tallisvane Homebanking Administrator");
    user.Answer("Bitte stecken Sie die Chipkarte", IDOK, MB_OKCANCEL | MB_ICONEXCLAMATION);
    user.Answer("Bitte stecken Sie die Chipkarte", IDCANCEL);
    // From here on the card counts as inserted, so the next OK leads to a result.
    reader->failures.clear();
    user.Answer("Bitte stecken Sie die Chipkarte", IDOK);
    user.IsDone();
    EXPECT_THAT(outcomes, ElementsAre(CardDetection::Cancelled, CardDetection::Found));
}

TEST(ChipCard, TellsWhetherItHasAPin)
{
    using enum CardPinState;
    const std::string verify = "0020009000";
    const std::string read = "00B2030400";
    // A DDV card has a PIN whatever it answers. The GD application is judged by the status of the
    // verify command: 0x6985 means that a first PIN is needed, 0x63C3 that there is one. For ZKA
    // only the exact record 0100 together with status 0x9000 means no PIN; a longer record, a
    // refusal or a missing file all count as having one. A GD card that stops answering is
    // unreadable instead.
    const struct {
        const char* what;
        std::string application;
        std::string command;
        qor::CardResponse answer;
        std::string failing;
        CardPinState state;
    } cases[] = {
        {"DDV", kDdvApplication, verify, {"", 0x6985}, "", HasPin},
        {"GD without a PIN", kGdApplication, verify, {"", 0x6985}, "", NeedsFirstPin},
        {"GD with one", kGdApplication, verify, {"", 0x63C3}, "", HasPin},
        {"GD pulled out", kGdApplication, verify, {}, verify, Unreadable},
        {"ZKA without a PIN", kZkaApplication, read, {"0100", 0x9000}, "", NeedsFirstPin},
        {"ZKA with one", kZkaApplication, read, {"0a0A", 0x9000}, "", HasPin},
        {"ZKA with a longer record", kZkaApplication, read, {"010000", 0x9000}, "", HasPin},
        {"ZKA refusing the record", kZkaApplication, read, {"0100", 0x6982}, "", HasPin},
        {"ZKA without the file", kZkaApplication, read, {"0100", 0x9000}, "00A4020C", HasPin},
    };
    for (const auto& example : cases) {
        const InstalledReader reader;
        // Both selections are answered with success by default, so a round fails at a selection
        // only where its case names one.
        reader->answers = {{"00A4000C023F00", {"", 0x9000}},
                           {"00A4020C02003700", {"", 0x9000}},
                           {example.command, example.answer}};
        reader->GiveCardApplication(example.application);
        if (!example.failing.empty())
            reader->failures[example.failing] = E_FAIL;
        EXPECT_EQ(CheckCardPinState(nullptr, {}), example.state) << example.what;
    }
}

TEST(CardReader, StaysWithTheMediumAndIsConnectedOnce)
{
    const InstalledReader reader;
    const auto medium = qor::Create<qor::Security>(progid::kSecurityDdvCard);
    const qor::CardTerminal first = OpenCardTerminal(nullptr, medium);

    // If the second call looked for the card again, it would now run into this failure and ask the
    // user.
    reader->failures["IsCardPresent"] = E_FAIL;
    EXPECT_EQ(OpenCardTerminal(nullptr, medium).get(), first.get());
    EXPECT_THAT(reader->journal, ElementsAre("Connect"));
}

TEST(CardReader, IsOfClass2ByTheMachinesSettingOnlyWhileTheUserHasNoKey)
{
    TheSandbox().SetMachineValue("CardReaderClass2", "1");
    EXPECT_TRUE(IsCardReaderClass2());
    // Any value creates the user's key, and from then on the machine's setting is ignored, even
    // though the user has not set this one.
    TheSandbox().SetUserValue("Other", "1");
    EXPECT_FALSE(IsCardReaderClass2());
    // The value has to be "1" as a whole; one that merely starts with it does not count.
    TheSandbox().SetUserValue("CardReaderClass2", "10");
    EXPECT_FALSE(IsCardReaderClass2());
    TheSandbox().SetUserValue("CardReaderClass2", "1");
    EXPECT_TRUE(IsCardReaderClass2());
}

} // namespace
