#include "compare/SharePicture.h"

#include <algorithm>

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

struct Entry {
    std::string label;
    std::optional<double> value;
};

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
    void Bars(const std::vector<Entry>& entries, sys::Rgb colour) {
        double highest = 0;
        for (const Entry& e : entries) highest = std::max(highest, e.value.value_or(0.0));
        for (const Entry& e : entries) {
            Text(kLabelRight, e.label, kText, false, kInk, sys::TextAlign::kRight, kLabelRight - kMargin);
            if (e.value) {
                const int length = highest > 0 ? std::max(1, static_cast<int>(*e.value / highest * kBarRoom + 0.5)) : 1;
                picture.rects.push_back({kBarLeft, y + (kRow - kBar) / 2 - 1, length, kBar, colour});
                Text(kBarLeft + length + 6, text::Fixed(*e.value, 2), kText, true, kInk);
            } else {
                Text(kBarLeft, "no result", kText, false, kMuted);
            }
            y += kRow;
        }
    }

    sys::Picture picture;
    int y = kMargin;
};

std::string Heading(const ResolutionFigures& f) { return std::to_string(f.width) + " x " + std::to_string(f.height); }

}  // namespace

sys::Picture SharePicture(const std::vector<LoadedRecord>& records) {
    Layout l;
    l.picture.width = kSharePictureWidth;
    l.Text(kMargin, "Unreal Tournament 2004 demo benchmarks, frames per second", 16, true, kInk);
    l.y += 22;
    const std::vector<std::string> labels = records.empty() ? std::vector<std::string>() : Labels(records);
    const std::vector<ResolutionFigures> figures = CompareFigures(records);
    if (figures.empty()) {
        l.Text(kMargin, "These records hold no frame rates.", kText, false, kMuted);
        l.y += kRow;
    }
    for (const ResolutionFigures& f : figures) {
        std::vector<Entry> entries;
        if (records.size() == 1) {
            l.Heading(Heading(f));
            for (const DemoRow& row : f.rows) {
                const record::Stats& s = row.cells[0].stats;
                entries.push_back({row.demo, s.n > 0 ? std::optional<double>(s.mean) : std::nullopt});
            }
            l.Bars(entries, kDemoBar);
            continue;
        }
        const Overall overall = OverallFigures(f, records.size());
        const size_t n = overall.demos.size();
        l.Heading(Heading(f) + ", overall: geometric mean over " +
                  (n == 1 ? std::string("1 demo") : std::to_string(n) + " demos"));
        for (size_t i = 0; i < records.size(); ++i) {
            entries.push_back({labels[i], n > 0 ? overall.means[i] : std::nullopt});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.value.has_value() != b.value.has_value()) return a.value.has_value();
            return a.value && *a.value > *b.value;
        });
        l.Bars(entries, kOverallBar);
    }

    l.Heading(records.size() == 1 ? "Machine" : "Machines");
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string line = records.size() == 1 ? MachineLine(records[i]) : MachineOf(labels[i], records[i]);
        l.Text(kMargin, line.empty() ? "not recorded" : line, 11, false, kInk, sys::TextAlign::kLeft,
               kSharePictureWidth - 2 * kMargin);
        l.y += 15;
    }
    l.y += 8;
    l.Text(kSharePictureWidth - kMargin, std::string("Made with ") + kToolName + " " + kToolVersion, 10, false,
           kMuted, sys::TextAlign::kRight);
    l.y += 14 + kMargin;
    l.picture.height = l.y;
    return l.picture;
}

}  // namespace fw::compare
