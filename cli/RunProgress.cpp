/*
 * Builds the run verb's console texts as strings and prints nothing itself: progress lines while
 * runs go on, then the summary table and its notes. Figures come in as DemoResult or SummaryRow
 * values, and a missing average, score or lowest rate changes the wording instead of showing as
 * zero. WidestSpread picks the demo and resolution that vary most, and its result feeds the
 * missed-target line and the repeats in the run record.
 */
#include "cli/RunProgress.h"

#include <cmath>

#include "cli/RunOptions.h"
#include "game/Demos.h"
#include "record/Fps.h"
#include "text/Text.h"

namespace fw::cli {

namespace {

using text::Fixed;

// Text already at or over the width comes back whole, so a column can overflow but never loses
// characters.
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
        // The view points into the result's own string, so it holds only while the result lives.
        const std::optional<std::string_view> rates =
            result.rates ? std::optional<std::string_view>(*result.rates) : std::nullopt;
        const record::GameFigures f = record::FiguresOfBlock(rates, *result.figure);
        // With no average to read, the game's own figure text is shown trimmed instead of being
        // dropped.
        if (!f.fps) {
            line += std::string(text::Trim(*result.figure));
        } else {
            line += Fixed(*f.fps, 2);
            // The range needs both ends; if either is missing, only the average is shown.
            if (f.minFps && f.maxFps) line += " (lowest " + Fixed(*f.minFps, 2) + ", highest " + Fixed(*f.maxFps, 2) + ")";
        }
        // Without an average the figure line, the score itself perhaps, is all there is to say.
        if (f.fps && f.score) {
            line += ", score " + Fixed(*f.score, 2);
            if (record::ScoreIsCapped(f.fps, f.score)) line += std::string(", ") + kCappedWords;
        }
    } else {
        line += result.reason.empty() ? std::string("no result") : result.reason;
    }
    return line + "\n";
}

std::string DurationText(double seconds) {
    // Negative times count as 0, and rounding comes before the unit is chosen: 59.6 becomes 60 and
    // reads "1 min 00 s", not "60 s".
    const long long s = std::llround(std::max(0.0, seconds));
    auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + two(s % 60) + " s";
    // From an hour up the seconds are dropped, not rounded: 3725 s gives 62 whole minutes, so "1 h
    // 02 min".
    return std::to_string(s / 3600) + " h " + two(s / 60 % 60) + " min";
}

std::string RunStatusText(int run, int runs, const BenchmarkProgress& p, double secondsLeft) {
    // A pass number of 0 is shown as 1, so the status does not read "0 of 3".
    const std::string where = std::to_string(std::max(p.Pass(), 1)) + " of " + std::to_string(p.Passes()) + " (" +
                              ResolutionOptionName(p.Resolution()) + "), demo " + std::to_string(p.Demo()) + " of " +
                              std::to_string(p.DemosPerPass()) + ", " + TimeLeftText(secondsLeft);
    return (runs > 1 ? "Run " + std::to_string(run) + " of " + std::to_string(runs) + ", pass " : std::string("Pass ")) +
           where;
}

std::string TimeLeftLine(double seconds) { return "  About " + DurationText(seconds) + " left\n"; }

std::string AverageText(const record::Stats& s) {
    if (s.n == 0) return "no figure";
    // One run has no deviation to show, so the text says it was a single run.
    if (s.n == 1) return Fixed(s.mean, 2) + " (" + kOneRunWords + ")";
    std::string text = Fixed(s.mean, 2) + " +/- " + Fixed(s.stddev, 2) + " (" + std::to_string(s.n) + " runs";
    if (s.ciLow && s.ciHigh) text += ", 95 % CI " + Fixed(*s.ciLow, 2) + " to " + Fixed(*s.ciHigh, 2);
    return text + ")";
}

