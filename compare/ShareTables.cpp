/*
 * Turns loaded benchmark records into text ready to paste, in one of three formats. ShareTables
 * has Gather work out the shared settings, the sections and the machine lines once, then passes
 * them to Bbcode, Markdown or PlainText, so the formats differ in markup and layout but not in
 * figures or order. Labels, ranking entries and records are matched by index, so the order of the
 * records must stay the same from Labels to MachineOf. Gathered texts are kept unescaped; each
 * writer replaces or escapes its format's marks in cells, settings and machine lines as it writes
 * them.
 */
#include "compare/ShareTables.h"

#include <algorithm>

#include "compare/ComparePage.h"
#include "compare/Facts.h"
#include "compare/Labels.h"
#include "product/MakerInfo.h"
#include "text/Text.h"

namespace fw::compare {

namespace {

constexpr const char* kTitle = "Unreal Tournament 2004 demo benchmarks, frames per second";

// One table of a resolution: a head row, body rows, and which columns hold numbers.
struct Table {
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
    // Holds one entry per head column: Markdown writes its alignment row from it and PlainText
    // indexes it by column, so a new column needs an entry here too.
    std::vector<bool> numeric;
};

struct Section {
    std::string heading;
    Table table;
    std::string note;  // below the table; empty: none
};

// What every format writes, in the same order.
struct Shared {
    std::string settings;  // the settings all records share; empty when they differ
    std::vector<Section> sections;
    std::vector<std::string> machines;  // "label: machine"
};

std::string ResolutionHeading(const ResolutionFigures& f) {
    return std::to_string(f.width) + " x " + std::to_string(f.height);
}

// Needs at least one record, because it compares all of them with the first; Gather returns before
// this call when there are none. Only renderer and detail are compared.
std::string SharedSettings(const std::vector<LoadedRecord>& records) {
    const record::Settings& first = records.front().record.settings;
    for (const LoadedRecord& r : records) {
        if (r.record.settings.renderer != first.renderer || r.record.settings.detail != first.detail) return {};
    }
    std::string text = first.renderer;
    // The comma is written only between two parts: "Direct3D" and "High" give "Direct3D, High",
    // while an empty renderer gives "High" alone.
    if (!first.detail.empty()) text += (text.empty() ? "" : ", ") + first.detail;
    return text;
}

// Per resolution the demos as rows, a column per record.
Section ColumnsSection(const ResolutionFigures& f, const std::vector<std::string>& labels) {
    Section section{ResolutionHeading(f), {}, {}};
    section.table.head.push_back("Demo");
    section.table.numeric.push_back(false);
    for (const std::string& label : labels) {
        section.table.head.push_back(label);
        section.table.numeric.push_back(true);
    }
    for (const DemoRow& row : f.rows) {
        std::vector<std::string> cells{row.demo};
        // Cells carry no label of their own: they stand under the right heads only while a row's
        // cells follow the order of the records.
        for (const Cell& c : row.cells) cells.push_back(ShareFigure(c));
        section.table.rows.push_back(std::move(cells));
    }
    return section;
}

// Per resolution the records ranked by their overall figure, fastest first; those without one last.
Section RankingSection(const ResolutionFigures& f, const std::vector<std::string>& labels) {
    Section section{ResolutionHeading(f), {{"#", "Record", "Overall fps"}, {}, {true, false, true}}, {}};
    const Overall overall = OverallFigures(f, labels.size());
    // Sorts indices rather than the figures, so that means, interval bounds and labels can all
    // still be looked up by record.
    std::vector<size_t> order(labels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Two records without a mean, or with equal means, compare as equal, and the stable sort then
    // keeps them in record order. Means of 50, none and 60 give the order 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (overall.means[a].has_value() != overall.means[b].has_value()) return overall.means[a].has_value();
        return overall.means[a] && *overall.means[a] > *overall.means[b];
    });
    // Counts only the rows that have a figure. Equal figures still get successive places, and a
    // row without one shows "-".
    size_t place = 0;
    for (size_t i : order) {
        // A mean counts only when at least one demo stands behind it; with no common demo every
        // row reads "no result", which agrees with the note below the table.
        const bool has = overall.means[i].has_value() && !overall.demos.empty();
        std::string figure = has ? text::Fixed(*overall.means[i], 2) : "no result";
        // The bounds may be absent for a record, or the lists shorter than the labels. Only the
        // size of ciLow is tested, so ciHigh must be as long.
        if (has && i < overall.ciLow.size() && overall.ciLow[i] && overall.ciHigh[i]) {
            figure += " (95 % CI " + text::Fixed(*overall.ciLow[i], 2) + " to " + text::Fixed(*overall.ciHigh[i], 2) + ")";
        }
        section.table.rows.push_back({has ? std::to_string(++place) : "-", labels[i], figure});
    }
    std::string demos;
    // Joins the names as a sentence does: one stands alone, two give "A and B", three give "A, B
    // and C".
    for (size_t i = 0; i < overall.demos.size(); ++i) {
        demos += (i == 0 ? "" : i + 1 == overall.demos.size() ? " and " : ", ") + overall.demos[i];
    }
    section.note = demos.empty() ? "No demo has a figure in every record here."
                                 : "Geometric mean over the demos that every record with figures here has: " +
                                       demos + ".";
    return section;
}

// No records leave everything empty, and the writers then still give the title and an empty
// machines part. The choice between ranking and columns is made once from the number of records,
// so all resolutions of a post have the same kind of table.
Shared Gather(const std::vector<LoadedRecord>& records) {
    Shared shared;
    if (records.empty()) return shared;
    shared.settings = SharedSettings(records);
    const std::vector<std::string> labels = Labels(records);
    const bool ranking = records.size() >= kRankingFrom;
    for (const ResolutionFigures& f : CompareFigures(records)) {
        shared.sections.push_back(ranking ? RankingSection(f, labels) : ColumnsSection(f, labels));
    }
    for (size_t i = 0; i < records.size(); ++i) shared.machines.push_back(MachineOf(labels[i], records[i]));
    return shared;
}

// The characters a code point takes on a fixed-width screen: one per UTF-8 sequence.
size_t Columns(std::string_view text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted: "é" is the bytes C3 A9,
    // of which only C3 adds one.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Padded(const std::string& text, size_t width, bool right) {
    // The comparison comes first because the sizes are unsigned: a text wider than the column
    // would otherwise wrap to a huge pad. Such a text is returned whole, not cut.
    const size_t pad = width > Columns(text) ? width - Columns(text) : 0;
    return right ? std::string(pad, ' ') + text : text + std::string(pad, ' ');
}

// phpBB has no way to write a bracket that is not read as a tag's: round ones stand in.
std::string BbcodeCell(std::string text) {
    std::replace(text.begin(), text.end(), '[', '(');
    std::replace(text.begin(), text.end(), ']', ')');
    return text;
}

// Markdown's marks written as themselves, and a cell's bar kept from ending the cell.
std::string MarkdownCell(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is in the set too, so one already in the text cannot merge with the one
        // added here: "a_b" becomes "a\_b".
        if (std::string_view("\\|*_`[]<>#").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string Bbcode(const Shared& s) {
    std::string out = std::string("[b]") + kTitle + "[/b] (" + kToolName + " " + kToolVersion + ")\n";
    if (!s.settings.empty()) out += BbcodeCell(s.settings) + "\n";
    for (const Section& section : s.sections) {
        out += "\n[b]" + section.heading + "[/b]\n[table]\n[tr]";
        for (const std::string& h : section.table.head) out += "[th]" + BbcodeCell(h) + "[/th]";
        out += "[/tr]\n";
        for (const auto& row : section.table.rows) {
            out += "[tr]";
            for (const std::string& cell : row) out += "[td]" + BbcodeCell(cell) + "[/td]";
            out += "[/tr]\n";
        }
        out += "[/table]\n";
        if (!section.note.empty()) out += "[size=85]" + section.note + "[/size]\n";
    }
    out += "\n[b]Machines[/b]\n[list]\n";
    for (const std::string& m : s.machines) out += "[*]" + BbcodeCell(m) + "\n";
    return out + "[/list]\n";
}

std::string Markdown(const Shared& s) {
    std::string out = std::string("**") + kTitle + "** (" + kToolName + " " + kToolVersion + ")\n";
    // The line break in front makes a blank line after the title, without which Markdown would run
    // the settings into the title's paragraph.
    if (!s.settings.empty()) out += "\n" + MarkdownCell(s.settings) + "\n";
    for (const Section& section : s.sections) {
        out += "\n### " + section.heading + "\n\n|";
        for (const std::string& h : section.table.head) out += " " + MarkdownCell(h) + " |";
        out += "\n|";
        // The delimiter row is what makes the lines a table; "--:" aligns a number column right,
        // ":--" a text column left.
        for (bool numeric : section.table.numeric) out += numeric ? " --: |" : " :-- |";
        out += "\n";
        for (const auto& row : section.table.rows) {
            out += "|";
            for (const std::string& cell : row) out += " " + MarkdownCell(cell) + " |";
            out += "\n";
        }
        if (!section.note.empty()) out += "\n" + section.note + "\n";
    }
    out += "\n### Machines\n\n";
    for (const std::string& m : s.machines) out += "- " + MarkdownCell(m) + "\n";
    return out;
}

// Works in two passes per table: it first measures the widest cell of each column, head included,
// then writes the lines with those widths. Widths start anew for each section.
std::string PlainText(const Shared& s) {
    std::string out = std::string(kTitle) + " (" + kToolName + " " + kToolVersion + ")\n";
    if (!s.settings.empty()) out += s.settings + "\n";
    for (const Section& section : s.sections) {
        const Table& t = section.table;
        std::vector<size_t> widths;
        for (const std::string& h : t.head) widths.push_back(Columns(h));
        for (const auto& row : t.rows) {
            for (size_t c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], Columns(row[c]));
        }
        // Writes head, rule and body alike, with two blanks between columns. Number columns are
        // padded on the left, so with a width of 5 "9.80" becomes " 9.80" and stands under
        // "61.50". Cells beyond the head's columns are left out.
        auto line = [&](const std::vector<std::string>& cells) {
            std::string text;
            for (size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
                if (c > 0) text += "  ";
                const bool last = c + 1 == cells.size();
                // No blanks at a line's end.
                text += last && !t.numeric[c] ? cells[c] : Padded(cells[c], widths[c], t.numeric[c]);
            }
            return text + "\n";
        };
        out += "\n" + section.heading + "\n" + line(t.head);
        std::vector<std::string> rule;
        // Dashes as wide as the column need no padding, so the rule lines up with the text above
        // and below.
        for (size_t w : widths) rule.push_back(std::string(w, '-'));
        out += line(rule);
        for (const auto& row : t.rows) out += line(row);
        if (!section.note.empty()) out += section.note + "\n";
    }
    out += "\nMachines\n";
    for (const std::string& m : s.machines) out += m + "\n";
    return out;
}

// "Windows XP (5.1 build 2600, Service Pack 3)": the name readers know, then what the record says.
std::string WindowsName(const sys::SystemFacts& s) {
    // Without a version there is no name at all, and MachineLine then leaves Windows out instead
    // of writing a bare word.
    if (!s.windowsVersion) return {};
    const std::string& v = *s.windowsVersion;
    // A missing build counts as 0, so version "10.0" without one is named Windows 10.
    const int build = s.windowsBuild.value_or(0);
    // Windows 11 also reports version 10.0, so only the build tells them apart: 19045 gives "10",
    // 22631 gives "11". A version not listed keeps its number, as in "Windows 6.4", without
    // brackets.
    const char* name = v == "5.0"   ? "2000"
                       : v == "5.1" ? "XP"
                       : v == "5.2" ? "XP x64"
                       : v == "6.0" ? "Vista"
                       : v == "6.1" ? "7"
                       : v == "6.2" ? "8"
                       : v == "6.3" ? "8.1"
                       : v == "10.0" ? (build >= 22000 ? "11" : "10")
                                     : nullptr;
    std::string detail = v;
    if (s.windowsBuild) detail += " build " + std::to_string(*s.windowsBuild);
    if (s.servicePack) detail += ", " + *s.servicePack;
    return name != nullptr ? std::string("Windows ") + name + " (" + detail + ")" : "Windows " + detail;
}

}  // namespace

// The match is exact and letter case counts: "Markdown" names no format.
std::optional<ShareFormat> ShareFormatNamed(std::string_view word) {
    if (word == "bbcode") return ShareFormat::kBbcode;
    if (word == "markdown") return ShareFormat::kMarkdown;
    if (word == "text") return ShareFormat::kText;
    return std::nullopt;
}

std::string ShareFigure(const Cell& cell) {
    const record::Stats& stats = cell.stats;
    if (stats.n == 0) return "no result";
    std::string text = text::Fixed(stats.mean, 2);
    // A single run has no spread to tell, so deviation, run count and interval appear from two
    // runs on; the interval also needs both of its bounds.
    if (stats.n > 1) {
        text += " +/- " + text::Fixed(stats.stddev, 2) + " (" + std::to_string(stats.n) + " runs";
        if (stats.ciLow && stats.ciHigh) {
            text += ", 95 % CI " + text::Fixed(*stats.ciLow, 2) + " to " + text::Fixed(*stats.ciHigh, 2);
        }
        text += ")";
    }
    // The lows have a count of their own and stand outside the brackets, so a single run can show
    // them too. The value is their mean.
    if (cell.row.lows.n > 0) text += ", lowest " + text::Fixed(cell.row.lows.mean, 2);
    return text;
}

std::string MachineLine(const LoadedRecord& record) {
    std::string line;
    // Adds a fact only when its key is known and its value is not empty. The comma depends on what
    // the line already holds, so a missing adapter leaves no stray comma before "driver".
    auto add = [&](const char* key, const char* before) {
        const Fact* fact = FactByKey(key);
        if (const std::string value = fact != nullptr ? fact->value(record) : std::string(); !value.empty()) {
            line += (line.empty() ? "" : ", ") + std::string(before) + value;
        }
    };
    add("display_adapter", "");
    add("display_driver", "driver ");
    add("processor", "");
    if (const std::string windows = WindowsName(record.record.system); !windows.empty()) {
        line += (line.empty() ? "" : ", ") + windows;
    }
    return line;
}

std::string MachineOf(const std::string& label, const LoadedRecord& record) {
    const std::string machine = MachineLine(record);
    if (machine.empty()) return label + ": not recorded";
    // Searching backwards from position 0 can match only at the start. The label "GeForce 6800"
    // before "GeForce 6800 GT, driver 91.47" would say the same thing twice, so the line stands
    // alone.
    if (machine.rfind(label, 0) == 0) return machine;
    return label + ": " + machine;
}

std::string ShareTables(const std::vector<LoadedRecord>& records, ShareFormat format) {
    const Shared shared = Gather(records);
    switch (format) {
        case ShareFormat::kBbcode: return Bbcode(shared);
        case ShareFormat::kMarkdown: return Markdown(shared);
        // Plain text is returned after the switch, so the function has a result for every value of
        // the format.
        case ShareFormat::kText: break;
    }
    return PlainText(shared);
}

}  // namespace fw::compare
