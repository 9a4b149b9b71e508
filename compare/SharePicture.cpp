/*
 * Lays out a picture of the comparison as positioned texts and rectangles; nothing is drawn here.
 * Layout carries a cursor, y, that moves down as parts are added, so the order of the calls is the
 * order on the picture. Several records get one overall ranking, a single record gets bars per
 * demo under a heading for each resolution, and the machines follow in both cases. The picture's
 * height is taken from the cursor at the end.
 */
#include "compare/SharePicture.h"

#include <algorithm>

#include "compare/Facts.h"
#include "compare/Labels.h"
#include "compare/ShareTables.h"
#include "product/MakerInfo.h"
#include "text/Text.h"

namespace fw::compare {

namespace {

constexpr int kMargin = 16;
constexpr int kLabelRight = 276;  // labels end here, cut short before it
constexpr int kBarLeft = 284;
constexpr int kBarRoom = 420;     // the longest bar; its value follows it
constexpr int kRow = 18;
constexpr int kBar = 12;
constexpr int kText = 12;
constexpr sys::Rgb kInk = 0x222222;
constexpr sys::Rgb kMuted = 0x666666;
constexpr sys::Rgb kOverallBar = 0xD55E00;
constexpr sys::Rgb kDemoBar = 0x0072B2;
constexpr sys::Rgb kRule = 0xDDDDDD;
constexpr int kColumn = 52;                // another resolution's overall figure
constexpr size_t kLinePerMachineUpTo = 12;  // more records: smaller rows, the shared machine once

struct Entry {
    std::string label;
    std::optional<double> value;
};

// Text writes at y without moving it, so its callers advance y themselves; Heading and Bars leave
// it below what they added. Changes to row, bar and textSize have to come before Bars is called.
class Layout {
public:
    void Text(int x, std::string text, int size, bool bold, sys::Rgb colour,
              sys::TextAlign align = sys::TextAlign::kLeft, int maxWidth = 0) {
        picture.texts.push_back({x, y, std::move(text), size, bold, colour, align, maxWidth});
    }
    void Heading(const std::string& text) {
        y += 10;
        Text(kMargin, text, 14, true, kInk);
        y += 20;
        picture.rects.push_back({kMargin, y - 3, kSharePictureWidth - 2 * kMargin, 1, kRule});
        y += 4;
    }
    // Bars for the entries in the order given, their lengths against the highest value.
    void Bars(const std::vector<Entry>& entries, sys::Rgb colour, int room) {
        double highest = 0;
        for (const Entry& e : entries) highest = std::max(highest, e.value.value_or(0.0));
        for (const Entry& e : entries) {
            Text(kLabelRight, e.label, textSize, false, kInk, sys::TextAlign::kRight, kLabelRight - kMargin);
            if (e.value) {
                // Rounds to whole pixels but keeps at least 1, so a tiny value still shows a bar:
                // with a highest of 80 and a room of 420, 60 gives 315 and 0.05 gives 1. If the
                // highest is 0, the division is skipped.
                const int length = highest > 0 ? std::max(1, static_cast<int>(*e.value / highest * room + 0.5)) : 1;
                // Whole-number halves: a row of 18 with a bar of 12 puts it at y + 2, a row of 15
                // with a bar of 10 at y + 1.
                picture.rects.push_back({kBarLeft, y + (row - bar) / 2 - 1, length, bar, colour});
                Text(kBarLeft + length + 6, text::Fixed(*e.value, 2), textSize, true, kInk);
            } else {
                Text(kBarLeft, "no result", textSize, false, kMuted);
            }
            y += row;
        }
    }

