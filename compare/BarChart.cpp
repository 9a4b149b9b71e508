/*
 * Draws one resolution's figures as an SVG string and supplies the colours and patterns that tell
 * records apart. BarChartSvg has LayoutOf settle the slot width and value scale for the whole
 * chart, then draws the grid, and then for each demo its bars or missing marks and its caption,
 * placed through that one Layout. A record's index picks its colour and cue, in the chart as in
 * its key. Fills with a cue point at patterns by id, so the page also needs what RecordPatternsSvg
 * returns for at least as many records.
 */
#include "compare/BarChart.h"

#include <algorithm>
#include <cmath>

#include "compare/ChartScale.h"
#include "compare/TextWidth.h"
#include "text/Html.h"
#include "text/Text.h"

namespace fw::compare {

namespace {

constexpr double kWidth = 960;
constexpr double kLeft = 60;
constexpr double kRight = 16;
constexpr double kTop = 24;
constexpr double kPlotHeight = 260;
constexpr double kLabelsHeight = 48;
constexpr double kGroupFill = 0.78;       // share of a demo's width its bars take
constexpr double kWidestSlot = 84;        // a few bars stay bars, not blocks
constexpr const char* kMissingGrey = "#888888";

std::string N(double v) { return text::Fixed(v, 1); }

// `text` is escaped here, but `attributes` goes in as it stands and must already be valid markup.
std::string Text(double x, double y, const std::string& text, const std::string& attributes) {
    return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" " + attributes + ">" + text::EscapeHtml(text) + "</text>";
}

constexpr double kValueSize = 11;  // the values' font size (the page's svg .value)
constexpr double kUpwardsSlot = 14;  // a line of the values' text upwards, and room beside it

// The turn is about the given point, so x and y must be the ones passed to Text; the text then
// runs up from there.
std::string Upwards(double x, double y) { return "transform=\"rotate(-90 " + N(x) + " " + N(y) + ")\""; }

std::string Line(double x1, double y1, double x2, double y2, const std::string& attributes) {
    return "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\" " + attributes +
           "/>";
}

}  // namespace

const char* RecordColour(size_t index) { return kRecordColours[index % kRecordColours.size()]; }

// Indexes 0 to 11 give cue 0, 12 to 23 cue 1 and 36 to 47 cue 3; index 48 is back at cue 0.
size_t RecordCue(size_t index) { return index / kRecordColours.size() % kRecordCues; }

namespace {

// Index 13 gives "cue1-1". RecordFill refers to this id and RecordPatternsSvg defines it, so both
// must take it from here.
std::string PatternId(size_t index) {
    return "cue" + std::to_string(RecordCue(index)) + "-" + std::to_string(index % kRecordColours.size());
}

}  // namespace

std::string RecordFill(size_t index) {
    return RecordCue(index) == 0 ? std::string(RecordColour(index)) : "url(#" + PatternId(index) + ")";
}

std::string RecordKeyBackground(size_t index) {
    const std::string c = RecordColour(index);
    switch (RecordCue(index)) {
        case 1: return "repeating-linear-gradient(45deg," + c + " 0 3px,#fff 3px 5px)";
        case 2: return "radial-gradient(#fff 1px," + c + " 1.5px) 0 0/5px 5px";
        // The first gradient lies on top and is transparent between its white stripes, so that the
        // coloured one beneath shows through.
        case 3: return "repeating-linear-gradient(45deg,transparent 0 3px,#fff 3px 5px),"
                       "repeating-linear-gradient(-45deg," + c + " 0 3px,#fff 3px 5px)";
        default: return c;
    }
}

std::string RecordPatternsSvg(size_t records) {
    std::string defs;
    // Starts at the first index with a cue and ends before 48, where plain colours come round
    // again; from 60 on the ids are ones already defined here. For 14 records this makes two
    // patterns.
    for (size_t i = kRecordColours.size(); i < records && i < kRecordColours.size() * kRecordCues; ++i) {
        const std::string c = RecordColour(i);
        const size_t cue = RecordCue(i);
        // Stripes are drawn upright in the tile and slanted by the rotation.
        defs += "<pattern id=\"" + PatternId(i) + "\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\"" +
                (cue == 2 ? std::string() : " patternTransform=\"rotate(45)\"") + "><rect width=\"6\" height=\"6\" fill=\"" +
                c + "\"/>";
        if (cue == 1) defs += "<rect width=\"2\" height=\"6\" fill=\"#fff\"/>";
        if (cue == 2) defs += "<circle cx=\"3\" cy=\"3\" r=\"1.3\" fill=\"#fff\"/>";
        if (cue == 3) defs += "<rect width=\"2\" height=\"6\" fill=\"#fff\"/><rect width=\"6\" height=\"2\" fill=\"#fff\"/>";
        defs += "</pattern>";
    }
    if (defs.empty()) return defs;
    return "<svg class=\"patterns\" width=\"0\" height=\"0\" style=\"position:absolute\" aria-hidden=\"true\"><defs>" +
           defs + "</defs></svg>\n";
}

namespace {

// Where the bars go: a group of bars per demo, a slot per record, the value scale.
struct Layout {
    double groupWidth = 0;
    double slot = 0;
    double barWidth = 0;
    bool narrow = false;  // values are written upwards
    double step = 0;      // between the scale's lines
    double top = 0;       // the scale's highest value
    double base = kTop + kPlotHeight;
    // SVG's y grows downwards: 0 lands on `base` (284) and `top` on 24. `top` must be above 0,
    // which LayoutOf sees to.
    double Y(double value) const { return base - value / top * kPlotHeight; }
};

Layout LayoutOf(const ResolutionFigures& figures, size_t records) {
    Layout l;
    // Counts at least one demo, so that empty figures do not divide by zero; `records` must be
    // above 0 too, which BarChartSvg ensures.
    const size_t demos = std::max<size_t>(figures.rows.size(), 1);
    const double plotWidth = kWidth - kLeft - kRight;
    l.groupWidth = plotWidth / static_cast<double>(demos);
    // For ten demos and three records, 884 / 10 gives groups of 88.4, and 88.4 * 0.78 / 3 a slot
    // of about 23. A single bar would get 689.5 and is held to 84.
    l.slot = std::min(kWidestSlot, l.groupWidth * kGroupFill / static_cast<double>(records));
    l.barWidth = std::max(1.0, l.slot - std::min(2.0, l.slot * 0.15));
    // Judged once for the chart from a sample number, this only sets the headroom below; ValueWay
    // decides for each value by its own width.
    l.narrow = TextWidth("000.0", kValueSize) + 2 > l.slot;

    double highest = 0;
    for (const DemoRow& row : figures.rows) {
        for (const Cell& c : row.cells) {
            // The whisker's upper end counts as well, or it could rise out of the plot.
            if (c.stats.n > 0) highest = std::max(highest, c.stats.mean + (c.stats.n > 1 ? c.stats.stddev : 0));
        }
    }
    // Room above the highest bar for its value, written across or upwards.
    const double wanted = highest > 0 ? highest * (l.narrow ? 1.2 : 1.08) : 10;
    // Rounding up to a whole step puts a grid line at the very top: a highest value of 100 wants
    // 108, and with a step of 20 the scale ends at 120. Without figures the 10 above keeps the
    // scale from being zero.
    l.step = NiceStep(wanted);
    l.top = std::ceil(wanted / l.step) * l.step;
    return l;
}

std::string Grid(const Layout& l) {
    std::string svg;
    // The half step of tolerance keeps the top line when repeated adding has drifted slightly past
    // `top`, without letting another line in.
    for (double v = 0; v <= l.top + l.step / 2; v += l.step) {
        svg += Line(kLeft, l.Y(v), kWidth - kRight, l.Y(v), v == 0 ? "class=\"axis\"" : "class=\"grid\"");
        svg += Text(kLeft - 6, l.Y(v) + 4, text::Fixed(v, l.step < 1 ? 1 : 0), "class=\"scale\"");
    }
    return svg + Text(kLeft - 6, kTop - 10, "fps", "class=\"scale\"");
}

// A cross where record `r` has no result, and its title.
std::string MissingMark(const Layout& l, double mid, size_t r, const std::string& who) {
    const double cross = std::min(4.0, l.barWidth / 2);
    const double base = l.base;
    const std::string stroke = std::string("stroke=\"") + RecordColour(r) + "\" class=\"cross\"";
    std::string svg = "<g class=\"missing r" + std::to_string(r + 1) + "\"><title>" +
                      text::EscapeHtml(who + ": no result") + "</title>";
    svg += Line(mid - cross, base - 10 - cross, mid + cross, base - 10 + cross, stroke);
    svg += Line(mid - cross, base - 10 + cross, mid + cross, base - 10 - cross, stroke);
    svg += Text(mid + 4, base - 20, "no result",
                Upwards(mid + 4, base - 20) + " class=\"none\" fill=\"" + kMissingGrey + "\"");
    return svg + "</g>";
}

enum class Way { kAcross, kUpwards, kLeftOut };

// How a bar's value is written: within its own slot, so that it meets no other value or bar.
Way ValueWay(const Layout& l, const std::string& value) {
    if (TextWidth(value, kValueSize) + 2 <= l.slot) return Way::kAcross;
    return l.slot >= kUpwardsSlot ? Way::kUpwards : Way::kLeftOut;
}

// Record `r`'s bar from `x`, its spread as a whisker where it has several runs, and its value.
std::string Bar(const Layout& l, const record::Stats& s, double x, size_t r, const std::string& who) {
    const double mid = x + l.barWidth / 2;
    const double barTop = l.Y(s.mean);
    std::string title = who + ": " + text::Fixed(s.mean, 2) + " fps";
    if (s.n > 1) title += " (\xC2\xB1 " + text::Fixed(s.stddev, 2) + " over " + std::to_string(s.n) + " runs)";
    // The bar's y and height keep three decimals where other coordinates have one, so that
    // rounding does not disturb the proportion to the frame rate.
    std::string svg = "<rect class=\"bar r" + std::to_string(r + 1) + "\" x=\"" + N(x) + "\" y=\"" +
                      text::Fixed(barTop, 3) + "\" width=\"" + N(l.barWidth) + "\" height=\"" +
                      text::Fixed(l.base - barTop, 3) + "\" fill=\"" + RecordFill(r) + "\"><title>" +
                      text::EscapeHtml(title) + "</title></rect>";
    double labelAt = barTop;
    if (s.n > 1 && s.stddev > 0) {
        const double high = l.Y(s.mean + s.stddev);
        // The lower end stops at zero: a mean of 5 with a deviation of 8 reaches down to the axis,
        // not below it.
        const double low = l.Y(std::max(0.0, s.mean - s.stddev));
        const double cap = std::min(8.0, l.barWidth * 0.6) / 2;
        svg += "<g class=\"spread\">" + Line(mid, low, mid, high, "") + Line(mid - cap, high, mid + cap, high, "") +
               Line(mid - cap, low, mid + cap, low, "") + "</g>";
        // The value moves above the whisker, which would otherwise run through it.
        labelAt = high;
    }
    const std::string value = text::Fixed(s.mean, 1);
    switch (ValueWay(l, value)) {
        case Way::kAcross: return svg + Text(mid, labelAt - 5, value, "class=\"value\" text-anchor=\"middle\"");
        case Way::kUpwards: {
            const double lineX = mid + kValueSize * 0.35;  // the line's middle on the bar's
            return svg + Text(lineX, labelAt - 4, value, Upwards(lineX, labelAt - 4) + " class=\"value\"");
        }
        case Way::kLeftOut: break;
    }
    return svg;
}

// "Botmatch - Rankin" on two lines below its group: kind, then map.
std::string DemoCaption(const std::string& caption, double centre, double base) {
    // Only the first " - " splits the caption, and the 3 skips its characters; a later one stays
    // in the second line.
    const size_t dash = caption.find(" - ");
    if (dash == std::string::npos) return Text(centre, base + 18, caption, "class=\"demo\" text-anchor=\"middle\"");
    return Text(centre, base + 18, caption.substr(0, dash), "class=\"demo kind\" text-anchor=\"middle\"") +
           Text(centre, base + 34, caption.substr(dash + 3), "class=\"demo\" text-anchor=\"middle\"");
}

}  // namespace

std::string BarChartSvg(const ResolutionFigures& figures, const std::vector<std::string>& recordNames) {
    const size_t records = std::max<size_t>(recordNames.size(), 1);
    const Layout l = LayoutOf(figures, records);
    const double height = kTop + kPlotHeight + kLabelsHeight;
    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + N(kWidth) + " " + N(height) +
                      "\" role=\"img\" aria-label=\"" + text::EscapeHtml("Frames per second at " + figures.resolution) +
                      "\">";
    svg += Grid(l);
    for (size_t d = 0; d < figures.rows.size(); ++d) {
        const DemoRow& row = figures.rows[d];
        const double groupLeft = kLeft + l.groupWidth * static_cast<double>(d);
        // The slots together are centred in the group, and each bar in its slot, so that the gap
        // falls half on either side.
        const double barsLeft = groupLeft + (l.groupWidth - l.slot * static_cast<double>(records)) / 2;
        // A cell's position is its record's index, so the cells must follow the order of
        // `recordNames`, with a cell of n 0 holding the place of a record without a figure.
        for (size_t r = 0; r < row.cells.size(); ++r) {
            const record::Stats& s = row.cells[r].stats;
            const double x = barsLeft + l.slot * static_cast<double>(r) + (l.slot - l.barWidth) / 2;
            const std::string who = std::to_string(r + 1) + " " + (r < recordNames.size() ? recordNames[r] : "");
            svg += s.n == 0 ? MissingMark(l, x + l.barWidth / 2, r, who) : Bar(l, s, x, r, who);
        }
        svg += DemoCaption(row.demo, groupLeft + l.groupWidth / 2, l.base);
    }
    return svg + "</svg>";
}

}  // namespace fw::compare
