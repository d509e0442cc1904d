// A user's way through the new-contact wizard against the practice components. Each step begins on the page
// that the one before has left in front; the roads at the end go from the welcome page to Finish.
#pragma once

#include "online/Synchronise.h"
#include "res/ids/NewContact.h"
#include "res/ids/NewContactKeys.h"
#include "res/ids/NewContactMedia.h"
#include "res/ids/Online.h"
#include "res/ids/Wizards.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"
#include "wizards/keyfile/KeyFileFormat.h"

/// Good enough for either format of key file.
inline const std::string kPassPhrase = "Geheim-1234";

/// `radio` is IDC_SELECT_KEY_FILE or one of its neighbours.
inline void ChooseProcedure(User& user, UINT radio)
{
    user.SeesPage(IDD_WIZ_WELCOME);
    user.Next();
    user.Click(radio);
    user.Next();
}

/// For the key bank. An empty pass phrase for an RDH-1 file is yet to be confirmed.
inline void CreateKeyFile(User& user, const std::string& path, const KeyFileFormat& format,
                          const std::string& passPhrase = kPassPhrase)
{
    user.SeesPage(IDD_WIZ_KEY_FILE);
    user.Click(IDC_KEY_FILE_NEW);
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
    user.Choose(IDC_CREATE_KEY_FORMAT, format.name);
    user.Type(IDC_CREATE_KEY_PATH, path);
    user.Type(IDC_CREATE_KEY_PASSWORD, passPhrase);
    user.Type(IDC_CREATE_KEY_REPETITION, passPhrase);
    user.Click(IDOK);
}

inline void OpenKeyFile(User& user, const std::string& path, const std::string& passPhrase = kPassPhrase)
{
    user.SeesPage(IDD_WIZ_KEY_FILE);
    user.Type(IDC_KEY_FILE_PATH, path);
    user.Type(IDC_KEY_FILE_PIN, passPhrase);
    user.Next();
}

/// The bank code, the user id, and the version and the address as they are proposed.
/// On the card PIN page, after the transport PIN was given: agrees to replace it, and gives the card the
/// practice card's own PIN on the keyboard.
inline void ReplaceTransportPin(User& user)
{
    user.Answer(IDS_TRANSPORT_PIN, IDYES);
    user.Type(IDC_CHANGE_PIN_OLD, kPracticePin);
    user.Type(IDC_CHANGE_PIN_NEW, kPracticeRdhCardPin);
    user.Type(IDC_CHANGE_PIN_REPETITION, kPracticeRdhCardPin);
    user.Click(IDOK);
    user.Answer(IDS_PIN_CHANGED);
}

inline void EnterBankAndUser(User& user, const std::string& bankCode, const std::string& userId = "anna")
{
    user.SeesPage(IDD_WIZ_BANK_ID);
    user.Type(IDC_BANK_ID_CODE, bankCode);
    user.Next();
    user.Type(IDC_USER_ID, userId);
    user.Next();
    user.SeesPage(IDD_WIZ_HBCI_VERSION);
    user.Next();
    user.SeesPage(IDD_WIZ_IP_ADDRESS);
    user.Next();
}

/// Online, and confirmed by their hash.
inline void FetchBankKeys(User& user)
{
    user.SeesPage(IDD_WIZ_BANK_KEYS);
    user.Click(IDC_BANK_KEYS_ONLINE);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_VERIFY_HASH);
    user.Next();
}

inline void ImportBankKeys(User& user, const std::string& pkdFile)
{
    user.SeesPage(IDD_WIZ_BANK_KEYS);
    user.Click(IDC_BANK_KEYS_IMPORT);
    user.Type(IDC_BANK_KEYS_PATH, pkdFile);
    user.Next();
}

/// With the INI letter for them.
inline void SubmitUserKeys(User& user)
{
    user.SeesPage(IDD_WIZ_USER_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_INI_LETTER);
    user.Click(IDC_INI_LETTER_MAKE);
    user.Next();
}

inline void NameContact(User& user, const std::string& name = "Mein Kontakt")
{
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Type(IDC_SAVE_CONTACT_NAME, name);
    user.Next();
}

/// A synchronisation that has begun, up to its end. Returns what CloseOnlineWindow does.
inline std::vector<std::string> SeeSynchronisationThrough(User& user, const std::string& pin = kPracticePin)
{
    while (user.Caption() == "PIN-Eingabe")
        EnterPin(user, pin);
    std::vector<std::string> log = CloseOnlineWindow(user);
    if (user.Reads(LoadText(IDS_OFFER_MANUAL_ACCOUNT)))
        user.Answer(IDS_OFFER_MANUAL_ACCOUNT, IDNO);
    return log;
}

/// Whether a contact that needs synchronisation has had it after a run of its own, with no other user about.
inline testing::AssertionResult Synchronises(const qor::Customer& contact, const std::string& pin)
{
    EXPECT_TRUE(contact.IsSet(prop::kNeedSynchronisation));
    User user([&] { Synchronise(contact.As<qor::Contact>(), nullptr); });
    const std::vector<std::string> log = SeeSynchronisationThrough(user, pin);
    user.IsDone();
    return testing::AssertionResult(!contact.IsSet(prop::kNeedSynchronisation))
           << testing::PrintToString(log);
}

inline void SynchroniseNow(User& user, const std::string& pin = kPracticePin)
{
    user.SeesPage(IDD_WIZ_SYNCHRONIZE);
    user.Next();
    SeeSynchronisationThrough(user, pin);
    user.SeesPage(IDD_WIZ_FINISH);
}

inline void SynchroniseLater(User& user)
{
    user.SeesPage(IDD_WIZ_SYNCHRONIZE);
    user.Click(IDC_SYNCHRONIZE_LATER);
    user.Next();
    user.SeesPage(IDD_WIZ_FINISH);
}

/// The contact is synchronised at the end.
inline void TakePinTanRoad(User& user, const std::string& bankCode)
{
    ChooseProcedure(user, IDC_SELECT_PIN_TAN);
    EnterBankAndUser(user, bankCode);
    NameContact(user);
    SynchroniseNow(user);
    user.Finish();
}

/// This and the next end with a contact at the key bank that is yet to be synchronised.
inline void TakeNewKeyFileRoad(User& user, const std::string& path, const KeyFileFormat& format)
{
    ChooseProcedure(user, IDC_SELECT_KEY_FILE);
    CreateKeyFile(user, path, format);
    EnterBankAndUser(user, kKeyBank);
    FetchBankKeys(user);
    SubmitUserKeys(user);
    NameContact(user);
    user.Finish();
}

inline void TakeImportRoad(User& user, const std::string& keyFile, const std::string& pkdFile)
{
    ChooseProcedure(user, IDC_SELECT_KEY_FILE);
    OpenKeyFile(user, keyFile);
    EnterBankAndUser(user, kKeyBank);
    ImportBankKeys(user, pkdFile);
    SubmitUserKeys(user);
    NameContact(user);
    user.Finish();
}