    sys::Picture picture;
    int y = kMargin;
    int row = kRow;
    int bar = kBar;
    int textSize = kText;
};

std::string Heading(const ResolutionFigures& f) { return std::to_string(f.width) + " x " + std::to_string(f.height); }

// The resolution the ranking's bars are of: the one where the most records have an overall
// figure, the larger of those that tie.
size_t RankingResolution(const std::vector<ResolutionFigures>& figures, const std::vector<Overall>& overall) {
    size_t best = 0, most = 0;
    for (size_t i = 0; i < figures.size(); ++i) {
        size_t n = 0;
        for (const auto& mean : overall[i].means) n += mean.has_value() && !overall[i].demos.empty();
        // On a tie the later index wins, which is the larger resolution as long as the figures run
        // from small to large.
        if (n >= most) {
            best = i;
            most = n;
        }
    }
    return best;
}

// The overall ranking at one resolution, fastest first, with each record's overall figure at
// the other resolutions in columns at the right.
void Ranking(Layout& l, const std::vector<ResolutionFigures>& figures, const std::vector<std::string>& labels) {
    // Needs at least one resolution in figures, since figures[at] and overall[at] are read
    // unchecked; SharePicture tests for that before calling.
    std::vector<Overall> overall;
    for (const ResolutionFigures& f : figures) overall.push_back(OverallFigures(f, labels.size()));
    const size_t at = RankingResolution(figures, overall);
    const size_t n = overall[at].demos.size();
    l.Heading("Overall ranking at " + Heading(figures[at]));
    l.Text(kMargin, "Geometric mean over the " + (n == 1 ? std::string("demo") : std::to_string(n) + " demos") +
                        " every record with figures there has, fastest first.",
           11, false, kMuted);
    l.y += 16;

    const int others = static_cast<int>(figures.size()) - 1;
    const int columnsLeft = kSharePictureWidth - kMargin - others * kColumn;
    if (others > 0) {
        int x = columnsLeft;
        for (size_t i = 0; i < figures.size(); ++i) {
            if (i == at) continue;
            // Moved before use because x is the column's right edge; the last column thus ends
            // exactly at the right margin.
            x += kColumn;
            l.Text(x, std::to_string(figures[i].width) + "x" + std::to_string(figures[i].height), 10, true, kMuted,
                   sys::TextAlign::kRight);
        }
        l.y += 14;
    }
    std::vector<size_t> order(labels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto& means = overall[at].means;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (means[a].has_value() != means[b].has_value()) return means[a].has_value();
        return means[a] && *means[a] > *means[b];
    });
    std::vector<Entry> entries;
    // With no demo to average over, the means are set aside and each record reads "no result".
    for (size_t i : order) entries.push_back({labels[i], n > 0 ? means[i] : std::nullopt});
    // Bars moves y down, so the start is kept for a second pass that writes the columns beside the
    // same rows. That pass has to follow the same order and row height, or figures land beside the
    // wrong record.
    const int top = l.y;
    // The 56 pixels held back are for the value written after the longest bar, before the columns
    // begin.
    l.Bars(entries, kOverallBar, columnsLeft - kBarLeft - 56);
    int y = top;
    for (size_t i : order) {
        int x = columnsLeft;
        for (size_t r = 0; r < figures.size(); ++r) {
            if (r == at) continue;
            x += kColumn;
            const std::optional<double>& v = overall[r].demos.empty() ? std::nullopt : overall[r].means[i];
            l.picture.texts.push_back({x, y, v ? text::Fixed(*v, 1) : "-", l.textSize, false, kInk,
                                       sys::TextAlign::kRight, 0});
        }
        y += l.row;
    }
}

// What every record's machine shares, once: for many records a line each would not fit.
std::string SharedMachine(const std::vector<LoadedRecord>& records) {
    std::string shared;
    for (const char* key : {"display_adapter", "display_driver", "processor", "windows"}) {
        const Fact* fact = FactByKey(key);
        // Differs counts a missing value as a difference, so a fact that some records lack is left
        // out here; one that all lack gets through and is dropped by the empty test below.
        if (fact == nullptr || Differs(*fact, records)) continue;
        if (const std::string value = fact->value(records.front()); !value.empty()) {
            shared += (shared.empty() ? "" : ", ") + std::string(fact->Alone()) + " " + value;
        }
    }
    return shared;
}

}  // namespace

sys::Picture SharePicture(const std::vector<LoadedRecord>& records) {
    Layout l;
    l.picture.width = kSharePictureWidth;
    if (records.size() > kLinePerMachineUpTo) {
        l.row = 15;
        l.bar = 10;
        l.textSize = 11;
    }
    l.Text(kMargin, "Unreal Tournament 2004 demo benchmarks, frames per second", 16, true, kInk);
    l.y += 22;
    const std::vector<std::string> labels = records.empty() ? std::vector<std::string>() : Labels(records);
    const std::vector<ResolutionFigures> figures = CompareFigures(records);
    if (figures.empty()) {
        l.Text(kMargin, "These records hold no frame rates.", kText, false, kMuted);
        l.y += kRow;
    } else if (records.size() > 1) {
        Ranking(l, figures, labels);
    }
    // With several records this runs over an empty list, as Ranking has already covered them.
    for (const ResolutionFigures& f : records.size() == 1 ? figures : std::vector<ResolutionFigures>()) {
        l.Heading(Heading(f));
        std::vector<Entry> entries;
        for (const DemoRow& row : f.rows) {
            const record::Stats& s = row.cells[0].stats;
            // A demo without runs keeps its row and reads "no result" instead of showing a mean of
            // nothing.
            entries.push_back({row.demo, s.n > 0 ? std::optional<double>(s.mean) : std::nullopt});
        }
        l.Bars(entries, kDemoBar, kBarRoom);
    }

    l.Heading(records.size() == 1 ? "Machine" : "Machines");
    const int lineWidth = kSharePictureWidth - 2 * kMargin;
    if (records.size() > kLinePerMachineUpTo) {
        const std::string shared = SharedMachine(records);
        l.Text(kMargin, shared.empty() ? "Each record is named by what tells it apart from the others."
                                       : "All: " + shared + ". Each record is named by what tells it apart.",
               11, false, kInk, sys::TextAlign::kLeft, lineWidth);
        l.y += 15;
    }
    // Above 12 records the condition fails at once, since the summary line takes the place of a
    // line per record.
    for (size_t i = 0; i < records.size() && records.size() <= kLinePerMachineUpTo; ++i) {
        const std::string line = records.size() == 1 ? MachineLine(records[i]) : MachineOf(labels[i], records[i]);
        l.Text(kMargin, line.empty() ? "not recorded" : line, 11, false, kInk, sys::TextAlign::kLeft, lineWidth);
        l.y += 15;
    }
    l.y += 8;
    l.Text(kSharePictureWidth - kMargin, std::string("Made with ") + kToolName + " " + kToolVersion, 10, false,
           kMuted, sys::TextAlign::kRight);
    l.y += 14 + kMargin;
    // Read last, after the cursor has passed the footer and the bottom margin; whatever is added
    // to the picture has to move y before this or it may fall outside.
    l.picture.height = l.y;
    return l.picture;
}

}  // namespace fw::compare
