/*
 * Builds the whole HTML page that compares run records, as one string with its styles and charts
 * inline. ComparePage picks one of two layouts: GroupedPage, with the records side by side in
 * charts and tables, and RankingPage, with them ranked per demo and overall. Both work out figures
 * and labels once, then hand the growing string by reference to the Append helpers, so the order
 * of the calls is the order on the page. Index i means the same record in labels, cells, chart
 * entries and fact tables. Names travel in two forms, plain text and finished HTML, and each
 * helper expects one of them.
 */
#include "compare/ComparePage.h"

#include <algorithm>

#include "compare/BarChart.h"
#include "compare/Facts.h"
#include "compare/Labels.h"
#include "compare/PercentChange.h"
#include "compare/RankingChart.h"
#include "compare/ShareTables.h"
#include "product/MakerInfo.h"
#include "text/Html.h"
#include "text/Text.h"

namespace fw::compare {

namespace {

// Written as UTF-8 bytes, so they do not depend on the source file's encoding; the page declares
// utf-8 in Head.
constexpr const char* kTimes = "\xC3\x97";    // ×
constexpr const char* kPlusMinus = "\xC2\xB1";  // ±
constexpr const char* kUnknown = "\xE2\x80\x94";  // —, a fact the record does not hold

// The class names must match those the functions below write; up, down, noise, same and unknown,
// for instance, come from ChangeCell. This is a raw string, so the \2260 further down reaches the
// browser as a CSS escape.
constexpr const char* kStyle = R"(
body { font: 14px/1.45 "Segoe UI", "DejaVu Sans", Arial, sans-serif; color: #222; background: #fff;
       margin: 0 auto; padding: 16px 24px 32px; max-width: 1040px; }
h1 { font-size: 24px; margin: 8px 0 4px; }
h2 { font-size: 18px; margin: 28px 0 6px; border-bottom: 1px solid #ddd; padding-bottom: 3px; }
p.lead { color: #555; margin: 0 0 12px; }
ol.records { list-style: none; padding: 0; margin: 8px 0; }
ol.records li { margin: 3px 0; }
.key { display: inline-block; width: 12px; height: 12px; border-radius: 2px; vertical-align: -1px; margin-right: 6px; }
.num { font-weight: bold; margin-right: 4px; }
.muted { color: #666; }
svg.chart { width: 100%; height: auto; display: block; margin: 4px 0 8px; }
svg .grid { stroke: #e4e4e4; stroke-width: 1; }
svg .axis { stroke: #555; stroke-width: 1; }
svg .scale { font-size: 11px; fill: #666; text-anchor: end; }
svg .value { font-size: 11px; fill: #222; }
svg .none { font-size: 10px; }
svg .demo { font-size: 12px; fill: #222; }
svg .kind { fill: #666; }
svg .spread line { stroke: #222; stroke-width: 1.4; }
svg .cross { stroke-width: 2; }
table { border-collapse: collapse; margin: 6px 0 12px; }
th, td { padding: 3px 10px; border-bottom: 1px solid #e6e6e6; text-align: left; vertical-align: top; }
thead th { border-bottom: 2px solid #ccc; font-weight: 600; }
table.figures td.fps, table.figures td.change { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.change.up { color: #1a7f37; }
td.change.down { color: #b42318; }
td.change.noise, td.change.same, td.change.unknown { color: #555; }
table.figures td.low { text-align: right; font-variant-numeric: tabular-nums; color: #555; }
ul.marks { color: #b45309; font-size: 13px; margin: 0 0 12px; }
td.none { color: #999; text-align: right; }
table.facts th[scope=row] { font-weight: normal; color: #555; white-space: nowrap; }
table.facts tr.group th { padding-top: 12px; font-weight: 600; color: #222; border-bottom: 2px solid #ccc; }
table.facts tr.differs td { background: #fff4d6; }
table.facts tr.differs th[scope=row]::after { content: " \2260"; color: #b45309; font-weight: bold; }
footer { margin-top: 24px; color: #666; font-size: 12px; }
textarea.share { width: 100%; box-sizing: border-box; font: 12px/1.4 Consolas, "DejaVu Sans Mono", monospace;
                 color: #222; background: #fafafa; border: 1px solid #ccc; padding: 6px; white-space: pre; }
)";

// Added to the style sheet for the ranking view.
constexpr const char* kRankingStyle = R"(svg.ranking { width: 100%; height: auto; display: block; margin: 2px 0 10px; }
svg.ranking .label { font-size: 12px; fill: #222; text-anchor: end; }
svg.ranking .scale { text-anchor: middle; }
svg.ranking .bar { fill: #0072b2; }
svg.ranking.overall .bar { fill: #d55e00; }
svg.ranking .cross line { stroke: #888; stroke-width: 2; }
svg.ranking .none { fill: #888; font-size: 11px; }
svg.ranking .rank { font-size: 12px; fill: #555; }
svg.ranking line.low { stroke: #111; stroke-width: 2.5; }
h3 { font-size: 15px; margin: 16px 0 2px; }
p.over { color: #555; margin: 0 0 4px; font-size: 13px; }
p.passed { color: #b45309; }
)";

// Added for the facts of more than 4 records: a row per record.
constexpr const char* kManyFactsStyle = R"(div.wide { overflow-x: auto; }
ul.shared { list-style: none; padding: 0; margin: 4px 0 12px; }
ul.shared li { display: inline-block; margin: 0 22px 4px 0; }
table.many tbody th[scope=row] { font-weight: 600; min-width: 12em; }
table.figures.rows { font-size: 13px; }
table.figures.rows th, table.figures.rows td { padding: 3px 6px; }
table.figures.rows span.change { font-size: 11px; }
span.change.up { color: #1a7f37; }
span.change.down { color: #b42318; }
)";

// From this many records on, the facts are a row per record: columns would not fit.
bool FactsAsRows(size_t records) { return records > 4; }

// The background value lands inside a double-quoted style attribute, so it must not contain a
// double quote itself.
std::string Key(size_t index) {
    return "<span class=\"key\" style=\"background:" + RecordKeyBackground(index) + "\"></span>";
}

// Takes a plain name and returns finished HTML: the name is escaped here, and callers must not
// escape the result again. Index 0 is shown as 1, which is the "1" in the table head "against 1"
// and the "record 1" of the footer.
std::string Nameplate(size_t index, const std::string& name) {
    return Key(index) + "<span class=\"num\">" + std::to_string(index + 1) + "</span>" + text::EscapeHtml(name);
}

// Made from the two numbers and not from the resolution's text, so it can go into the page
// unescaped: 1024 and 768 give "1024 × 768".
std::string ResolutionHeading(const ResolutionFigures& f) {
    return std::to_string(f.width) + " " + kTimes + " " + std::to_string(f.height);
}

// The style sheet turns the list's own numbers off; the number shown comes from Nameplate. names
// must be plain text and hold at least one entry per record.
void AppendRecordList(std::string& page, const std::vector<LoadedRecord>& records,
                      const std::vector<std::string>& names) {
    page += "<ol class=\"records\">\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const record::RunRecord& r = records[i].record;
        std::string about = r.settings.renderer;
        // A comma goes in only when something stands before it, so a record without a renderer
        // begins with its detail and not with ", ". If all three parts are empty, the brackets are
        // left out as well.
        if (!r.settings.detail.empty()) about += (about.empty() ? "" : ", ") + r.settings.detail;
        // The std::string is needed: without it this would add two character pointers, which does
        // not compile.
        if (!r.started.empty()) about += (about.empty() ? "" : ", ") + std::string("started ") + r.started;
        page += "<li>" + Nameplate(i, names[i]);
        if (!about.empty()) page += " <span class=\"muted\">(" + text::EscapeHtml(about) + ")</span>";
        page += "</li>\n";
    }
    page += "</ol>\n";
}

// Decides for the table as a whole whether it has a column of lows. One cell with lows is enough,
// since head and rows must agree on the number of columns.
bool HasLows(const ResolutionFigures& f) {
    for (const DemoRow& row : f.rows) {
        for (const Cell& c : row.cells) {
            if (c.row.lows.n > 0) return true;
        }
    }
    return false;
}

// "55.70 ± 0.85 (2 runs, 95 % CI 48.06 to 63.34)", "61.50 (one run: spread unknown)"
std::string MeanCell(const record::Stats& s) {
    // Expects at least one run; AppendFiguresTable writes "no result" for n == 0 before it gets
    // here.
    std::string fps = text::Fixed(s.mean, 2);
    if (s.n == 1) return fps + " <span class=\"muted\">(one run: spread unknown)</span>";
    fps += " " + std::string(kPlusMinus) + " " + text::Fixed(s.stddev, 2) + " <span class=\"muted\">(" +
           std::to_string(s.n) + " runs";
    // The interval is left out unless both ends are there, while the spread is still shown.
    if (s.ciLow && s.ciHigh) fps += ", 95 % CI " + text::Fixed(*s.ciLow, 2) + " to " + text::Fixed(*s.ciHigh, 2);
    return fps + ")</span>";
}

// Returns a whole td, an empty one when there is no change to show, so that the row keeps its
// column.
std::string ChangeCell(const Cell& c) {
    if (!c.changePercent) return "<td class=\"change\"></td>";
    const std::string change = PercentChange(*c.changePercent);
    // Compares the formatted text and not the number, so a change that is written as no change
    // gets the neutral class even if the test calls the difference real.
    if (change == kNoChangeText) return "<td class=\"change same\">" + change + "</td>";
    switch (c.difference) {
        case Difference::kReal:
            return std::string("<td class=\"change ") + (*c.changePercent > 0 ? "up" : "down") + "\">" + change + "</td>";
        case Difference::kWithinNoise:
            return "<td class=\"change noise\">" + change + " <span class=\"muted\">within noise</span></td>";
        // Leaves the switch for the return below it, which also keeps the function from ending
        // without a value.
        case Difference::kSpreadUnknown:
            break;
    }
    return "<td class=\"change unknown\">" + change + " <span class=\"muted\">spread unknown</span></td>";
}

// What the summary marks about a record's figures: a fall run after run, outliers, a capped score.
std::vector<std::string> Marks(const record::SummaryRow& row) {
    // The marks are plain text, which AppendMarks escapes. Several can apply to one row, and a row
    // with nothing to remark gives an empty list.
    std::vector<std::string> marks;
    if (row.drift) {
        marks.push_back("falls from " + text::Fixed(row.drift->from, 1) + " to " + text::Fixed(row.drift->to, 1) +
                        " over " + std::to_string(row.drift->runs) + " runs: heat or throttling?");
    }
    // The mean without outliers is dereferenced below, so outliers alone are not enough to enter
    // here.
    if (!row.outlierRuns.empty() && row.meanWithoutOutliers) {
        std::string runs;
        // The run numbers are written as the summary holds them, with nothing added. Runs 2 and 5
        // read "runs 2, 5 far from the others".
        for (size_t run : row.outlierRuns) runs += (runs.empty() ? "" : ", ") + std::to_string(run);
        marks.push_back(std::string(row.outlierRuns.size() == 1 ? "run " : "runs ") + runs +
                        " far from the others (outlier, kept in the mean); mean without: " +
                        text::Fixed(*row.meanWithoutOutliers, 2));
    }
    if (row.scoreCapped) marks.push_back("the game's score is capped at 80; the average is the frame rate to compare");
    return marks;
}

void AppendMarks(std::string& page, const ResolutionFigures& f, const std::vector<std::string>& names) {
    // Gathered first, so that a resolution without marks gets no empty list.
    std::string items;
    for (const DemoRow& row : f.rows) {
        // Stops at the shorter of the two lists, so neither the cells nor the names are read past
        // their end.
        for (size_t i = 0; i < row.cells.size() && i < names.size(); ++i) {
            for (const std::string& mark : Marks(row.cells[i].row)) {
                // The whole line is escaped once, here, which is why names must be plain and not
                // the output of Nameplate.
                items += "<li>" + text::EscapeHtml(names[i] + ", " + row.demo + ": " + mark) + "</li>\n";
            }
        }
    }
    if (!items.empty()) page += "<ul class=\"marks\">\n" + items + "</ul>\n";
}

void AppendFiguresTable(std::string& page, const ResolutionFigures& f, const std::vector<std::string>& names) {
    // Asked once and used for head and rows alike. With lows, the first record takes 2 columns and
    // each further one 3, so 3 records make 1 + 2 + 3 + 3 = 9 columns with the demo's name.
    const bool lows = HasLows(f);
    page += "<table class=\"figures\">\n<thead><tr><th>Demo</th>";
    for (size_t i = 0; i < names.size(); ++i) {
        page += "<th>" + Nameplate(i, names[i]) + "</th>";
        if (lows) page += "<th>lowest fps</th>";
        if (i > 0) page += "<th>against 1</th>";
    }
    page += "</tr></thead>\n<tbody>\n";
    for (const DemoRow& row : f.rows) {
        page += "<tr><th scope=\"row\">" + text::EscapeHtml(row.demo) + "</th>";
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const Cell& c = row.cells[i];
            // A missing result replaces just the figure. The cells for lows and change still
            // follow, empty if need be, or the later records would slide under the wrong heads.
            if (c.stats.n == 0) {
                page += "<td class=\"none\">no result</td>";
            } else {
                page += "<td class=\"fps\">" + MeanCell(c.stats) + "</td>";
            }
            if (lows) {
                page += c.row.lows.n > 0 ? "<td class=\"low\">" + text::Fixed(c.row.lows.mean, 2) + "</td>"
                                         : std::string("<td class=\"low none\"></td>");
            }
            // The first record is what the others are measured against, so it has no such column,
            // just as in the head above.
            if (i > 0) page += ChangeCell(c);
        }
        page += "</tr>\n";
    }
    page += "</tbody>\n</table>\n";
    AppendMarks(page, f, names);
}

// From this many records on, the figures are a row per record: a column per record would not fit.
// (Up to there, past 4 records, the table scrolls sideways within the page where it must.)
bool FiguresAsRows(size_t records) { return records > 6; }

// The short form of MeanCell for narrow columns, without the number of runs or the interval. It
// too expects at least one run; with a single one it gives the mean alone.
std::string FpsText(const record::Stats& s) {
    std::string fps = text::Fixed(s.mean, 2);
    if (s.n > 1) fps += " " + std::string(kPlusMinus) + " " + text::Fixed(s.stddev, 2);
    return fps;
}

// The figures of many records: a row per record, a column per demo, the change against the first
// record below each figure.
void AppendFiguresRows(std::string& page, const ResolutionFigures& f, const std::vector<std::string>& names) {
    // The wide class, which lets the table scroll sideways, is in kManyFactsStyle. Head adds that
    // style from 5 records on, so the limit for this layout must not drop below that.
    page += "<div class=\"wide\"><table class=\"figures rows\">\n<thead><tr><th>Record</th>";
    for (const DemoRow& row : f.rows) page += "<th>" + text::EscapeHtml(row.demo) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (size_t i = 0; i < names.size(); ++i) {
        page += "<tr><th scope=\"row\">" + Nameplate(i, names[i]) + "</th>";
        for (const DemoRow& row : f.rows) {
            // Indexed by the names, so each row must hold a cell for each of them. CompareFigures
            // sees to this by giving a row as many cells as there are records.
            const Cell& c = row.cells[i];
            if (c.stats.n == 0) {
                page += "<td class=\"none\">no result</td>";
                // The cell above is already closed; going on would write a second closing tag.
                continue;
            }
            page += "<td class=\"fps\">" + FpsText(c.stats);
            if (c.changePercent) {
                // A change of exactly 0 gets neither colour class.
                const char* way = *c.changePercent > 0 ? " up" : *c.changePercent < 0 ? " down" : "";
                page += std::string("<br><span class=\"change") + way + "\">" + PercentChange(*c.changePercent) +
                        "</span>";
            }
            page += "</td>";
        }
        page += "</tr>\n";
    }
    page += "</tbody>\n</table></div>\n";
    AppendMarks(page, f, names);
}

// An empty value means that the record lacks the fact, and it is shown as a muted dash instead of
// a blank cell. Anything else is escaped here, so callers pass the plain value.
std::string FactCell(const std::string& value) {
    return value.empty() ? std::string("<td class=\"muted\">") + kUnknown + "</td>" : "<td>" + text::EscapeHtml(value) + "</td>";
}

// The facts side by side: a column per record, a row per fact, those that differ marked.
void AppendFactsColumns(std::string& page, const std::vector<LoadedRecord>& records,
                        const std::vector<std::string>& heads) {
    page += "<table class=\"facts\">\n<thead><tr><th></th>";
    // The heads are finished HTML and go in as they are: nameplates from GroupedPage, escaped
    // labels from RankingPage.
    for (const std::string& head : heads) page += "<th>" + head + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const FactGroup& group : FactGroups()) {
        // One column more than there are records, for the facts' names: 3 records need a span of
        // 4.
        page += "<tr class=\"group\"><th colspan=\"" + std::to_string(records.size() + 1) + "\">" + group.title +
                "</th></tr>\n";
        for (const Fact& fact : group.facts) {
            // In a group with markDifferences off no row is marked, however much its values
            // differ.
            page += group.markDifferences && Differs(fact, records) ? "<tr class=\"differs\">" : "<tr>";
            page += "<th scope=\"row\">" + std::string(fact.label) + "</th>";
            for (const LoadedRecord& r : records) page += FactCell(fact.value(r));
            page += "</tr>\n";
        }
    }
    page += "</tbody>\n</table>\n";
}

// The facts of many records: those they share stated once, then a row per record (its label
// first) with a column per fact that differs.
void AppendFactsRows(std::string& page, const std::vector<LoadedRecord>& records,
                     const std::vector<std::string>& heads) {
    // These pointers are used after the loop, so the facts that FactGroups() hands out must
    // outlive it.
    std::vector<const Fact*> differing;
    std::string shared;
    for (const FactGroup& group : FactGroups()) {
        for (const Fact& fact : group.facts) {
            // Here Differs alone decides whether a fact becomes a column; the group's
            // markDifferences plays no part.
            if (Differs(fact, records)) {
                differing.push_back(&fact);
            } else if (const std::string value = fact.value(records.front()); !value.empty()) {
                // The fact does not differ, so the first record's value can speak for all of them.
                // A fact that is empty there is left out. Reading the front record needs a list
                // that is not empty, which holds because this layout starts at 5 records.
                shared += "<li><span class=\"muted\">" + std::string(fact.Alone()) + ":</span> " + text::EscapeHtml(value) +
                          "</li>\n";
            }
        }
    }
    if (!shared.empty()) {
        page += "<p>Shared by all " + std::to_string(records.size()) + " records:</p>\n";
        page += "<ul class=\"shared\">\n" + shared + "</ul>\n";
    }
    page += "<p>Where they differ:</p>\n<div class=\"wide\"><table class=\"facts many\">\n<thead><tr><th>Record</th>";
    for (const Fact* fact : differing) page += "<th>" + std::string(fact->Alone()) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (size_t i = 0; i < records.size(); ++i) {
        page += "<tr><th scope=\"row\">" + heads[i] + "</th>";
        // Same order of facts as in the head, since both loops walk the one list.
        for (const Fact* fact : differing) page += FactCell(fact->value(records[i]));
        page += "</tr>\n";
    }
    page += "</tbody>\n</table></div>\n";
}

// heads must be finished HTML, one per record and in the records' order, because both layouts
// place them unescaped and by position.
void AppendFacts(std::string& page, const std::vector<LoadedRecord>& records, const std::vector<std::string>& heads) {
    page += "<h2>Settings and system</h2>\n";
    if (FactsAsRows(records.size())) {
        AppendFactsRows(page, records, heads);
    } else {
        AppendFactsColumns(page, records, heads);
    }
}

void AppendPassedOver(std::string& page, const std::vector<std::string>& passedOver) {
    if (passedOver.empty()) return;
    std::string names;
    // Joined as plain text and escaped in one go below.
    for (const std::string& name : passedOver) names += (names.empty() ? "" : ", ") + name;
    page += "<p class=\"passed\">" + std::to_string(passedOver.size()) +
            (passedOver.size() == 1 ? " file was" : " files were") +
            " passed over, not being " + (passedOver.size() == 1 ? "a usable run record: " : "usable run records: ") +
            text::EscapeHtml(names) + ".</p>\n";
}

// The same figures as `share` writes them, in boxes to copy from: BBCode for phpBB boards,
// Markdown for Reddit and GitHub.
void AppendShareTables(std::string& page, const std::vector<LoadedRecord>& records) {
    page += "<h2>To share</h2>\n<p class=\"muted\">The figures as tables to paste into a forum post or a "
            "comment: click into a box, select all and copy.</p>\n";
    const struct {
        const char* title;
        ShareFormat format;
    } formats[] = {{"BBCode, for phpBB boards", ShareFormat::kBbcode},
                   {"Markdown, for Reddit and GitHub", ShareFormat::kMarkdown}};
    for (const auto& f : formats) {
        const std::string text = ShareTables(records, f.format);
        // Lines are counted so that a short table gets a box of its own height: 9 lines make 9
        // rows, while 30 lines stop at 16 and scroll.
        const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        // Browsers decode entities inside a textarea, so the text has to be escaped to be copied
        // out unchanged.
        page += std::string("<h3>") + f.title + "</h3>\n<textarea class=\"share\" readonly rows=\"" +
                std::to_string(std::min<size_t>(lines, 16)) + "\" aria-label=\"" + f.title + "\">" +
                text::EscapeHtml(text) + "</textarea>\n";
    }
}

// Opens html and body and leaves them open; GroupedPage and RankingPage close them with the
// footer. extraStyle goes into the style element as it is, and an empty string adds nothing.
std::string Head(const std::vector<LoadedRecord>& records, const char* extraStyle) {
    std::string page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // The space after \x93 ends the hex escape. A letter from a to f directly behind it would be
    // read as one more digit.
    page += "<title>Framewright \xE2\x80\x93 comparison of " + std::to_string(records.size()) +
            (records.size() == 1 ? " run record" : " run records") + "</title>\n";
    // Of two CSS rules with equal weight the later one wins, so the additions come after the base
    // style.
    page += "<style>" + std::string(kStyle) + extraStyle + (FactsAsRows(records.size()) ? kManyFactsStyle : "") +
            "</style>\n</head>\n<body>\n";
    page += "<h1>Framewright comparison</h1>\n";
    return page;
}

// A bar chart per resolution with a bar per record and demo, and a table of the same figures.
std::string GroupedPage(const std::vector<LoadedRecord>& records, const PageOptions& options) {
    const std::vector<ResolutionFigures> figures = CompareFigures(records);
    // Named as the ranking and the CSV name them.
    const std::vector<std::string> names = Labels(records);
    // The same names as finished HTML with key and number, for the facts table. The chart, the
    // figures and the marks take the plain names.
    std::vector<std::string> plates;
    for (size_t i = 0; i < records.size(); ++i) plates.push_back(Nameplate(i, names[i]));

    std::string page;
    // A rough guess that saves reallocations and sets no limit: 3 resolutions reserve 16384 + 3 x
    // 8192 = 40960 bytes.
    page.reserve(16384 + 8192 * figures.size());
    page += Head(records, "");
    page += "<p class=\"lead\">Frames per second of the Unreal Tournament 2004 demo benchmarks, per resolution and "
            "demo. A bar is a record's mean over its benchmarks; where it holds several, the line across its top "
            "spans one standard deviation either way. The table gives each mean's 95 % confidence interval and the "
            "mean of the game's lowest frame rates; a change is marked as real only where Welch's test at 5 % tells "
            "the two apart, else as within noise.</p>\n";
    AppendPassedOver(page, options.passedOver);
    AppendRecordList(page, records, names);
    page += RecordPatternsSvg(records.size());

    // Records without frame rates still get the rest of the page, with their facts and the share
    // tables.
    if (figures.empty()) page += "<p>These records hold no frame rates.</p>\n";
    for (const ResolutionFigures& f : figures) {
        page += "<section class=\"resolution\">\n<h2>" + ResolutionHeading(f) + "</h2>\n";
        page += BarChartSvg(f, names) + "\n";
        // The higher limit has to be tested first, since FactsAsRows is true for those counts too.
        // 7 records or more get a row each, 5 or 6 get columns in a box that scrolls, and up to 4
        // get plain columns.
        if (FiguresAsRows(records.size())) {
            AppendFiguresRows(page, f, names);
        } else if (FactsAsRows(records.size())) {
            page += "<div class=\"wide\">";
            AppendFiguresTable(page, f, names);
            page += "</div>\n";
        } else {
            AppendFiguresTable(page, f, names);
        }
        page += "</section>\n";
    }

    AppendFacts(page, records, plates);
    AppendShareTables(page, records);
    // The ≠ sign is drawn by the table with a column per record, so the footer explains it just
    // for that layout.
    page += std::string("<footer>Made by ") + kToolName + " " + kToolVersion + ". Changes are against record 1" +
            (FactsAsRows(records.size()) ? "." : "; facts that differ between the records are marked \xE2\x89\xA0.") +
            "</footer>\n</body>\n</html>\n";
    return page;
}

// Gives "A", "A and B" or "A, B and C". The result is plain text, so the caller escapes it; an
// empty list gives an empty string.
std::string DemoList(const std::vector<std::string>& demos) {
    std::string text;
    for (size_t i = 0; i < demos.size(); ++i) {
        text += i == 0 ? "" : i + 1 == demos.size() ? " and " : ", ";
        text += demos[i];
    }
    return text;
}

// Per resolution and demo a ranking of the records, fastest first, under an overall ranking.
std::string RankingPage(const std::vector<LoadedRecord>& records, const PageOptions& options) {
    const std::vector<ResolutionFigures> figures = CompareFigures(records);
    const std::vector<std::string> labels = Labels(records);
    std::vector<std::string> heads;
    // Labels without key or number, because the ranking charts are given labels and no nameplates.
    for (const std::string& label : labels) heads.push_back(text::EscapeHtml(label));

    std::string page;
    // Again just a guess at the size, growing with records times resolutions: 100 records at 3
    // resolutions reserve 32768 + 100 x 300 x 34, about 1 MB.
    page.reserve(32768 + records.size() * 300 * (figures.size() * 11 + 1));
    page += Head(records, kRankingStyle);
    page += "<p class=\"lead\">Frames per second of the Unreal Tournament 2004 demo benchmarks of " +
            std::to_string(records.size()) +
            (records.size() == 1 ? " run record" : " run records") +
            ", ranked fastest first per resolution and demo. A bar is a record's mean over its benchmarks; where it "
            "holds several, the line across its end spans one standard deviation either way. Each record is named "
            "by what tells it apart from the others; the table at the end holds their settings and systems. The dark "
            "mark on a bar is the mean of the game's lowest frame rates; a record whose difference to the one above is "
            "within noise (Welch's test at 5 %) shares its rank, marked \"=\"; the overall figure's 95 % confidence "
            "interval is in each bar's tip.</p>\n";
    AppendPassedOver(page, options.passedOver);

    if (figures.empty()) page += "<p>These records hold no frame rates.</p>\n";
    for (const ResolutionFigures& f : figures) {
        const std::string resolution = ResolutionHeading(f);
        page += "<section class=\"resolution\">\n<h2>" + resolution + "</h2>\n";
        // Passing the number of records makes the result's lists as long as the records, so the
        // loop below can index them by record.
        const Overall overall = OverallFigures(f, records.size());
        page += "<h3>Overall</h3>\n";
        if (overall.demos.empty()) {
            page += "<p class=\"over\">No demo has a figure in every record here, so there is no overall "
                    "figure.</p>\n";
        } else {
            const size_t n = overall.demos.size();
            page += "<p class=\"over\">Geometric mean over " +
                    (n == 1 ? std::string("the demo") : "the " + std::to_string(n) + " demos") +
                    " that every record with figures here has: " + text::EscapeHtml(DemoList(overall.demos)) + ".</p>\n";
            std::vector<Ranked> entries;
            for (size_t i = 0; i < records.size(); ++i) {
                Ranked e;
                // The position among the records, which ties the entry to its label whatever its
                // place in the ranking.
                e.record = i;
                // A record without figures here is entered all the same, with an empty value.
                e.value = overall.means[i];
                e.ciLow = overall.ciLow[i];
                e.ciHigh = overall.ciHigh[i];
                // This estimate is of the mean logarithm, while value and interval are in frames
                // per second. The entries per demo below hold estimates in frames per second, so
                // the two kinds must not be mixed in one chart.
                e.estimate = overall.logs[i];
                entries.push_back(e);
            }
            page += RankingChartSvg(entries, labels, "Overall frames per second at " + f.resolution, "overall") + "\n";
        }
        for (const DemoRow& row : f.rows) {
            page += "<h3>" + text::EscapeHtml(row.demo) + "</h3>\n";
            std::vector<Ranked> entries;
            for (size_t i = 0; i < row.cells.size(); ++i) {
                const record::Stats& s = row.cells[i].stats;
                Ranked e;
                e.record = i;
                e.runs = s.n;
                // What a record lacks stays unset instead of becoming 0: without runs there is no
                // value or estimate, and with a single run there is a value but no spread.
                if (s.n > 0) e.value = s.mean;
                if (s.n > 1) e.spread = s.stddev;
                if (s.n > 0) e.estimate = s.AsEstimate();
                e.ciLow = s.ciLow;
                e.ciHigh = s.ciHigh;
                const record::SummaryRow& summary = row.cells[i].row;
                if (summary.lows.n > 0) e.low = summary.lows.mean;
                entries.push_back(e);
            }
            page += RankingChartSvg(entries, labels, row.demo + " at " + f.resolution) + "\n";
        }
        // Once per resolution, after the charts of all its demos; each mark names its record and
        // demo, so it can stand apart from them.
        AppendMarks(page, f, labels);
        page += "</section>\n";
    }

    AppendFacts(page, records, heads);
    AppendShareTables(page, records);
    page += std::string("<footer>Made by ") + kToolName + " " + kToolVersion + "." +
            (FactsAsRows(records.size()) ? "" : " Facts that differ between the records are marked \xE2\x89\xA0.") +
            "</footer>\n</body>\n</html>\n";
    return page;
}

}  // namespace

// A view that was asked for wins over the number of records. With kAuto the ranking starts at
// exactly kRankingFrom records, and records without any frame rate count towards it too.
std::string ComparePage(const std::vector<LoadedRecord>& records, const PageOptions& options) {
    const bool ranking =
        options.view == View::kRanking || (options.view == View::kAuto && records.size() >= kRankingFrom);
    return ranking ? RankingPage(records, options) : GroupedPage(records, options);
}

}  // namespace fw::compare
