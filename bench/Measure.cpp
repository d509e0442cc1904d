/*
 * Takes the readings that the benchmark rests on: elapsed time, a median, two views of this
 * process's memory, and its processor time. The functions share no state, so a caller learns a
 * cost by reading before and after its work and subtracting.
 */
#include "bench/Measure.h"

#include "framework/Win32.h"

#include <algorithm>
#include <cstdio>
#include <vector>

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Time(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return MillisecondsSince(start);
}

double Median(std::vector<double> samples)
{
    // The samples come by value, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the
    // middle index is 2 and the result (2 + 3) / 2 = 2.5.
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

size_t PrivateBytes()
{
    // Counted region by region, so that the figure means the same on every system: committed pages that
    // are neither an image nor a mapped file.
    size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Each step starts where the last region ended, so none is counted twice. VirtualQuery returns
    // 0 past the last user address, which ends the walk.
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
    }
    return total;
}

size_t HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    size_t total = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        // HeapWalk begins at the first block only when the entry is zeroed. The lock keeps other
        // threads from changing the heap during the walk.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                total += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return total;
}

double CpuMilliseconds()
{
    FILETIME created{}, ended{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](const FILETIME& time) {
        return static_cast<double>(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart);
    };
    // A FILETIME counts units of 100 ns: 150,000 of kernel and 50,000 of user time make 20 ms.
    constexpr double kTicksPerMillisecond = 10'000;
    return (ticks(kernel) + ticks(user)) / kTicksPerMillisecond;
}

void Print(const Verdict& verdict)
{
    std::printf("%-5s %-44s %s  (target: %s)\n", verdict.met ? "ok" : "MISS", verdict.what.c_str(),
                verdict.figures.c_str(), verdict.target.c_str());
    std::fflush(stdout);
}
