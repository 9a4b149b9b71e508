/*
 * Draws a ranking as an SVG string, written from front to back. The entries are sorted by value
 * before ranks are given, since a tie is judged against the row above. The highest value with its
 * spread then sets the scale, and x maps a figure onto it for grid, bars, marks and whiskers
 * alike. Rows stand where sorting put them, while labels and the r classes follow Ranked::record,
 * the place before sorting.
 */
#include "compare/RankingChart.h"

#include <algorithm>
#include <cmath>

#include "compare/ChartScale.h"
#include "compare/TextWidth.h"
#include "text/Html.h"
#include "text/Text.h"

namespace fw::compare {

namespace {

constexpr double kWidth = 960;
constexpr double kLabelRight = 244;  // labels end here, right-aligned
constexpr double kBarLeft = 252;
constexpr double kValueRoom = 64;  // right of the longest possible bar, for its value
constexpr double kTop = 4;
constexpr double kRowPitch = 20;
constexpr double kBarHeight = 14;
constexpr double kScaleHeight = 22;
constexpr double kLabelSize = 12;  // px, as the style sheet sets .label
constexpr double kCapHalf = 3.5;

std::string N(double v) { return text::Fixed(v, 1); }

std::string Line(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\"/>";
}

}  // namespace

std::string RankingChartSvg(std::vector<Ranked> entries, const std::vector<std::string>& labels,
                            const std::string& title, const std::string& extraClass) {
    // Fastest first; the records without a figure last, each group in the records' order.
    std::stable_sort(entries.begin(), entries.end(), [](const Ranked& a, const Ranked& b) {
        if (a.value.has_value() != b.value.has_value()) return a.value.has_value();
        // Here both have a value or both lack one, so testing a alone suffices; two without one
        // compare equal and keep their order.
        return a.value && *a.value > *b.value;
    });

    // Shared ranks: a record within noise of the one above takes its rank.
    std::vector<size_t> ranks(entries.size(), 0);
    std::vector<bool> tied(entries.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        ranks[i] = i + 1;
        // The first row, rows without a value and pairs without both estimates keep their own
        // position as rank.
        if (i == 0 || !entries[i].value || !entries[i].estimate || !entries[i - 1].estimate) continue;
        // Ties chain from row to row: if the second is within noise of the first and the third of
        // the second, all three show "1=" and a separate fourth shows 4, even where first and
        // third differ. The row above is marked as well, so that it carries the "=" too.
        if (record::WelchDiffers(*entries[i - 1].estimate, *entries[i].estimate) == false) {
            tied[i] = true;
            ranks[i] = ranks[i - 1];
            tied[i - 1] = true;
        }
    }

    double highest = 0;
    for (const Ranked& e : entries) {
        // The spread is included so that the longest whisker still ends inside the plot.
        if (e.value) highest = std::max(highest, *e.value + e.spread.value_or(0));
    }
    const double step = highest > 0 ? NiceStep(highest) : 10;
    // Rounds up to a whole step: a highest of 87 with a step of 20 gives a top of 100, and x(50)
    // is then 252 + 0.5 * 644 = 574. Without a positive figure a step of 10 and a top of 50 apply,
    // which keeps x from dividing by zero.
    const double top = highest > 0 ? std::ceil(highest / step) * step : 50;
    const double plotWidth = kWidth - kBarLeft - kValueRoom;
    auto x = [&](double value) { return kBarLeft + value / top * plotWidth; };

    const double rowsHeight = kRowPitch * static_cast<double>(entries.size());
    const double base = kTop + rowsHeight;
    const double height = base + kScaleHeight;
    std::string svg = "<svg class=\"ranking" + (extraClass.empty() ? "" : " " + extraClass) + "\" viewBox=\"0 0 " +
                      N(kWidth) + " " + N(height) + "\" role=\"img\" aria-label=\"" + text::EscapeHtml(title) + "\">";

    // Scale: grid lines up through the rows, numbers below.
    svg += "<g class=\"grid\">";
    // Half a step of slack keeps the last line when repeated addition lands slightly above top.
    for (double v = step; v <= top + step / 2; v += step) svg += Line(x(v), kTop, x(v), base);
    svg += "</g><g class=\"axis\">" + Line(kBarLeft, kTop, kBarLeft, base) + "</g>";
    for (double v = 0; v <= top + step / 2; v += step) {
        svg += "<text class=\"scale\" x=\"" + N(x(v)) + "\" y=\"" + N(base + 15) + "\">" + text::Fixed(v, step < 1 ? 1 : 0) +
               "</text>";
    }

    for (size_t i = 0; i < entries.size(); ++i) {
        const Ranked& e = entries[i];
        const std::string number = std::to_string(e.record + 1);
        // A record beyond the labels given is called by its number, counted from 1.
        const std::string& label = e.record < labels.size() ? labels[e.record] : number;
        const double rowTop = kTop + kRowPitch * static_cast<double>(i);
        const double middle = rowTop + kRowPitch / 2;
        const std::string baseline = N(middle + 4);

        // The r class normally sits on the bar, so a row without a bar carries it on the group.
        svg += e.value ? (tied[i] ? "<g class=\"row tied\">" : "<g class=\"row\">") : "<g class=\"row missing r" + number + "\">";
        if (e.value) {
            svg += "<text class=\"rank\" x=\"4\" y=\"" + baseline + "\">" + std::to_string(ranks[i]) +
                   (tied[i] ? "=" : "") + "</text>";
        }
        const std::string shown = CutToWidth(label, kLabelRight - 4, kLabelSize);
        svg += "<text class=\"label\" x=\"" + N(kLabelRight) + "\" y=\"" + baseline + "\">";
        if (shown != label) svg += "<title>" + text::EscapeHtml(label) + "</title>";
        svg += text::EscapeHtml(shown) + "</text>";

        if (!e.value) {
            const double cx = kBarLeft + 9;
            svg += "<g class=\"cross\">" + Line(cx - 4, middle - 4, cx + 4, middle + 4) +
                   Line(cx - 4, middle + 4, cx + 4, middle - 4) + "</g>";
            svg += "<text class=\"none\" x=\"" + N(cx + 10) + "\" y=\"" + baseline + "\">no result</text></g>";
            continue;
        }
        const double end = x(*e.value);
        std::string tip = label + ": " + text::Fixed(*e.value, 2) + " fps";
        if (e.spread) tip += " (\xC2\xB1 " + text::Fixed(*e.spread, 2) + " over " + std::to_string(e.runs) + " runs)";
        if (e.ciLow && e.ciHigh) tip += ", 95 % CI " + text::Fixed(*e.ciLow, 2) + " to " + text::Fixed(*e.ciHigh, 2);
        if (e.low) tip += ", lowest " + text::Fixed(*e.low, 2) + " fps";
        if (tied[i]) tip += ", tied within noise";
        // The width has three decimals where positions have one, which keeps it closer to the
        // proportion of the values.
        svg += "<rect class=\"bar r" + number + "\" x=\"" + N(kBarLeft) + "\" y=\"" + N(middle - kBarHeight / 2) +
               "\" width=\"" + text::Fixed(end - kBarLeft, 3) + "\" height=\"" + N(kBarHeight) + "\"><title>" + text::EscapeHtml(tip) +
               "</title></rect>";
        if (e.low && *e.low >= 0 && *e.low <= top) {
            // A line, as the whiskers are: the mark belongs to the bar, not to its text.
            svg += "<line class=\"low\" x1=\"" + N(x(*e.low)) + "\" y1=\"" + N(middle - kBarHeight / 2) + "\" x2=\"" +
                   N(x(*e.low)) + "\" y2=\"" + N(middle + kBarHeight / 2) + "\"/>";
        }
        double valueAt = end;
        if (e.spread && *e.spread > 0) {
            // Stops at 0 so that the whisker does not cross the axis: 10 with a spread of 12 gets
            // one from 0 to 22.
            const double low = x(std::max(0.0, *e.value - *e.spread));
            const double high = x(*e.value + *e.spread);
            svg += "<g class=\"spread\">" + Line(low, middle, high, middle) +
                   Line(low, middle - kCapHalf, low, middle + kCapHalf) +
                   Line(high, middle - kCapHalf, high, middle + kCapHalf) + "</g>";
            // The number moves past the whisker's right end, which would otherwise run through it.
            valueAt = high;
        }
        svg += "<text class=\"value\" x=\"" + N(valueAt + 5) + "\" y=\"" + baseline + "\">" + text::Fixed(*e.value, 1) +
               "</text></g>";
    }
    svg += "</svg>";
    return svg;
}

}  // namespace fw::compare
