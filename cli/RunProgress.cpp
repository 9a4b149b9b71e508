#include "cli/RunProgress.h"

#include <cmath>
#include <cstdio>

#include "app/Demos.h"
#include "cli/RunOptions.h"

namespace fw::cli {

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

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
        line += Trimmed(*result.figure);
    } else {
        line += result.reason.empty() ? std::string("no result") : result.reason;
    }
    return line + "\n";
}

std::string DurationText(double seconds) {
    const long long s = std::llround(std::max(0.0, seconds));
    auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + two(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + two(s / 60 % 60) + " min";
}

std::string TimeLeftLine(double seconds) { return "  About " + DurationText(seconds) + " left\n"; }

std::string SummaryTable(const std::vector<record::SummaryRow>& rows) {
    constexpr size_t kResolutionWidth = 12;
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
        if (row.stats.n < 2 || row.stats.mean <= 0) continue;
        const double rsd = row.stats.stddev / row.stats.mean * 100.0;
        if (rsd > widest.rsdPercent) widest = {rsd, row.demo + " at " + row.resolution};
    }
    return widest;
}

}  // namespace fw::cli
