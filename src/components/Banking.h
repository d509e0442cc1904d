#pragma once

#include "components/CardTerminal.h"
#include "components/Contact.h"

namespace qor {

/// The contacts of this computer. An index is negative when there is no such contact.
class Contacts : public Object<IQorContacts> {
public:
    using Object::Object;

    [[nodiscard]] int GetCount() const;
    [[nodiscard]] Customer GetItem(int index) const;
    [[nodiscard]] int IndexOf(int country, std::string_view bankCode, std::string_view userId) const;
    /// The component may ignore case.
    [[nodiscard]] int IndexOfName(std::string_view name) const;
};

class Banking : public Object<IQorBanking> {
public:
    using Object::Object;

    [[nodiscard]] Contacts GetContacts() const;
    [[nodiscard]] Customer CreateContact(int country, std::string_view bankCode,
                                         std::string_view userId) const;
    void RemoveContact(int country, std::string_view bankCode, std::string_view userId) const;
    [[nodiscard]] Segment CreateSegment(std::string_view name, int version) const;
    /// The medium may be empty.
    [[nodiscard]] Dialog CreateDialog(const Customer& customer, const Security& medium) const;
    [[nodiscard]] std::string GetSetting(std::string_view name) const;
    void PutSetting(std::string_view name, std::string_view value) const;
    [[nodiscard]] CardTerminal GetCardTerminal() const;
};

[[nodiscard]] Banking CreateBankingObject(const char* progId = progid::kBanking);

} // namespace qor
