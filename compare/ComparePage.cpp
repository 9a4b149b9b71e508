#include "compare/ComparePage.h"

#include <functional>

#include "compare/BarChart.h"
#include "compare/HtmlText.h"
#include "product/MakerInfo.h"

namespace fw::compare {

namespace {

constexpr const char* kTimes = "\xC3\x97";    // ×
constexpr const char* kPlusMinus = "\xC2\xB1";  // ±
constexpr const char* kUnknown = "\xE2\x80\x94";  // —, a fact the record does not hold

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
td.none { color: #999; text-align: right; }
table.facts th[scope=row] { font-weight: normal; color: #555; white-space: nowrap; }
table.facts tr.group th { padding-top: 12px; font-weight: 600; color: #222; border-bottom: 2px solid #ccc; }
table.facts tr.differs td { background: #fff4d6; }
table.facts tr.differs th[scope=row]::after { content: " \2260"; color: #b45309; font-weight: bold; }
footer { margin-top: 24px; color: #666; font-size: 12px; }
)";

std::string Key(size_t index) {
    return std::string("<span class=\"key\" style=\"background:") + RecordColour(index) + "\"></span>";
}

std::string Nameplate(size_t index, const std::string& name) {
    return Key(index) + "<span class=\"num\">" + std::to_string(index + 1) + "</span>" + Escape(name);
}

std::string ResolutionHeading(const ResolutionFigures& f) {
    return std::to_string(f.width) + " " + kTimes + " " + std::to_string(f.height);
}

std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string Text(const std::optional<std::string>& s) { return s.value_or(""); }
std::string Whole(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); }

std::string Memory(const std::optional<unsigned long long>& bytes) {
    if (!bytes) return std::string();
    return Fixed(static_cast<double>(*bytes) / (1024.0 * 1024.0 * 1024.0), 1) + " GiB";
}

std::string Windows(const sys::SystemFacts& s) {
    if (!s.windowsVersion) return std::string();
    std::string text = *s.windowsVersion;
    if (s.windowsBuild) text += " build " + std::to_string(*s.windowsBuild);
    if (s.servicePack) text += ", " + *s.servicePack;
    return text;
}

std::string Mode(const std::optional<sys::DisplayMode>& m) {
    if (!m) return std::string();
    std::string text = std::to_string(m->width) + " " + kTimes + " " + std::to_string(m->height) + ", " +
                       std::to_string(m->bitsPerPixel) + " bit";
    if (m->refreshHz) text += ", " + std::to_string(*m->refreshHz) + " Hz";
    return text;
}

// A row of facts: its label, and how to read it from a record ("" when the record lacks it).
struct Fact {
    const char* label;
    std::function<std::string(const LoadedRecord&)> value;
};
struct FactGroup {
    const char* title;
    bool markDifferences;  // a record's own name and times always differ: no mark for them
    std::vector<Fact> facts;
};

std::vector<FactGroup> FactGroups() {
    using L = const LoadedRecord&;
    return {
        {"Record", false,
         {{"File", [](L r) { return r.name; }},
          {"Started", [](L r) { return r.record.started; }},
          {"Ended", [](L r) { return r.record.ended; }},
          {"Outcome", [](L r) { return r.record.outcome; }},
          {"Benchmarks", [](L r) { return std::to_string(r.record.runs.size()); }},
          {"Made by", [](L r) { return r.record.toolName + " " + r.record.toolVersion; }}}},
        {"Settings", true,
         {{"Renderer", [](L r) { return r.record.settings.renderer; }},
          {"Detail", [](L r) { return r.record.settings.detail; }},
          {"Custom configuration", [](L r) { return Text(r.record.settings.customIni); }},
          {"Bots", [](L r) { return Whole(r.record.settings.botCount); }},
          {"Demos", [](L r) { return Joined(r.record.settings.demos); }},
          {"Resolutions", [](L r) { return Joined(r.record.settings.resolutions); }}}},
        {"System", true,
         {{"Processor", [](L r) { return Text(r.record.system.processor); }},
          {"Logical processors", [](L r) { return Whole(r.record.system.logicalProcessors); }},
          {"Cores", [](L r) { return Whole(r.record.system.processorCores); }},
          {"Memory", [](L r) { return Memory(r.record.system.memoryBytes); }},
          {"Windows", [](L r) { return Windows(r.record.system); }},
          {"Wine", [](L r) { return Text(r.record.system.wineVersion); }},
          {"Display adapter", [](L r) { return Text(r.record.system.displayAdapter); }},
          {"Display driver", [](L r) { return Text(r.record.system.displayDriverVersion); }},
          {"Display mode", [](L r) { return Mode(r.record.system.displayMode); }}}},
        {"Game", true,
         {{"Folder", [](L r) { return Text(r.record.gameFolder); }},
          {"Version", [](L r) { return Text(r.record.gameVersion); }}}},
    };
}

void AppendRecordList(std::string& page, const std::vector<LoadedRecord>& records) {
    page += "<ol class=\"records\">\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const record::RunRecord& r = records[i].record;
        std::string about = r.settings.renderer;
        if (!r.settings.detail.empty()) about += (about.empty() ? "" : ", ") + r.settings.detail;
        if (!r.started.empty()) about += (about.empty() ? "" : ", ") + std::string("started ") + r.started;
        page += "<li>" + Nameplate(i, records[i].name);
        if (!about.empty()) page += " <span class=\"muted\">(" + Escape(about) + ")</span>";
        page += "</li>\n";
    }
    page += "</ol>\n";
}

void AppendFiguresTable(std::string& page, const ResolutionFigures& f, const std::vector<LoadedRecord>& records) {
    page += "<table class=\"figures\">\n<thead><tr><th>Demo</th>";
    for (size_t i = 0; i < records.size(); ++i) {
        page += "<th>" + Nameplate(i, records[i].name) + "</th>";
        if (i > 0) page += "<th>against 1</th>";
    }
    page += "</tr></thead>\n<tbody>\n";
    for (const DemoRow& row : f.rows) {
        page += "<tr><th scope=\"row\">" + Escape(row.demo) + "</th>";
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const Cell& c = row.cells[i];
            if (c.stats.n == 0) {
                page += "<td class=\"none\">no result</td>";
            } else {
                std::string fps = Fixed(c.stats.mean, 2);
                if (c.stats.n > 1) {
                    fps += " " + std::string(kPlusMinus) + " " + Fixed(c.stats.stddev, 2) + " <span class=\"muted\">(" +
                           std::to_string(c.stats.n) + " runs)</span>";
                }
                page += "<td class=\"fps\">" + fps + "</td>";
            }
            if (i == 0) continue;
            if (c.changePercent) {
                const char* way = *c.changePercent > 0 ? " up" : *c.changePercent < 0 ? " down" : "";
                page += std::string("<td class=\"change") + way + "\">" + PercentChange(*c.changePercent) + "</td>";
            } else {
                page += "<td class=\"change\"></td>";
            }
        }
        page += "</tr>\n";
    }
    page += "</tbody>\n</table>\n";
}

void AppendFactsTable(std::string& page, const std::vector<LoadedRecord>& records) {
    page += "<table class=\"facts\">\n<thead><tr><th></th>";
    for (size_t i = 0; i < records.size(); ++i) page += "<th>" + Nameplate(i, records[i].name) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const FactGroup& group : FactGroups()) {
        page += "<tr class=\"group\"><th colspan=\"" + std::to_string(records.size() + 1) + "\">" + group.title +
                "</th></tr>\n";
        for (const Fact& fact : group.facts) {
            std::vector<std::string> values;
            for (const LoadedRecord& r : records) values.push_back(fact.value(r));
            bool differs = false;
            for (const std::string& v : values) differs = differs || v != values.front();
            page += group.markDifferences && differs ? "<tr class=\"differs\">" : "<tr>";
            page += "<th scope=\"row\">" + std::string(fact.label) + "</th>";
            for (const std::string& v : values) {
                page += v.empty() ? std::string("<td class=\"muted\">") + kUnknown + "</td>" : "<td>" + Escape(v) + "</td>";
            }
            page += "</tr>\n";
        }
    }
    page += "</tbody>\n</table>\n";
}

}  // namespace

std::string ComparePage(const std::vector<LoadedRecord>& records) {
    const std::vector<ResolutionFigures> figures = CompareFigures(records);
    std::vector<std::string> names;
    for (const LoadedRecord& r : records) names.push_back(r.name);

    std::string page;
    page.reserve(16384 + 8192 * figures.size());
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>Framewright \xE2\x80\x93 comparison of " + std::to_string(records.size()) +
            (records.size() == 1 ? " run record" : " run records") + "</title>\n";
    page += "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    page += "<h1>Framewright comparison</h1>\n";
    page += "<p class=\"lead\">Frames per second of the Unreal Tournament 2004 demo benchmarks, per resolution and "
            "demo. A bar is a record's mean over its benchmarks; where it holds several, the line across its top "
            "spans one standard deviation either way.</p>\n";
    AppendRecordList(page, records);

    if (figures.empty()) page += "<p>These records hold no frame rates.</p>\n";
    for (const ResolutionFigures& f : figures) {
        page += "<section class=\"resolution\">\n<h2>" + ResolutionHeading(f) + "</h2>\n";
        page += BarChartSvg(f, names) + "\n";
        AppendFiguresTable(page, f, records);
        page += "</section>\n";
    }

    page += "<h2>Settings and system</h2>\n";
    AppendFactsTable(page, records);
    page += std::string("<footer>Made by ") + kToolName + " " + kToolVersion +
            ". Changes are against record 1; facts that differ between the records are marked \xE2\x89\xA0."
            "</footer>\n</body>\n</html>\n";
    return page;
}

}  // namespace fw::compare
