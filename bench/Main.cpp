// The applet's speed and thrift, each set against what it should be. scripts/bench builds this and runs
// it on a display and in a Wine prefix of its own; it is no test, and nothing fails when a figure is
// missed.
#include "bench/ContactList.h"
#include "bench/Contacts.h"
#include "bench/Measure.h"
#include "bench/OnlineIdle.h"
#include "bench/Openings.h"
#include "bench/Startup.h"
#include "framework/Files.h"
#include "framework/Resources.h"
#include "framework/Text.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"

#include <comdef.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

/// Wine's own "Software" applet, to which the times of the start are held.
constexpr const char* kReferenceApplet = "appwiz.cpl";
constexpr int kStartupRuns = 9;
constexpr int kListRuns = 9;
constexpr int kOpenings = 200;
constexpr double kIdleSeconds = 5;
/// What a heap's own bookkeeping may vary by: less than 5 bytes for each opening.
constexpr double kHeapAllowanceKiB = 1;
/// A heap grows by regions of 64 KiB, so the same content may take one or two more.
constexpr double kRegionAllowanceKiB = 128;

/// The applet and Wine's own "Software" applet, in turns, so that whatever else the machine does
/// weighs on both alike.
void CompareStartup()
{
    // The prefix is the benchmark's own: its contacts are made for it.
    std::error_code ignored;
    std::filesystem::remove_all(ToWide(ExpandVariables(R"(%APPDATA%\Tallisvane\TVQOR\Contacts)")), ignored);
    AddContacts(10);

    const char* applets[] = {"TVQORCPL.CPL", kReferenceApplet};
    std::vector<double> times[2];
    for (const char* applet : applets)
        (void)TimeToFirstWindow(applet);
    for (int run = 0; run < kStartupRuns; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const int side = (run + turn) % 2;
            times[side].push_back(TimeToFirstWindow(applets[side]));
        }
    }
    const double own = Median(times[0]);
    const double reference = Median(times[1]);
    Print({"first window, 10 contacts, vs appwiz.cpl",
           // Three places, so that a ratio a hair above 1 does not read as 1.00 beside its MISS.
           Format("%.1f ms vs %.1f ms, %.3f times", own, reference, own / reference), "at most 1.0 times",
           own <= reference});
}

double MedianReferenceOpening()
{
    (void)TimeToFirstWindow(kReferenceApplet);
    std::vector<double> times;
    times.reserve(kStartupRuns);
    for (int run = 0; run < kStartupRuns; ++run)
        times.push_back(TimeToFirstWindow(kReferenceApplet));
    return Median(times);
}

void CompareListSizes()
{
    const ListTimes small = TimeContactList(100, kListRuns);
    const ListTimes large = TimeContactList(1000, kListRuns);
    const double reference = MedianReferenceOpening();
    Print({"filling 1,000 contacts vs appwiz.cpl",
           Format("%.1f ms vs %.0f ms, %.1f openings", large.fill, reference, large.fill / reference),
           "at most 5 openings", large.fill <= 5 * reference});
    Print({"filling the list, 1,000 vs 100 contacts",
           Format("%.1f ms vs %.1f ms, %.1f times", large.fill, small.fill, large.fill / small.fill),
           "at most 12 times", large.fill <= 12 * small.fill});
    Print({"sorting vs filling, 1,000 contacts",
           Format("%.1f ms vs %.1f ms (100: %.1f ms vs %.1f ms)", large.sort, large.fill, small.sort,
                  small.fill),
           "no longer", large.sort <= large.fill && small.sort <= small.fill});
}

void MeasureIdleOnlineWindow()
{
    const double load = OnlineWindowIdleLoad(kIdleSeconds);
    Print({"online window waiting for \"Schließen\"", Format("%.2f %% of a core", load), "under 1 %",
           load < 1});
}

double KiB(size_t bytes)
{
    return static_cast<double>(bytes) / 1024;
}

/// Wine's property sheets keep a little of every page they have shown, so the applet is held to what
/// Wine's own sheets leave behind over the same pages.
void RepeatOpenings()
{
    const Openings seen = OpenAndCancel(kOpenings);
    const auto grown = [](const Growth& growth, size_t Footprint::*part) {
        return KiB(growth.after.*part) - KiB(growth.before.*part);
    };
    const double privateGrowth = grown(seen.applet, &Footprint::privateBytes);
    const double heapGrowth = grown(seen.applet, &Footprint::heapBytes);
    const double platformHeapGrowth = grown(seen.platform, &Footprint::heapBytes);
    const double platformPrivateGrowth = grown(seen.platform, &Footprint::privateBytes);
    Print({"private memory over 200 openings",
           Format("%.0f to %.0f KiB, %+.0f KiB (Wine's own sheets: %+.0f KiB)",
                  KiB(seen.applet.before.privateBytes), KiB(seen.applet.after.privateBytes), privateGrowth,
                  platformPrivateGrowth),
           "flat", privateGrowth <= platformPrivateGrowth + kRegionAllowanceKiB});
    Print({"of which the heaps hand out",
           Format("%+.1f KiB (Wine's own sheets: %+.1f KiB)", heapGrowth, platformHeapGrowth),
           Format("no more than Wine's own, %+.0f KiB", kHeapAllowanceKiB),
           heapGrowth <= platformHeapGrowth + kHeapAllowanceKiB});
    Print({"component objects over 200 openings",
           Format("%ld before, %ld after", seen.applet.before.componentObjects,
                  seen.applet.after.componentObjects),
           "flat", seen.applet.before.componentObjects == seen.applet.after.componentObjects});
}

/// Each part of the benchmark by the name that picks it on the command line.
const std::pair<const char*, void (*)()> kParts[] = {
    {"startup", CompareStartup},
    {"list", CompareListSizes},
    {"idle", MeasureIdleOnlineWindow},
    {"openings", RepeatOpenings},
};

} // namespace

/// With no arguments, every part; otherwise the parts named.
int main(int argc, char** argv)
{
    InitCommonControls();
    if (FAILED(OleInitialize(nullptr)))
        return 2;
    CWinApp application;
    application.SetAppName(LoadText(IDS_ADMIN_CAPTION));

    try {
        const std::vector<std::string_view> chosen(argv + 1, argv + argc);
        for (const auto& [name, run] : kParts) {
            if (chosen.empty() || std::ranges::find(chosen, name) != chosen.end())
                run();
        }
    } catch (const _com_error& error) {
        std::printf("A component has failed: %08lX\n", static_cast<unsigned long>(error.Error()));
        return 1;
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    OleUninitialize();
    return 0;
}
