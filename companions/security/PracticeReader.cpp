/*
 * Tells which practice card is in the reader and whether the reader has a keypad, both from
 * registry values of the current user. The registry is read again at each call, so a changed
 * setting counts at once. The cards handed out point into a constant table and stay valid.
 */
#include "companions/security/PracticeReader.h"

#include "companions/server/ComObject.h"
#include "companions/storage/DataFiles.h"
#include "framework/Files.h"
#include "framework/Registry.h"
#include "framework/Text.h"

namespace practice {

namespace {

// The two cards issued with a PIN take at least 5 characters, which the five digits of kIssuedPin
// just meet.
constexpr Card kCards[] = {
    {"DDV", "D27600002548420100", "Chipkarte.DDV.Type0", kProcedureDdv, "1", "768", IssuedWith::Pin, 5, 5},
    {"RDH-NoPIN", "D27600007448420110", "Chipkarte.RDH.GD", kProcedureRdh, "1", "768", IssuedWith::NoPin, 0,
     8},
    {"RDH-TransportPIN", "D2760000254E500100", "Chipkarte.RDH.ZKA", kProcedureRdh, "2", "1024",
     IssuedWith::TransportPin, 5, 12},
};

std::string ReadReaderSetting(const char* name)
{
    return ReadRegistryText(HKEY_CURRENT_USER, R"(SOFTWARE\Tallisvane\TVQOR)", name).value_or("");
}

} // namespace

std::string Card::Path() const
{
    // The DDV card lies at "Cards\DDV.card", so renaming a card here parts it from its existing
    // file.
    return DataPath("Cards\\" + std::string(name) + ".card");
}

bool Card::IsAsIssued() const
{
    return !FileExists(Path());
}

const Card* FindInsertedCard()
{
    const std::string setting = ReadReaderSetting("PracticeCard");
    for (const Card& card : kCards) {
        if (EqualsNoCase(setting, card.name))
            return &card;
    }
    return nullptr;
}

const Card& InsertedCard()
{
    const Card* card = FindInsertedCard();
    if (!card)
        throw Error("Im Übungskartenleser steckt keine Chipkarte.", SCARD_E_NO_SMARTCARD);
    return *card;
}

bool ReaderHasKeypad()
{
    return ReadReaderSetting("PracticeKeypad") == "1";
}

} // namespace practice
