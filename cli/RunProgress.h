// What the "run" verb prints as it goes, one line per event, and the table at its end. Texts are
// 8-bit in the ANSI code page, as the console output takes them; each line ends in "\n".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Progress.h"
#include "record/Benchmark.h"
#include "record/Summary.h"

namespace fw::cli {

// "Run 2 of 3"; a run added because the spread was too wide says so and names the widest.
std::string RunLine(int run, int planned);
std::string ExtraRunLine(int run, int maxRuns, const std::string& widest, double rsdPercent, double maxRsd);
// "  1024x768 pass"
std::string PassLine(std::size_t resolution);
// "    Botmatch - Rankin: 45.68 (lowest 12.35, highest 98.77), score 44.10": the game's average,
// lowest and highest frame rate and its score, where it logged them, to two decimals; the figure
// line as logged when it holds no frame rate; or why it has no figure.
std::string ResultLine(const record::DemoResult& result);
inline constexpr const char* kCappedWords = "capped by the game";
// "  About 2 min 05 s left"
std::string TimeLeftLine(double seconds);
// The console's status line: "Run 1 of 3, pass 2 of 3 (1024x768), demo 4 of 10, about 6 min left"
// (without "Run" for a single run).
std::string RunStatusText(int run, int runs, const BenchmarkProgress& progress, double secondsLeft);
std::string DurationText(double seconds);

// Resolution x demo: mean fps +/- standard deviation (n runs, 95 % CI low to high), and the mean
// of the game's lowest frame rates where it gave them, with a heading line; figures to two
// decimals; a mean of one run says its spread is unknown, demos without a figure in any run say
// so. Plain ASCII: a console's code page and a redirected file's differ.
std::string SummaryTable(const std::vector<record::SummaryRow>& rows);
std::string AverageText(const record::Stats& stats);  // "61.50 +/- 0.41 (3 runs, 95 % CI 60.48 to 62.52)"
inline constexpr const char* kOneRunWords = "one run: spread unknown";

// A line for each demo that falls run after run, has outliers or a capped score; empty for none.
std::string SummaryNotes(const std::vector<record::SummaryRow>& rows);

// The widest relative spread of the rows (sample standard deviation over mean, in percent)
// among those with at least two figures, and the row's "demo at resolution"; 0 when none.
struct Spread {
    double rsdPercent = 0;
    std::string where;
};
Spread WidestSpread(const std::vector<record::SummaryRow>& rows);

// The last line of a run whose spread stayed above the target: "The spread of Flyby - Rankin at
// 1024x768 is 14.6 %, above the 3.5 % asked, after the 5 runs allowed."
std::string MissedSpreadLine(const Spread& spread, double maxRsd, int runs);

}  // namespace fw::cli
