/*
 * Opens dialogs with the practice bank that works with keys and compares the return codes. Verdict
 * drops the codes about the message as a whole and takes the first that is left: 20 for a request
 * carried out, 9000 and above for a refusal. The tests bring the keys on the medium and those
 * known to the bank out of step and check what is still accepted. User keys have to be generated
 * before they are sent, and changed ones activated on the medium once the bank has taken them.
 */
#include "tests/companions/Dialogs.h"
#include "tests/harness/Harness.h"

namespace {

using enum DialogKind;

/// As the wizard makes it for a contact that does not exist yet.
qor::Dialog DialogFor(const std::string& userId, const qor::Security& medium)
{
    // An object of its own with bank code and user ID; no contact has to be created in the store
    // for the dialog.
    const auto customer = qor::Create<qor::Customer>(progid::kCustomer);
    customer.PutProperty(prop::kBankCode, kKeyBank);
    customer.PutProperty(prop::kUserID, userId);
    return qor::CreateBankingObject().CreateDialog(customer, medium);
}

void GenerateKeys(const qor::Security& medium, KeyId signature, KeyId ciphering)
{
    medium.GenerateKey(signature);
    medium.GenerateKey(ciphering);
}

TEST(KeyBank, RefusesHkvvb3ForSynchronisationAndForItsKeysOnly)
{
    const qor::Contact contact = NewKeyFileContact();
    const qor::Dialog dialog = contact.GetDialogWithPin(kPracticePin);
    const auto open = [&](DialogKind kind) {
        // The dialog of the previous call may still be open, so it is ended before the next one
        // begins.
        dialog.Abort();
        return Verdict(dialog.Open(kind, ""));
    };

    dialog.GetParameters().PutProperty(prop::kHKVVBVersion, "3");
    EXPECT_EQ(open(Synchronise), 9120);
    EXPECT_EQ(open(FetchBankKeys), 9120);
    // A refused synchronisation must not count as done.
    EXPECT_TRUE(contact.IsSet(prop::kNeedSynchronisation));
    // Codes in the three thousands are warnings, so version 3 does not stop this kind of dialog.
    EXPECT_EQ(open(SendUserKeys), 3330);
    EXPECT_EQ(open(ChangeKeys), 20);

    // Before FinTS 3.0 there is no version 3, whatever an earlier choice has left in the parameters.
    dialog.PutHBCIVersion(kHbci220);
    EXPECT_EQ(open(FetchBankKeys), 20);

    dialog.PutHBCIVersion(kFinTs300);
    dialog.GetParameters().PutProperty(prop::kHKVVBVersion, "2");
    EXPECT_EQ(open(Synchronise), 20);
    EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));
    EXPECT_EQ(contact.GetUpd().GetAccounts().GetCount(), 1);
    EXPECT_TRUE(contact.IsSet(prop::kCanChangeKeys));
    EXPECT_FALSE(contact.IsSet(prop::kCanUpgradeKeys));
}

TEST(KeyBank, ExchangesKeysWithAForeignMediumAndGivesEverybodyTheSame)
{
    const qor::Security own = NewKeyFileContact().OpenSecurity(kPracticePin);
    const auto foreign = Make<FakeMedium>();
    const qor::Dialog dialog = DialogFor("bert", foreign->Wrapped());

    EXPECT_EQ(Verdict(dialog.Open(FetchBankKeys, "")), 20);
    dialog.Close();
    EXPECT_THAT(dialog.GetBankUserID(), Not(IsEmpty()));
    for (const auto& key : {std::pair(KeyId::BankSignature, prop::kBankSignatureKey),
                            {KeyId::BankCiphering, prop::kBankCipheringKey}}) {
        // The key file has the bank's keys already, and the other medium has to have been given
        // the same.
        const std::string modulus = own.GetKeyAttribute(key.first, KeyItem::Modulus);
        EXPECT_EQ(foreign->keys[key.first].modulus, modulus);
        EXPECT_EQ(foreign->keys[key.first].status, FakeMedium::kPendingStatus);
        EXPECT_EQ(dialog.GetParameters().GetProperty(key.second), modulus);
    }

    // The medium has no user keys yet, so there is nothing to send. After the refusal the dialog
    // can be opened again without a Close.
    EXPECT_EQ(Verdict(dialog.Open(SendUserKeys, "")), 9210);
    GenerateKeys(foreign->Wrapped(), KeyId::UserSignature, KeyId::UserCiphering);
    EXPECT_EQ(Verdict(dialog.Open(SendUserKeys, "")), 20);
    dialog.Close();

    // Showing a user's public key is not enough to act as that user.
    foreign->keys[KeyId::UserSignature].modulus = own.GetKeyAttribute(KeyId::UserSignature, KeyItem::Modulus);
    EXPECT_NE(ErrorOf([&] { (void)DialogFor("anna", foreign->Wrapped()).Open(Normal, ""); }), S_OK);
}

