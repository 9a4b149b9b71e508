/*
 * Boils a run record down to statistics rows, one for each pairing of resolution and demo that has
 * a result. Summarize walks the record once to collect the distinct resolutions and demos, then
 * again for each pairing to gather its frame rates in run order. Those values go through StatsOf
 * for the mean and its interval, through Outliers for the runs that stand apart, and through
 * FallingDrift for a decline.
 */
#include "record/Summary.h"

#include <algorithm>
#include <cmath>

#include "record/ExactMean.h"
#include "record/Fps.h"
#include "record/Outliers.h"

namespace fw::record {

Stats StatsOf(const std::vector<double>& values) {
    Stats s;
    s.n = values.size();
    if (s.n == 0) return s;
    s.min = *std::min_element(values.begin(), values.end());
    s.max = *std::max_element(values.begin(), values.end());
    const MeanAndSpread m = ExactMeanAndSpread(values);
    s.mean = m.mean;
    s.stddev = m.stddev;
    // AsEstimate reads n, mean and stddev, so all three are set by now. For 60 and 62 the mean is
    // 61, its variance 2 / 2 = 1 and t with 1 degree of freedom 12.706, giving 48.29 to 73.71; a
    // single value leaves both bounds empty.
    if (const std::optional<double> half = HalfInterval(s.AsEstimate())) {
        s.ciLow = s.mean - *half;
        s.ciHigh = s.mean + *half;
    }
    return s;
}

double RsdPercent(const Stats& s) { return s.n > 1 && s.mean > 0 ? s.stddev / s.mean * 100.0 : 0.0; }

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
            // A resolution is told apart by its text alone; width and height come from the first
            // pass that carries it and serve the sort below.
            if (std::none_of(resolutions.begin(), resolutions.end(),
                             [&](const Resolution& r) { return r.text == pass.resolution; })) {
                resolutions.push_back({pass.resolution, pass.width, pass.height});
            }
            for (const Result& result : pass.results) {
                if (std::find(demos.begin(), demos.end(), result.demo) == demos.end()) demos.push_back(result.demo);
            }
        }
    }
    std::stable_sort(resolutions.begin(), resolutions.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });

    std::vector<SummaryRow> rows;
    for (const Resolution& resolution : resolutions) {
        for (const std::string& demo : demos) {
            bool held = false;
            bool capped = false;
            std::vector<double> values;
            // Runs parallel to `values`, because a result without fps leaves a gap: with fps in
            // runs 1 and 3 only, values[1] belongs to run 3.
            std::vector<size_t> runOfValue;  // from 1
            std::vector<double> lows;
            for (size_t r = 0; r < record.runs.size(); ++r) {
                for (const PassRecord& pass : record.runs[r].passes) {
                    if (pass.resolution != resolution.text) continue;
                    for (const Result& result : pass.results) {
                        if (result.demo != demo) continue;
                        held = true;
                        capped = capped || ScoreIsCapped(result.fps, result.score);
                        if (result.fps) {
                            values.push_back(*result.fps);
                            runOfValue.push_back(r + 1);
                        }
                        if (result.minFps) lows.push_back(*result.minFps);
                    }
                }
            }
            // A pairing whose results all lack fps still gets its row, with n = 0; one without any
            // result gets none.
            if (!held) continue;
            SummaryRow row;
            row.resolution = resolution.text;
            row.width = resolution.width;
            row.height = resolution.height;
            row.demo = demo;
            row.stats = StatsOf(values);
            row.lows = StatsOf(lows);
            row.scoreCapped = capped;
            const std::vector<size_t> far = Outliers(values);
            if (!far.empty()) {
                std::vector<double> rest;
                for (size_t i = 0; i < values.size(); ++i) {
                    if (std::find(far.begin(), far.end(), i) == far.end()) rest.push_back(values[i]);
                }
                // Outliers gives positions in `values`, which are turned into run numbers here.
                for (size_t i : far) row.outlierRuns.push_back(runOfValue[i]);
                row.meanWithoutOutliers = ExactMeanAndSpread(rest).mean;
            }
            row.drift = FallingDrift(values);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace fw::record
