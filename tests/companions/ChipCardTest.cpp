/*
 * Checks how the practice chip cards treat PINs, keys and slots, both through the card objects and
 * through raw commands sent to the terminal. Which card is inserted and whether there is a keypad
 * are settings in the sandbox, so objects made earlier follow a change of card. What a card holds
 * is kept in a file, and a second object or a raw command shows whether a write has arrived there.
 * For the keypad, the operation runs in a User while the test answers its prompts.
 */
#include "companions/res/SecretPromptIds.h"
#include "companions/security/PracticeReader.h"
#include "companions/security/Vault.h"
#include "companions/storage/DataFiles.h"
#include "components/CardTerminal.h"
#include "tests/companions/TestMedia.h"
#include "tests/harness/Harness.h"

#include <fstream>

namespace {

// ISO 7816 commands as hex text. In the selects, 09 counts the bytes of the name that follows, so
// a name of another length needs another count.
constexpr const char* kSelectDdv = "00A4040C09D27600002548420100";
constexpr const char* kSelectGd = "00A4040C09D27600007448420110";
constexpr const char* kSelectZka = "00A4040C09D2760000254E500100";
// Length 00 and no PIN: the card only tells how its PIN stands. CardWithoutAPinKeepsTheFirstOne
// gets 6985 until a first PIN is set, and another status from then on.
constexpr const char* kAskPinState = "0020009000";

void Insert(const std::string& card)
{
    // Reaches objects that exist already: the first test makes its terminal before the card is
    // inserted and still finds it.
    TheSandbox().SetUserValue("PracticeCard", card);
}

qor::CardTerminal Terminal()
{
    return qor::CardTerminal(practice::MakeCardTerminal().get());
}

qor::Security RdhCard()
{
    return AsMedium(practice::MakeRdhCard());
}

HRESULT ErrorOfOpening(const qor::Security& card, const std::string& pin, const std::string& slot = "")
{
    return ErrorOf([&] { card.Open(slot, pin); });
}

/// Types the entries on the keypad, and cancels at one that is null.
HRESULT OnKeypad(const qor::Security& card, qor::KeypadResult (qor::KeypadPin::*operation)() const,
                 std::initializer_list<const char*> entries)
{
    // Declared before the User, whose operation writes to it, so that it outlives him.
    qor::KeypadResult result{};
    User user([&] { result = (card.As<qor::KeypadPin>().*operation)(); });
    for (const char* entry : entries) {
        user.Sees("PIN-Eingabe");
        user.Type(IDC_SECRET, entry ? entry : "");
        user.Click(entry ? IDOK : IDCANCEL);
    }
    // An error thrown by the operation comes out of IsDone. Without one, the KeypadResult itself
    // becomes the HRESULT, so a cancelled prompt shows as S_FALSE and success as S_OK.
    const HRESULT error = ErrorOf([&] { user.IsDone(); });
    return FAILED(error) ? error : static_cast<HRESULT>(result);
}

TEST(PracticeReader, IsEmptyAndHasNoKeypadUntilTheSettingsSayOtherwise)
{
    const qor::CardTerminal terminal = Terminal();
    terminal.Connect();
    EXPECT_FALSE(terminal.IsCardPresent());
    EXPECT_FALSE(terminal.HasKeypad());
    EXPECT_FALSE(RdhCard().As<qor::KeypadPin>());
    EXPECT_EQ(ErrorOf([&] { (void)terminal.Transmit(kSelectDdv); }), SCARD_E_NO_SMARTCARD);
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "12345"), SCARD_E_NO_SMARTCARD);

    Insert("DDV");
    TheSandbox().SetUserValue("PracticeKeypad", "1");
    EXPECT_TRUE(terminal.IsCardPresent());
    EXPECT_TRUE(terminal.HasKeypad());
    // The same call as above fails for another reason now: a card is present, but it is a DDV card
    // and the object expects RDH.
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "12345"), SCARD_E_CARD_UNSUPPORTED);
}

