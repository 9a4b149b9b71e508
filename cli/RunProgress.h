// What the "run" verb prints as it goes, one line per event, and the table at its end. Texts are
// 8-bit in the ANSI code page, as the console output takes them; each line ends in "\n".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "record/Benchmark.h"
#include "record/Summary.h"

namespace fw::cli {

// "Run 2 of 3"; a run added because the spread was too wide says so and names the widest.
std::string RunLine(int run, int planned);
std::string ExtraRunLine(int run, int maxRuns, const std::string& widest, double rsdPercent, double maxRsd);
// "  1024x768 pass"
std::string PassLine(std::size_t resolution);
// "    Botmatch - Rankin: 61.5", or why it has no figure.
std::string ResultLine(const record::DemoResult& result);
// "  About 2 min 05 s left"
std::string TimeLeftLine(double seconds);
std::string DurationText(double seconds);

// Resolution x demo: mean fps +/- standard deviation (n), with a heading line; demos without a
// figure in any run say so. Plain ASCII: a console's code page and a redirected file's differ.
std::string SummaryTable(const std::vector<record::SummaryRow>& rows);

// The widest relative spread of the rows (sample standard deviation over mean, in percent)
// among those with at least two figures, and the row's "demo at resolution"; 0 when none.
struct Spread {
    double rsdPercent = 0;
    std::string where;
};
Spread WidestSpread(const std::vector<record::SummaryRow>& rows);

}  // namespace fw::cli
