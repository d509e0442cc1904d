#include "contactsheet/TanProcedures.h"

#include "components/api/Keys.h"
#include "framework/Resources.h"
#include "framework/Text.h"
#include "res/ids/Strings.h"

#include <algorithm>
#include <optional>

namespace {

// HITANS describes the bank's procedures in one data element, with components numbered from 1.
constexpr int kProceduresElement = 5;
constexpr int kMaxProcedures = 98;

/// Empty when the bank has no two-step procedures.
qor::Segment FindHitans(const qor::Bpd& bpd)
{
    const qor::Segments segments = bpd.GetSegments();
    const int index = segments.Find("HITANS", qor::Segments::kHighestVersion);
    return index < 0 ? qor::Segment() : segments.GetItem(index);
}

/// Nothing when the segment is missing, cannot be read or does not know the code. The list of the bank's
/// procedures ends at the first number without one.
std::optional<std::string> BanksNameOf(std::string_view code, const qor::Segment& hitans)
{
    std::optional<std::string> name;
    IgnoreComErrors([&] {
        for (int number = 1; number <= kMaxProcedures; ++number) {
            const Variant listed =
                hitans.GetField(kProceduresElement, Format("Sicherheitsfunktion%d", number));
            if (listed.IsEmpty())
                return;
            if (listed.ToText() == code) {
                // A name that cannot be read is an empty one: the code is the bank's all the same.
                name.emplace();
                *name = hitans.GetField(kProceduresElement, Format("TANVerfahrenName%d", number)).ToText();
                return;
            }
        }
    });
    return name;
}

TanProcedure Describe(std::string_view code, const qor::Segment& hitans)
{
    if (code == kClassicTanProcedure)
        return {.code = std::string(code), .name = LoadText(IDS_CLASSIC_TAN_PROCEDURE)};
    const std::optional<std::string> name = hitans ? BanksNameOf(code, hitans) : std::nullopt;
    return {.code = std::string(code), .name = name.value_or("Unbekanntes Verfahren: " + std::string(code))};
}

} // namespace

std::vector<TanProcedure> ListTanProcedures(std::string_view codes, const qor::Bpd& bpd)
{
    const qor::Segment hitans = FindHitans(bpd);

    std::vector<TanProcedure> procedures;
    while (!codes.empty())
        procedures.push_back(Describe(TakeField(codes, ','), hitans));
    if (std::none_of(procedures.begin(), procedures.end(),
                     [](const TanProcedure& procedure) { return procedure.code == kClassicTanProcedure; }))
        procedures.push_back(Describe(kClassicTanProcedure, hitans));
    return procedures;
}
