#pragma once

#include <array>
#include <cstdint>
#include <string>

// How long frames took, in a histogram of tenths of a millisecond (the last bin holds all longer
// ones), so that a window left open for days holds no more of it: the median, the 99th
// percentile, the longest and the count over 33 and 50 ms, in one line for the log.
class FrameTimes {
public:
    void Add(double milliseconds);
    std::int64_t count() const { return count_; }
    // The value below which `share` (0 to 1) of the frames lie, to a tenth of a millisecond.
    double Percentile(double share) const;
    double longest() const { return longest_; }
    // "N frames, median M ms, p99 P ms, max X ms, K over 33 ms, L over 50 ms".
    std::string Summary() const;

private:
    static constexpr int kBins = 2000;

    std::array<std::int64_t, kBins> bins_{};
    std::int64_t count_ = 0;
    std::int64_t over33_ = 0;
    std::int64_t over50_ = 0;
    double longest_ = 0.0;
};
