// What every measurement of the benchmark needs: a clock, a median and the process's own resources.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

[[nodiscard]] double MillisecondsSince(Clock::time_point start);

/// How long `work` takes, in milliseconds.
[[nodiscard]] double Time(const std::function<void()>& work);

/// Of an odd or even number of samples; 0 for none.
[[nodiscard]] double Median(std::vector<double> samples);

/// The committed memory that belongs to this process alone, heap and stacks included.
[[nodiscard]] size_t PrivateBytes();

/// What the process's heaps hand out at present, without the room they keep in reserve.
[[nodiscard]] size_t HeapBytesInUse();

/// Kernel and user time of this process, all threads together.
[[nodiscard]] double CpuMilliseconds();

/// One line of the summary: a figure, what it should be, and whether it is.
struct Verdict {
    std::string what;
    std::string figures;
    std::string target;
    bool met;
};

void Print(const Verdict& verdict);