TEST(PracticeReader, EachCardSelectsItsOwnApplicationAlone)
{
    const std::pair<const char*, const char*> cards[] = {
        {"DDV", kSelectDdv}, {"RDH-NoPIN", kSelectGd}, {"RDH-TransportPIN", kSelectZka}};
    for (const auto& inserted : cards) {
        Insert(inserted.first);
        // Of the nine pairs, three give 9000 and six 6A82. The pairs hold pointers and are
        // compared as such, which works because both loops walk the same array.
        for (const auto& asked : cards)
            EXPECT_EQ(Terminal().Transmit(asked.second).statusWord, asked == inserted ? 0x9000 : 0x6A82);
    }
}

TEST(ChipCard, HoldsTheTerminalItWasGiven)
{
    // The holder and the medium are two interfaces of one object, and As leads from one to the
    // other and back.
    const auto holder = RdhCard().As<qor::CardTerminalHolder>();
    EXPECT_FALSE(holder.GetTerminal());

    const qor::CardTerminal terminal = Terminal();
    holder.SetTerminal(terminal);
    EXPECT_EQ(holder.GetTerminal().get(), terminal.get());
    EXPECT_EQ(holder.As<qor::Security>().GetMediaType(), MediaType::ChipCard);
}

TEST(ChipCard, DdvCardIsReadyForUseWithItsIssuedPin)
{
    Insert("DDV");
    const qor::Security card = AsMedium(practice::MakeDdvCard());
    EXPECT_EQ(card.GetProperty(prop::kSecurityProcedureCode), "DDV");
    EXPECT_EQ(ErrorOfOpening(card, "54321"), practice::kWrongPin);

    card.Open("3", "12345");
    // Nothing has generated or stored a key before: the DDV card comes with all four active, and
    // offers no SecurityKeys to reset them.
    for (const KeyId id :
         {KeyId::UserSignature, KeyId::UserCiphering, KeyId::BankSignature, KeyId::BankCiphering})
        EXPECT_EQ(card.GetKeyStatus(id), KeyStatus::Active);
    EXPECT_FALSE(card.As<qor::SecurityKeys>());

    // This card wants exactly five digits. The refusals leave it open, or the change that follows
    // would fail.
    for (const char* unfit : {"1234", "123456", "1234x"})
        EXPECT_EQ(ErrorOf([&] { card.ChangePin(unfit); }), SCARD_E_INVALID_CHV) << unfit;
    card.ChangePin("54321");
    EXPECT_EQ(ErrorOfOpening(card, "12345"), practice::kWrongPin);
    EXPECT_EQ(ErrorOfOpening(card, "54321"), S_OK);
}

TEST(ChipCard, CardWithoutAPinKeepsTheFirstOne)
{
    Insert("RDH-NoPIN");
    // Nine characters are too many, while the eight of 24681357 fit. The refused PIN must not be
    // taken as the first one, so the card still answers 6985.
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "nine long"), SCARD_E_INVALID_CHV);
    EXPECT_EQ(Terminal().Transmit(kAskPinState).statusWord, 0x6985);

    // The PIN of this opening becomes the card's own, and another is wrong from then on.
    RdhCard().Open("", "24681357");
    EXPECT_NE(Terminal().Transmit(kAskPinState).statusWord, 0x6985);
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "other"), practice::kWrongPin);
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "24681357"), S_OK);
    EXPECT_FALSE(Contains(ReadEveryFile(TheSandbox().Path("")), "24681357"));
}

