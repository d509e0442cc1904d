#pragma once

#include "components/Object.h"
#include "components/api/BankingInterfaces.h"
#include "framework/Variant.h"

namespace qor {

class Segment : public Object<IQorSegment> {
public:
    using Object::Object;

    void LoadFromFile(std::string_view path) const;
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] int GetVersion() const;

    /// The element and the component are each a name or a number.
    [[nodiscard]] Variant GetField(const Variant& element, const Variant& component) const;
    void PutField(const Variant& element, const Variant& component, const Variant& value) const;
};

class Segments : public Object<IQorSegments> {
public:
    using Object::Object;

    static constexpr int kAnyVersion = 0;
    static constexpr int kHighestVersion = 999;

    void LoadFromFile(std::string_view path) const;
    [[nodiscard]] int GetCount() const;
    [[nodiscard]] Segment GetItem(int index) const;
    void Remove(int index) const;
    /// The index, or a negative number.
    [[nodiscard]] int Find(std::string_view name, int version) const;
};

/// User parameter data: the accounts.
class Upd : public Object<IQorUpd> {
public:
    using Object::Object;

    [[nodiscard]] std::string GetUserID() const;
    [[nodiscard]] Segments GetAccounts() const;
    [[nodiscard]] Segment GetHiupa() const;
    void SetHiupa(const Segment& hiupa) const;
    void AddAccount(const Segment& hiupd) const;
    void Store() const;
    void Reset() const;
};

/// Bank parameter data: what the bank offers.
class Bpd : public Object<IQorBpd> {
public:
    using Object::Object;

    [[nodiscard]] Segments GetSegments() const;
    void Reset() const;
};

class SegmentDescription : public Object<IQorSegmentDescription> {
public:
    using Object::Object;

    [[nodiscard]] std::string GetText() const;
};

class Syntax : public Object<IQorSyntax> {
public:
    using Object::Object;

    [[nodiscard]] SegmentDescription GetDescription(std::string_view name, int version) const;
};

} // namespace qor
