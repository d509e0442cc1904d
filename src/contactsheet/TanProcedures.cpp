#include "contactsheet/TanProcedures.h"

#include "components/api/Keys.h"
#include "framework/Resources.h"
#include "framework/Text.h"
#include "res/ids/Strings.h"

#include <algorithm>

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

/// Empty when the segment is missing, cannot be read or does not know the code.
std::string BanksNameOf(std::string_view code, const qor::Segment& hitans)
{
    std::string name;
    IgnoreComErrors([&] {
        for (int number = 1; number <= kMaxProcedures; ++number) {
            const Variant listed =
                hitans.GetField(kProceduresElement, Format("Sicherheitsfunktion%d", number));
            if (listed.IsEmpty())
                return;
            if (listed.ToText() == code) {
                name = hitans.GetField(kProceduresElement, Format("TANVerfahrenName%d", number)).ToText();
                return;
            }
        }
    });
    return name;
}

TanProcedure Describe(std::string_view code, const qor::Segment& hitans)
{
    TanProcedure procedure{.code = std::string(code)};
    procedure.name =
        code == kClassicTanProcedure ? LoadText(IDS_CLASSIC_TAN_PROCEDURE) : BanksNameOf(code, hitans);
    if (procedure.name.empty())
        procedure.name = "Unbekanntes Verfahren: " + procedure.code;
    return procedure;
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
