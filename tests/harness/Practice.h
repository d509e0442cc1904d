// Ready-made contacts at the practice banks, set up through COM as the wizard would, without a window.
//
// The banks ask for the PIN once for each dialog object, and for a TAN to change the PIN, to unlock the
// access and to activate a TAN list. docs/practice-components.md has all their rules.
#pragma once

#include "components/Banking.h"

#include <vector>

class User;

inline const std::string kTwoStepBank = "90000001";
inline const std::string kClassicBank = "90000002";
inline const std::string kKeyBank = "90000003";

/// Of every contact made here, unless the test gives another. The DDV card is issued with it.
inline const std::string kPracticePin = "12345";
/// Of the two RDH cards, once they belong to a contact.
inline const std::string kPracticeRdhCardPin = "123456";

/// Named after its user, who is new to the bank. It needs synchronisation.
qor::Contact NewPinTanContact(const std::string& bankCode, const std::string& userId = "anna");

/// The same, after a synchronisation.
qor::Contact SynchronisedPinTanContact(const std::string& bankCode, const std::string& userId = "anna");

/// At the key bank, with an RDH-2 file "<user id>.rdh" in the sandbox. Its keys and the bank's have been
/// exchanged and are active. It needs synchronisation.
qor::Contact NewKeyFileContact(const std::string& userId = "anna");

enum class PracticeCard { None, Ddv, RdhWithoutPin, RdhWithTransportPin };
enum class Keypad { Absent, Present };

void InsertPracticeCard(PracticeCard card, Keypad keypad = Keypad::Absent);

/// Like NewKeyFileContact, in the first slot of this card, which stays in the reader.
qor::Contact NewCardContact(PracticeCard card, const std::string& userId = "anna");

/// Throws when the bank refuses.
void SynchroniseQuietly(const qor::Contact& contact, const std::string& pin = kPracticePin);

/// The codes of all return messages, those to the whole message first.
[[nodiscard]] std::vector<int> ReturnCodes(const qor::Response& response);

/// The user answers "PIN-Eingabe" or "TAN-Eingabe".
void EnterPin(User& user, const std::string& pin = kPracticePin);
void EnterTan(User& user, const std::string& tan);
