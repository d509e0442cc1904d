#include "companions/banks/TanLists.h"

#include "companions/segments/Fields.h"
#include "framework/Text.h"
#include "framework/Win32.h"

namespace practice {

namespace {

constexpr std::string_view kTanLists = "TanLists";

constexpr const char* kState = "Zustandskennzeichen1";
constexpr const char* kNumber = "TANListennummer1";

constexpr const char* kActive = "A";
constexpr const char* kBlocked = "S";
constexpr const char* kPrevious = "V";
constexpr const char* kWaiting = "N";

struct Timestamp {
    std::string date;
    std::string time;
};

Timestamp Now()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {Format("%04d%02d%02d", now.wYear, now.wMonth, now.wDay),
            Format("%02d%02d%02d", now.wHour, now.wMinute, now.wSecond)};
}

} // namespace

TanLists::TanLists(const Record& user) : lists_(ParseSegments(user.Get(kTanLists)))
{
    if (lists_.empty())
        (void)Activate(Issue());
}

void TanLists::SaveTo(Record& user) const
{
    user.Put(kTanLists, FormatSegments(lists_));
}

std::string TanLists::Issue()
{
    Segment& list = lists_.emplace_back("HITAZ", 1);
    std::string number = std::to_string(lists_.size());
    PutField(list, kState, 1, kWaiting);
    PutField(list, kNumber, 1, number);
    PutField(list, "Erstellungsdatum1", 1, Now().date);
    return number;
}

bool TanLists::Activate(const std::string& number)
{
    Segment* list = Find(kNumber, number);
    if (!list || GetField(*list, kState) != kWaiting)
        return false;
    if (Segment* active = Find(kState, kActive))
        PutField(*active, kState, 1, kPrevious);
    PutField(*list, kState, 1, kActive);
    return true;
}

bool TanLists::Block(const std::string& number)
{
    Segment* list = number.empty() ? Find(kState, kActive) : Find(kNumber, number);
    if (!list || GetField(*list, kState) == kBlocked || GetField(*list, kState) == kPrevious)
        return false;
    PutField(*list, kState, 1, kBlocked);
    return true;
}

void TanLists::NoteUse(TanUse use)
{
    Segment* active = Find(kState, kActive);
    Segment& list = active ? *active : lists_.back();
    std::string entry;
    int count = 0;
    do
        entry = Format("TANInformation%d", ++count);
    while (!GetField(list, entry, "Verbrauchskennzeichen1").empty());

    const Timestamp now = Now();
    PutField(list, entry, "Verbrauchskennzeichen1", std::to_string(static_cast<int>(use)));
    // The bank keeps nothing but a hash of the TAN itself.
    PutField(list, entry, "TAN1", "******");
    PutField(list, entry, "Verbrauchsdatum1", now.date);
    PutField(list, entry, "Verbrauchsuhrzeit1", now.time);
}

Segments TanLists::Report(const std::string& name) const
{
    Segments report = lists_;
    for (Segment& list : report)
        list.Put(1, 1, name);
    return report;
}

Segment* TanLists::Find(const char* field, const std::string& value)
{
    for (Segment& list : lists_) {
        if (GetField(list, field) == value)
            return &list;
    }
    return nullptr;
}

} // namespace practice
