/*
 * Lines up the records' summaries by resolution and demo, so that cell i of a row belongs to
 * record i, and measures each cell against cell 0. CompareFigures first lays out the grid with
 * empty cells, then sorts the resolutions, and after that fills the cells and tests the changes
 * through DifferenceOf. OverallFigures takes one finished resolution and reduces each record to a
 * geometric mean with a confidence interval, working on logarithms throughout.
 */
#include "compare/CompareFigures.h"

#include <algorithm>
#include <cmath>

namespace fw::compare {

std::vector<ResolutionFigures> CompareFigures(const std::vector<LoadedRecord>& records) {
    std::vector<std::vector<record::SummaryRow>> summaries;
    for (const LoadedRecord& r : records) summaries.push_back(record::Summarize(r.record));

    std::vector<ResolutionFigures> figures;
    for (const auto& summary : summaries) {
        for (const record::SummaryRow& row : summary) {
            auto at = std::find_if(figures.begin(), figures.end(),
                                   [&](const ResolutionFigures& f) { return f.resolution == row.resolution; });
            if (at == figures.end()) {
                figures.push_back({row.resolution, row.width, row.height, {}});
                // push_back may have moved the elements, so the iterator from before it is no
                // longer valid.
                at = figures.end() - 1;
            }
            if (std::none_of(at->rows.begin(), at->rows.end(), [&](const DemoRow& d) { return d.demo == row.demo; })) {
                at->rows.push_back({row.demo, std::vector<Cell>(records.size())});
            }
        }
    }
    // By number, as text would put 1024 before 800. Stable, so entries of equal size stay in order
    // of appearance.
    std::stable_sort(figures.begin(), figures.end(), [](const ResolutionFigures& a, const ResolutionFigures& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });

    for (ResolutionFigures& f : figures) {
        for (DemoRow& d : f.rows) {
            for (size_t i = 0; i < summaries.size(); ++i) {
                for (record::SummaryRow& row : summaries[i]) {
                    if (row.resolution == f.resolution && row.demo == d.demo) {
                        d.cells[i].stats = row.stats;
                        // Each row has one cell: moved, not copied, as a page of 100 records has 5000.
                        d.cells[i].row = std::move(row);
                        // A moved-from string has an unspecified value; cleared, it cannot match a
                        // later resolution or demo by what was left in it.
                        row.resolution.clear();
                        row.demo.clear();
                    }
                }
            }
            const record::Stats& base = d.cells[0].stats;
            for (size_t i = 1; i < d.cells.size(); ++i) {
                const record::Stats& s = d.cells[i].stats;
                // A base mean of 0 would divide by zero, so no change is given then. From 50 to 60
                // fps is +20 %.
                if (base.n > 0 && base.mean > 0 && s.n > 0) {
                    d.cells[i].changePercent = (s.mean - base.mean) / base.mean * 100.0;
                    d.cells[i].difference = DifferenceOf(base.AsEstimate(), s.AsEstimate());
                }
            }
        }
    }
    return figures;
}

Difference DifferenceOf(const record::Estimate& a, const record::Estimate& b) {
    const std::optional<bool> differs = record::WelchDiffers(a, b);
    if (!differs) return Difference::kSpreadUnknown;
    return *differs ? Difference::kReal : Difference::kWithinNoise;
}

Overall OverallFigures(const ResolutionFigures& figures, size_t records) {
    Overall overall;
    overall.means.resize(records);
    overall.logs.resize(records);
    overall.ciLow.resize(records);
    overall.ciHigh.resize(records);
    std::vector<bool> present(records, false);
    for (const DemoRow& row : figures.rows) {
        for (size_t i = 0; i < records && i < row.cells.size(); ++i) {
            present[i] = present[i] || row.cells[i].stats.n > 0;
        }
    }
    std::vector<const DemoRow*> common;
    for (const DemoRow& row : figures.rows) {
        bool everyone = true;
        for (size_t i = 0; i < records; ++i) {
            // A record without any result here is skipped; one with some results must have this
            // demo too, or the demo is dropped.
            if (present[i] && (i >= row.cells.size() || row.cells[i].stats.n == 0)) everyone = false;
        }
        if (everyone) {
            common.push_back(&row);
            overall.demos.push_back(row.demo);
        }
    }
    if (common.empty()) return overall;
    for (size_t i = 0; i < records; ++i) {
        if (!present[i]) continue;
        // Through logarithms, so that 10 demos of a few hundred fps cannot overflow; a 0 gives 0.
        double logs = 0;
        bool zero = false;
        for (const DemoRow* row : common) {
            const double mean = row->cells[i].stats.mean;
            if (mean <= 0) zero = true;
            else logs += std::log(mean);
        }
        // Means of 40 and 90 over two demos give exp((ln 40 + ln 90) / 2) = 60.
        overall.means[i] = zero ? 0.0 : std::exp(logs / static_cast<double>(common.size()));
        if (zero) continue;
        // The log of a mean varies as its relative variance; the demos' are independent.
        const double k = static_cast<double>(common.size());
        double variance = 0;
        double fourth = 0;
        bool spread = true;
        for (const DemoRow* row : common) {
            const record::Stats& s = row->cells[i].stats;
            if (s.n < 2) spread = false;
            // The k * k comes from dividing the sum of logs by k. With 4 runs, mean 50, stddev 2
            // and 2 demos: 4 / 4 / 2500 / 4 = 0.0001.
            const double v = s.n > 1 ? s.stddev * s.stddev / static_cast<double>(s.n) / (s.mean * s.mean) / (k * k) : 0;
            variance += v;
            if (s.n > 1) fourth += v * v / static_cast<double>(s.n - 1);
        }
        // Two demos like the one above give 0.0002 squared over 2 x 0.0001 squared / 3, so 6
        // degrees of freedom. Runs without any scatter make fourth 0; the huge df then stands for
        // a spread known exactly.
        const double df = !spread ? 0.0 : fourth > 0 ? variance * variance / fourth : 1e9;
        overall.logs[i] = record::Estimate{logs / k, variance, df};
        // The half width is added on the log scale, so after exp the interval is not symmetric
        // about the mean.
        if (const std::optional<double> half = record::HalfInterval(*overall.logs[i])) {
            overall.ciLow[i] = std::exp(logs / k - *half);
            overall.ciHigh[i] = std::exp(logs / k + *half);
        }
    }
    return overall;
}

}  // namespace fw::compare
