/*
 * Groups the frame rates of a record by resolution and demo and works out the statistics of each
 * group. Summarize first collects the distinct resolutions and demos, then goes through all runs
 * again for each pair and hands the values found to StatsOf.
 */
#include "record/Summary.h"

#include <algorithm>
#include <cmath>

namespace fw::record {

Stats StatsOf(const std::vector<double>& values) {
    Stats s;
    s.n = values.size();
    // Leaves all figures at 0 and keeps front() below from being called on an empty list.
    if (s.n == 0) return s;
    double sum = 0;
    s.min = s.max = values.front();
    for (double v : values) {
        sum += v;
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
    }
    s.mean = sum / static_cast<double>(s.n);
    if (s.n > 1) {
        // Two passes: the squares of the deviations, not of the values, keep the digits.
        double squares = 0;
        for (double v : values) squares += (v - s.mean) * (v - s.mean);
        // For 60, 62 and 64 the mean is 62, the squares add up to 8, and the result is sqrt(8 / 2)
        // = 2.
        s.stddev = std::sqrt(squares / static_cast<double>(s.n - 1));
    }
    return s;
}

std::vector<SummaryRow> Summarize(const RunRecord& record) {
    struct Resolution {
        std::string text;
        int width;
        int height;
    };
    std::vector<Resolution> resolutions;
    std::vector<std::string> demos;
    for (const Run& run : record.runs) {
        for (const PassRecord& pass : run.passes) {
            // Resolutions are told apart by their text alone; width and height come from the first
            // pass that has it.
            if (std::none_of(resolutions.begin(), resolutions.end(),
                             [&](const Resolution& r) { return r.text == pass.resolution; })) {
                resolutions.push_back({pass.resolution, pass.width, pass.height});
            }
            for (const Result& result : pass.results) {
                if (std::find(demos.begin(), demos.end(), result.demo) == demos.end()) demos.push_back(result.demo);
            }
        }
    }
    // Stable, so different texts of the same size stay in the order they first appeared.
    std::stable_sort(resolutions.begin(), resolutions.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });

    std::vector<SummaryRow> rows;
    for (const Resolution& resolution : resolutions) {
        for (const std::string& demo : demos) {
            // Tells a demo that ran here without a figure (a row with n = 0) from one that no pass
            // at this resolution holds (no row).
            bool held = false;
            std::vector<double> values;
            for (const Run& run : record.runs) {
                for (const PassRecord& pass : run.passes) {
                    if (pass.resolution != resolution.text) continue;
                    for (const Result& result : pass.results) {
                        if (result.demo != demo) continue;
                        held = true;
                        if (result.fps) values.push_back(*result.fps);
                    }
                }
            }
            if (held) rows.push_back({resolution.text, resolution.width, resolution.height, demo, StatsOf(values)});
        }
    }
    return rows;
}

}  // namespace fw::record
