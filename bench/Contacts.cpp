#include "bench/Contacts.h"

#include "components/Contact.h"
#include "framework/Text.h"
#include "tests/harness/Practice.h"

void AddContacts(int count)
{
    // Both primes, so that the user ids are a shuffle of the numbers below the second.
    constexpr int kStride = 7919;
    constexpr int kIds = 99991;
    for (int number = 0; number < count; ++number) {
        const std::string& bank = number % 2 ? kClassicBank : kTwoStepBank;
        const qor::Contact contact = NewPinTanContact(bank, Format("nutzer%05d", number * kStride % kIds));
        contact.PutProperty(prop::kContact, Format("Kontakt %05d", number));
        contact.PutProperty(prop::kNeedSynchronisation, "0");
    }
}
