/*
 * Builds the text a benchmark series shows on the console, and finds which demo varies most
 * between runs. The line functions return finished strings and print nothing, so the caller
 * decides where they go. SummaryTable and WidestSpread both read summary rows, one for display and
 * one to judge how steady the figures are.
 */
#include "cli/RunProgress.h"

#include <cmath>

#include "cli/RunOptions.h"
#include "game/Demos.h"
#include "text/Text.h"

namespace fw::cli {

namespace {

using text::Fixed;

std::string PaddedTo(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::string RunLine(int run, int planned) {
    return "Run " + std::to_string(run) + " of " + std::to_string(planned) + "\n";
}

std::string ExtraRunLine(int run, int maxRuns, const std::string& widest, double rsdPercent, double maxRsd) {
    return "Run " + std::to_string(run) + " (of at most " + std::to_string(maxRuns) + "): the spread of " + widest +
           " is " + Fixed(rsdPercent, 1) + " %, above " + Fixed(maxRsd, 1) + " %\n";
}

std::string PassLine(std::size_t resolution) { return "  " + ResolutionOptionName(resolution) + " pass\n"; }

std::string ResultLine(const record::DemoResult& result) {
    std::string line = std::string("    ") + kDemos[result.demo].caption + ": ";
    if (result.figure) {
        line += std::string(text::Trim(*result.figure));
    } else {
        line += result.reason.empty() ? std::string("no result") : result.reason;
    }
    return line + "\n";
}

std::string DurationText(double seconds) {
    // Rounding comes before the unit is chosen, so 59.6 gives 1 min 00 s and not 60 s. Negative
    // input counts as 0. From an hour on the seconds are dropped: 3725 gives 1 h 02 min.
    const long long s = std::llround(std::max(0.0, seconds));
    auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + two(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + two(s / 60 % 60) + " min";
}

std::string TimeLeftLine(double seconds) { return "  About " + DurationText(seconds) + " left\n"; }

std::string SummaryTable(const std::vector<record::SummaryRow>& rows) {
    constexpr size_t kResolutionWidth = 12;
    // Starts at the length of the heading Demo, so the column fits its title even without rows.
    size_t demoWidth = 4;
    for (const auto& row : rows) demoWidth = std::max(demoWidth, row.demo.size());
    demoWidth += 2;
    std::string table = PaddedTo("Resolution", kResolutionWidth) + PaddedTo("Demo", demoWidth) +
                        "Mean fps +/- standard deviation (runs)\n";
    for (const auto& row : rows) {
        std::string figures = "no figure";
        if (row.stats.n > 0) {
            figures = Fixed(row.stats.mean, 2) + " +/- " + Fixed(row.stats.stddev, 2) + " (" +
                      std::to_string(row.stats.n) + ")";
        }
        table += PaddedTo(row.resolution, kResolutionWidth) + PaddedTo(row.demo, demoWidth) + figures + "\n";
    }
    return table;
}

Spread WidestSpread(const std::vector<record::SummaryRow>& rows) {
    Spread widest;
    for (const auto& row : rows) {
        // A spread needs two runs, and a mean of 0 cannot be divided by. A deviation of 3 around a
        // mean of 60 gives 5 %.
        if (row.stats.n < 2 || row.stats.mean <= 0) continue;
        const double rsd = row.stats.stddev / row.stats.mean * 100.0;
        // Equal spreads keep the earlier row.
        if (rsd > widest.rsdPercent) widest = {rsd, row.demo + " at " + row.resolution};
    }
    return widest;
}

}  // namespace fw::cli