// Works in two passes, since a column's width depends on its longest cell: the first builds the
// averages and measures, the second lays out the lines. With no rows, only the heading comes back.
std::string SummaryTable(const std::vector<record::SummaryRow>& rows) {
    constexpr size_t kResolutionWidth = 12;
    const std::string averageHead = "Mean fps +/- standard deviation (runs, 95 % confidence interval)";
    // Starts at the length of the heading "Demo", so short demo names cannot make the column
    // narrower than its title.
    size_t demoWidth = 4;
    size_t averageWidth = averageHead.size();
    std::vector<std::string> averages;
    bool lows = false;
    for (const auto& row : rows) {
        demoWidth = std::max(demoWidth, row.demo.size());
        averages.push_back(AverageText(row.stats));
        averageWidth = std::max(averageWidth, averages.back().size());
        // One row with lowest rates is enough to add the last column for the whole table; rows
        // without them then show "-".
        lows = lows || row.lows.n > 0;
    }
    demoWidth += 2;
    averageWidth += 2;
    auto line = [&](const std::string& resolution, const std::string& demo, const std::string& average,
                    const std::string& low) {
        std::string text = PaddedTo(resolution, kResolutionWidth) + PaddedTo(demo, demoWidth);
        // When the average is the last column it is left unpadded, so lines do not end in blanks.
        text += lows ? PaddedTo(average, averageWidth) + low : average;
        return text + "\n";
    };
    std::string table = line("Resolution", "Demo", averageHead, "Mean lowest fps");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        table += line(row.resolution, row.demo, averages[i], row.lows.n > 0 ? Fixed(row.lows.mean, 2) : "-");
    }
    return table;
}

std::string SummaryNotes(const std::vector<record::SummaryRow>& rows) {
    std::string notes;
    // The three checks are independent, so one row can give several notes, or none.
    for (const auto& row : rows) {
        const std::string where = row.demo + " at " + row.resolution;
        if (row.drift) {
            notes += where + " falls from " + Fixed(row.drift->from, 1) + " to " + Fixed(row.drift->to, 1) + " over " +
                     std::to_string(row.drift->runs) + " runs: heat or throttling?\n";
        }
        if (!row.outlierRuns.empty() && row.meanWithoutOutliers) {
            std::string runs;
            for (size_t k = 0; k < row.outlierRuns.size(); ++k) {
                // Joins the run numbers as prose: 2, 4 and 5 become "2, 4 and 5", and two runs get
                // only the "and".
                runs += (k == 0 ? "" : k + 1 == row.outlierRuns.size() ? " and " : ", ") + std::to_string(row.outlierRuns[k]);
            }
            notes += where + ": run" + (row.outlierRuns.size() == 1 ? " " : "s ") + runs +
                     (row.outlierRuns.size() == 1 ? " is" : " are") + " far from the others (an outlier, kept in the "
                     "mean); without " + (row.outlierRuns.size() == 1 ? "it" : "them") + " the mean is " +
                     Fixed(*row.meanWithoutOutliers, 2) + "\n";
        }
        if (row.scoreCapped) {
            notes += where + ": the score is capped by the game at 80; the average is the frame rate to compare\n";
        }
    }
    return notes;
}

std::string MissedSpreadLine(const Spread& spread, double maxRsd, int runs) {
    return "The spread of " + spread.where + " is " + Fixed(spread.rsdPercent, 1) + " %, above the " + Fixed(maxRsd, 1) +
           " % asked, after the " + std::to_string(runs) + " runs allowed.\n";
}

// When no row qualifies, the Spread comes back as constructed; the run command takes an empty
// `where` to mean that there is no widest spread to record.
Spread WidestSpread(const std::vector<record::SummaryRow>& rows) {
    Spread widest;
    for (const auto& row : rows) {
        // A spread needs at least two runs, and a relative one needs a mean above zero to divide
        // by.
        if (row.stats.n < 2 || row.stats.mean <= 0) continue;
        const double rsd = record::RsdPercent(row.stats);
        // Only a strictly larger spread replaces the current one, so on a tie the earlier row is
        // named.
        if (rsd > widest.rsdPercent) widest = {rsd, row.demo + " at " + row.resolution};
    }
    return widest;
}

}  // namespace fw::cli
