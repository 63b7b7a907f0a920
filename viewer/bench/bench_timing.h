#pragma once
// Timing for the benchmarks. The machine is shared and noisy: two runs are
// taken in turn, and the medians of each and of their pairwise ratios are
// quoted, so a ratio holds while the machine's speed drifts.

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace quorvel::viewer::bench {

inline double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double MedianSeconds(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(Seconds(run));
    }
    return Median(times);
}

struct PairedTimes {
    double measured = 0;  // median seconds
    double floor = 0;     // median seconds
    double ratio = 0;     // median of measured / floor, pair by pair
};

// prepare, untimed, comes before each run of measured.
inline PairedTimes MedianPair(
    int runs, const std::function<void()>& measured, const std::function<void()>& floor,
    const std::function<void()>& prepare = [] {}) {
    std::vector<double> a, b, ratios;
    for (int i = 0; i < runs; ++i) {
        prepare();
        a.push_back(Seconds(measured));
        b.push_back(Seconds(floor));
        ratios.push_back(a.back() / b.back());
    }
    return {Median(a), Median(b), Median(ratios)};
}

// Runs measure at 10,000, 100,000 and 1,000,000 objects (fewer runs for the
// larger sizes) and gives its ratio at 100,000, the size of the targets.
inline double RatioAtEveryScale(const std::function<double(int objects, int runs)>& measure) {
    double ratioAt100k = 0;
    for (const auto& [objects, runs] : {std::pair{10000, 9}, {100000, 7}, {1000000, 3}}) {
        const double ratio = measure(objects, runs);
        if (objects == 100000) {
            ratioAt100k = ratio;
        }
    }
    return ratioAt100k;
}

}  // namespace quorvel::viewer::bench
