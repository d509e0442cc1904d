#include "companions/dialog/Sepa.h"

#include "companions/dialog/BankDialog.h"
#include "companions/segments/Fields.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"
#include "framework/Text.h"

namespace practice {

namespace {

/// Empty when the bank has not listed the account.
std::string IbanOf(const Segment& hiupd, const Segment& hispa)
{
    for (size_t account = 1; account < hispa.Elements().size(); ++account) {
        const std::string group = Format("Kontoverbindung%zu", account);
        if (GetField(hispa, group, "Kontonummer1") == GetField(hiupd, "Kontoverbindung1", "Kontonummer1"))
            return GetField(hispa, group, "IBAN1");
    }
    return {};
}

} // namespace

void RefreshSepaAccounts(const CustomerAccess& customer, IQorDialog* dialog)
{
    const Answer answer = RunJobIn(dialog, Segment("HKSPA", 1));
    if (answer.IsRefusal())
        throw Error("Die SEPA-Kontoinformationen wurden nicht übermittelt. " + answer.messages.front().text);

    const DataLock lock;
    Segments upd = ParseSegments(customer.Get(prop::kUPD));
    for (Segment& segment : upd) {
        if (segment.Name() == "HIUPD")
            PutField(segment, "IBAN1", 1, IbanOf(segment, answer.results.at(0)));
    }
    customer.Put(prop::kUPD, FormatSegments(upd));
}

} // namespace practice