TEST(ChipCard, TransportPinServesOnlyToSetAPin)
{
    Insert("RDH-TransportPIN");
    const qor::CardTerminal terminal = Terminal();
    // The order matters: the record command below names no file and reads from the one selected
    // last.
    for (const char* command : {kSelectZka, "00A4000C023F00", "00A4020C02003700"})
        EXPECT_EQ(terminal.Transmit(command).statusWord, 0x9000);
    EXPECT_THAT(terminal.Transmit("00B2030400"), testing::FieldsAre("0101", 0x9000));

    const qor::Security card = RdhCard();
    EXPECT_EQ(ErrorOfOpening(card, "00000"), practice::kWrongPin);
    EXPECT_EQ(ErrorOf([&] { card.ChangePin("246810"); }), E_ACCESSDENIED);

    const qor::Security latecomer = RdhCard();
    // Opened before the other object changes the PIN, so what it knows is out of date by the time
    // it tries a change of its own.
    EXPECT_EQ(ErrorOfOpening(latecomer, "12345"), kTransportPinActive);
    // The error does not mean that nothing has happened. From here on a property can be read and
    // the PIN changed, while generating a key still fails.
    EXPECT_EQ(ErrorOfOpening(card, "12345"), kTransportPinActive);
    EXPECT_EQ(card.GetProperty(prop::kUserID), "");
    EXPECT_EQ(ErrorOf([&] { card.GenerateKey(KeyId::UserSignature); }), kTransportPinActive);
    EXPECT_EQ(ErrorOf([&] { card.ChangePin("2468"); }), SCARD_E_INVALID_CHV);
    card.ChangePin("246810");

    EXPECT_EQ(ErrorOf([&] { latecomer.ChangePin("999999"); }), E_ACCESSDENIED);
    EXPECT_EQ(ErrorOfOpening(card, "12345"), practice::kWrongPin);
    EXPECT_EQ(ErrorOfOpening(card, "246810"), S_OK);
}

TEST(ChipCard, TransportPinGivesWayToAPinOfFiveToTwelveCharacters)
{
    Insert("RDH-TransportPIN");
    // Both limits with a neighbour outside: 4 and 13 characters are refused, 5 and 12 taken.
    const struct {
        std::string pin;
        bool taken;
    } cases[] = {{"2468", false}, {"24681", true}, {"246813579135", true}, {"2468135791357", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pin);
        // Without its file the card is as issued again. A PIN taken in one round would otherwise
        // make the transport PIN wrong in the next.
        DeleteFileA(practice::InsertedCard().Path().c_str());
        const qor::Security card = RdhCard();
        EXPECT_EQ(ErrorOfOpening(card, "12345"), kTransportPinActive);
        EXPECT_EQ(ErrorOf([&] { card.ChangePin(test.pin); }), test.taken ? S_OK : SCARD_E_INVALID_CHV);

        // A refused PIN leaves the card as it was issued.
        EXPECT_EQ(ErrorOfOpening(RdhCard(), test.pin), test.taken ? S_OK : practice::kWrongPin);
        EXPECT_EQ(ErrorOfOpening(RdhCard(), "12345"), test.taken ? practice::kWrongPin : kTransportPinActive);
        EXPECT_EQ(practice::InsertedCard().IsAsIssued(), !test.taken);
    }
}

TEST(ChipCard, CardFromBeforeKeepsItsPinAndSlots)
{
    Insert("RDH-NoPIN");
    practice::Slot slot = practice::EmptySlot("1", "768");
    slot.properties.emplace(prop::kUserID, "anna");
    // Five copies with the same user, so that a write to one slot can be told from the rest.
    const practice::Slots slots(5, slot);
    // The stream below creates a file but no folder.
    SHCreateDirectoryExA(nullptr, practice::DataPath("Cards").c_str(), nullptr);
    std::ofstream(practice::InsertedCard().Path(), std::ios::binary) << OlderFile(slots, "2468");

    // This kind of card takes the first PIN it is given. That "other" is wrong shows that the PIN
    // in the older file has been read.
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "other"), practice::kWrongPin);
    const qor::Security card = RdhCard();
    card.Open("2", "2468");
    EXPECT_EQ(card.GetProperty(prop::kUserID), "anna");
    card.PutProperty(prop::kUserID, "bert");

    const qor::Security again = RdhCard();
    again.Open("2", "2468");
    EXPECT_EQ(again.GetProperty(prop::kUserID), "bert");
    again.Open("3", "2468");
    EXPECT_EQ(again.GetProperty(prop::kUserID), "anna");
}

