// The figures a comparison page shows: per resolution and demo, each record's frame rate over
// its runs, and its change against the first record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "record/RunRecord.h"
#include "record/Summary.h"

namespace fw::compare {

struct LoadedRecord {
    std::string name;  // its file's name, UTF-8
    record::RunRecord record;
    std::string label;  // what the page calls it, set by hand; empty: a label made from its facts (Labels.h)
};

// What a change against the first record is worth, by Welch's test at 5 % on the two means.
enum class Difference {
    kReal,           // the intervals tell the two apart
    kWithinNoise,    // they do not
    kSpreadUnknown,  // one of them is a single run: no spread to test against
};

struct Cell {
    record::Stats stats;                 // n == 0: no result for this demo in this record
    std::optional<double> changePercent;  // against the first record, when both have a mean
    Difference difference = Difference::kSpreadUnknown;  // with a change
    record::SummaryRow row;               // the rest of the record's summary: lows, outliers, drift
};

// Whether two means differ beyond their noise; kSpreadUnknown when either is a single run.
Difference DifferenceOf(const record::Estimate& a, const record::Estimate& b);

struct DemoRow {
    std::string demo;
    std::vector<Cell> cells;  // one per record, in the records' order
};

struct ResolutionFigures {
    std::string resolution;
    int width = 0;
    int height = 0;
    std::vector<DemoRow> rows;
};

// Every resolution any record holds, from the smallest, each with every demo any record holds
// there, in the order they first appear.
std::vector<ResolutionFigures> CompareFigures(const std::vector<LoadedRecord>& records);

// One figure per record for a resolution: the geometric mean of its frame rates over the demos
// that every record with a figure at this resolution has (so that no record gains by a demo the
// others lack). A record with no figure there has none, and takes no part in choosing the demos.
struct Overall {
    std::vector<std::string> demos;            // the demos it is over, in the figures' order; empty: none
    std::vector<std::optional<double>> means;  // per record, in the records' order
    // Per record, the mean of the logarithms with its variance (from each demo's variance of the
    // mean over its squared mean) and Welch-Satterthwaite degrees of freedom; df 0 when some demo
    // is a single run. Its interval is exp(log -/+ t x sqrt(variance)).
    std::vector<std::optional<record::Estimate>> logs;
    std::vector<std::optional<double>> ciLow, ciHigh;
};
Overall OverallFigures(const ResolutionFigures& figures, size_t records);

}  // namespace fw::compare