TEST(KeyBank, RefusesKeysThatItDoesNotHold)
{
    const qor::Contact anna = NewKeyFileContact();
    const qor::Security berts = NewKeyFileContact("bert").OpenSecurity(kPracticePin);

    // The bank does not know carl, with or without a medium. It knows anna, but bert's keys do not
    // fit her, and sending them in her name must not replace her own, as the Normal dialog
    // afterwards shows.
    EXPECT_EQ(Verdict(DialogFor("carl", berts).Open(Normal, "")), 9310);
    EXPECT_EQ(Verdict(DialogFor("carl", {}).Open(LockKeysWithoutMedium, "")), 9310);
    EXPECT_EQ(Verdict(DialogFor("anna", berts).Open(Normal, "")), 9340);
    EXPECT_EQ(Verdict(DialogFor("anna", berts).Open(SendUserKeys, "")), 9010);
    EXPECT_EQ(OpenWithPin(anna, Normal), 20);

    // Changes nothing but the bank: keys that have just served are refused there.
    anna.PutProperty(prop::kBankCode, kClassicBank);
    EXPECT_EQ(OpenWithPin(anna, Normal), 9010);
}

TEST(KeyBank, AfterAKeyChangeOnlyTheNewKeysServe)
{
    const qor::Contact contact = NewKeyFileContact();
    const qor::Dialog dialog = contact.GetDialogWithPin(kPracticePin);
    // The medium that belongs to the dialog, so that the keys generated on it below are there for
    // the next request.
    const qor::Security medium = dialog.GetSecurity();
    (void)dialog.Open(ChangeKeys, "");
    // No new keys exist yet. Locking is refused for another reason: the dialog was opened for
    // changing keys.
    EXPECT_EQ(Verdict(dialog.SendPredefined(PredefinedRequest::ChangeKeys)), 9210);
    EXPECT_EQ(Verdict(dialog.SendPredefined(PredefinedRequest::LockKeys)), 9120);

    GenerateKeys(medium, KeyId::NewUserSignature, KeyId::NewUserCiphering);
    EXPECT_EQ(Verdict(dialog.SendPredefined(PredefinedRequest::ChangeKeys)), 20);
    // The bank has the new keys while the medium still signs with the old ones, until both new
    // ones are activated.
    EXPECT_EQ(OpenWithPin(contact, Normal), 9340);
    medium.ActivateKey(KeyId::NewUserSignature);
    medium.ActivateKey(KeyId::NewUserCiphering);
    EXPECT_EQ(OpenWithPin(contact, Normal), 20);
}

TEST(KeyBank, LockedKeysStayLockedAndMakeRoomForNewOnes)
{
    for (const DialogKind kind : {LockKeys, LockKeysWithoutMedium}) {
        // Each way of locking gets a user of its own, so the second round starts with keys that
        // are not locked.
        const qor::Contact contact = NewKeyFileContact(kind == LockKeys ? "anna" : "bert");
        const qor::Dialog dialog = kind == LockKeys ? contact.GetDialogWithPin(kPracticePin)
                                                    : qor::CreateBankingObject().CreateDialog(contact, {});
        EXPECT_EQ(Verdict(dialog.Open(kind, "")), 20);
        EXPECT_EQ(Verdict(dialog.SendPredefined(PredefinedRequest::LockKeys)), 20);
        EXPECT_EQ(OpenWithPin(contact, Normal), 9330);
        // Sending the locked keys again does not bring them back.
        EXPECT_EQ(OpenWithPin(contact, SendUserKeys), 9330);

        const qor::Security medium = contact.OpenSecurity(kPracticePin);
        // GenerateKey does not replace an active key, so the old ones are reset first.
        medium.As<qor::SecurityKeys>().ResetKey(KeyId::UserSignature);
        medium.As<qor::SecurityKeys>().ResetKey(KeyId::UserCiphering);
        GenerateKeys(medium, KeyId::UserSignature, KeyId::UserCiphering);
        EXPECT_EQ(OpenWithPin(contact, SendUserKeys), 20);
        EXPECT_EQ(OpenWithPin(contact, Normal), 20);
    }
}

TEST(KeyBank, KnowsADdvCardFromItsFirstDialogUntilItIsLocked)
{
    const qor::Contact contact = NewCardContact(PracticeCard::Ddv);
    const qor::Dialog dialog = contact.GetDialog();
    // Both dialogs run in one operation and the PIN is entered once, so the second opening has to
    // do without a prompt.
    User user([&] {
        EXPECT_EQ(Verdict(dialog.Open(Normal, "")), 20);
        dialog.Close();
        (void)dialog.Open(LockKeys, "");
        (void)dialog.SendPredefined(PredefinedRequest::LockKeys);
    });
    EnterPin(user);
    user.IsDone();

    EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));
    EXPECT_FALSE(contact.IsSet(prop::kCanChangeKeys));
    EXPECT_EQ(OpenWithPin(contact, Normal), 9330);
}

TEST(KeyBank, SynchronisesBothRdhCards)
{
    // Two user IDs, because the bank refuses other keys for a user whose keys it holds already.
    SynchroniseQuietly(NewCardContact(PracticeCard::RdhWithoutPin, "anna"), kPracticeRdhCardPin);
    SynchroniseQuietly(NewCardContact(PracticeCard::RdhWithTransportPin, "bert"), kPracticeRdhCardPin);
}

} // namespace