TEST(ChipCard, EverySlotKeepsItsOwnContactAndKeys)
{
    Insert("RDH-NoPIN");
    const qor::Security card = RdhCard();
    card.Open("", "");
    // Moves the open card to slot 4: the user and the key that follow land there, as the loop
    // below finds.
    card.PutProperty(prop::kContactIndex, "4");
    card.PutProperty(prop::kUserID, "anna");
    card.PutProperty(prop::kPepareNewContact, "1");
    card.GenerateKey(KeyId::UserSignature);

    const qor::Security again = RdhCard();
    // Asserted because the slots tried below depend on it: 3 to 5 exist, 0 and 6 lie just outside.
    ASSERT_EQ(again.GetNumber(prop::kContactCapacity), 5);
    for (const std::string slot : {"3", "4", "5"}) {
        again.Open(slot, "");
        EXPECT_EQ(again.GetProperty(prop::kContactIndex), slot);
        EXPECT_EQ(again.GetProperty(prop::kUserID), slot == "4" ? "anna" : "");
        // Compares two truths: the key has to be absent exactly where the slot is not 4.
        EXPECT_EQ(again.GetKeyStatus(KeyId::UserSignature) == KeyStatus::Absent, slot != "4");
    }
    for (const char* slot : {"0", "6", "-1", "1x"})
        EXPECT_EQ(ErrorOfOpening(again, "", slot), E_INVALIDARG) << slot;

    // The object was opened for the card that was there before. It has to fail rather than write
    // to the new one.
    Insert("RDH-TransportPIN");
    EXPECT_EQ(ErrorOf([&] { card.PutProperty(prop::kUserID, "bert"); }), SCARD_W_REMOVED_CARD);
}

TEST(ChipCard, KeypadVerifiesAndChangesThePin)
{
    constexpr auto kVerify = &qor::KeypadPin::VerifyPin;
    constexpr auto kChange = &qor::KeypadPin::ChangePin;
    Insert("RDH-TransportPIN");
    TheSandbox().SetUserValue("PracticeKeypad", "1");
    const qor::Security card = RdhCard();

    EXPECT_EQ(OnKeypad(card, kVerify, {nullptr}), S_FALSE);
    EXPECT_EQ(OnKeypad(card, kVerify, {"12345"}), kTransportPinActive);
    // A wrong old PIN ends the change at once, with no prompt for a new one, hence the single
    // entry.
    EXPECT_EQ(OnKeypad(card, kChange, {"00000"}), practice::kWrongPin);
    // Old PIN, new PIN, new PIN again. Cancelling or mistyping the repetition leaves 12345 in
    // force, which the next change relies on.
    EXPECT_EQ(OnKeypad(card, kChange, {"12345", "246810", nullptr}), S_FALSE);
    EXPECT_EQ(OnKeypad(card, kChange, {"12345", "246810", "246811"}), SCARD_E_INVALID_CHV);
    EXPECT_EQ(OnKeypad(card, kChange, {"12345", "246810", "246810"}), S_OK);
    EXPECT_EQ(OnKeypad(RdhCard(), kChange, {"246810", "135791", "135791"}), S_OK);
    // Another object has changed the PIN meanwhile. This one asks the card and does not go by what
    // it remembers.
    EXPECT_EQ(OnKeypad(card, kVerify, {"246810"}), practice::kWrongPin);
    EXPECT_EQ(OnKeypad(card, kVerify, {"135791"}), S_OK);
    // Verifying on the keypad has opened the card for writing, or this would throw.
    card.PutProperty(prop::kUserID, "anna");

    // There is no old PIN to ask for.
    Insert("RDH-NoPIN");
    EXPECT_EQ(OnKeypad(RdhCard(), kChange, {"2468", "2468"}), S_OK);
    EXPECT_EQ(ErrorOfOpening(RdhCard(), "other"), practice::kWrongPin);
}

} // namespace
