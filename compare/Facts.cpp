/*
 * Holds the table of facts about a record and the lookups on it. MakeFactGroups pairs a label and
 * a key with a function that turns a record into display text, mostly through the small formatters
 * above it. FactGroups builds that table on first use and hands out the same one afterwards;
 * FactByKey searches it, and Differs compares one of its facts across records. A missing fact is
 * the empty string throughout, so a caller can test the text and need not know the optional behind
 * it.
 */
#include "compare/Facts.h"
#include "text/Text.h"


namespace fw::compare {

namespace {

constexpr const char* kTimes = "\xC3\x97";  // ×

std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string Text(const std::optional<std::string>& s) { return s.value_or(""); }
std::string Whole(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); }

// Divides by 1024 cubed and keeps one decimal: 536870912 bytes become "0.5 GiB".
std::string Memory(const std::optional<unsigned long long>& bytes) {
    if (!bytes) return std::string();
    return text::Fixed(static_cast<double>(*bytes) / (1024.0 * 1024.0 * 1024.0), 1) + " GiB";
}

std::string Windows(const sys::SystemFacts& s) {
    // Build and service pack only qualify a version, so without one they are left out too.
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

std::string MadeBy(const record::RunRecord& r) {
    return r.toolName.empty() ? std::string() : r.toolName + " " + r.toolVersion;
}

// The two flags after a title are markDifferences and machine. Some keys are also spelled out in
// Labels.cpp and SharePicture.cpp ("display_driver", "processor"), where a key not found here is
// skipped without an error, so renaming one here silently drops that fact there.
std::vector<FactGroup> MakeFactGroups() {
    using L = const LoadedRecord&;
    return {
        {"Record", false, false,
         {{"File", "file", [](L r) { return r.name; }},
          {"Started", "started", [](L r) { return r.record.started; }},
          {"Ended", "ended", [](L r) { return r.record.ended; }},
          {"Outcome", "outcome", [](L r) { return r.record.outcome; }},
          {"Benchmarks", "benchmarks", [](L r) { return std::to_string(r.record.runs.size()); }},
          {"Made by", "made_by", [](L r) { return MadeBy(r.record); }}}},
        {"Settings", true, false,
         {{"Renderer", "renderer", [](L r) { return r.record.settings.renderer; }},
          {"Detail", "detail", [](L r) { return r.record.settings.detail; }},
          {"Custom configuration", "custom_ini", [](L r) { return Text(r.record.settings.customIni); }},
          {"Bots", "bots", [](L r) { return Whole(r.record.settings.botCount); }},
          {"Demos", "demos", [](L r) { return Joined(r.record.settings.demos); }},
          {"Resolutions", "resolutions", [](L r) { return Joined(r.record.settings.resolutions); }}}},
        {"System", true, true,
         {{"Processor", "processor", [](L r) { return Text(r.record.system.processor); }},
          {"Logical processors", "logical_processors", [](L r) { return Whole(r.record.system.logicalProcessors); }},
          {"Cores", "processor_cores", [](L r) { return Whole(r.record.system.processorCores); }},
          {"Memory", "memory", [](L r) { return Memory(r.record.system.memoryBytes); }},
          {"Windows", "windows", [](L r) { return Windows(r.record.system); }},
          {"Wine", "wine", [](L r) { return Text(r.record.system.wineVersion); }},
          {"Display adapter", "display_adapter", [](L r) { return Text(r.record.system.displayAdapter); }},
          {"Display driver", "display_driver", [](L r) { return Text(r.record.system.displayDriverVersion); }},
          {"Display mode", "display_mode", [](L r) { return Mode(r.record.system.displayMode); }}}},
        {"Game", true, false,
         {{"Folder", "game_folder", [](L r) { return Text(r.record.gameFolder); }, "Game folder"},
          {"Version", "game_version", [](L r) { return Text(r.record.gameVersion); }, "Game version"}}},
    };
}

}  // namespace

const std::vector<FactGroup>& FactGroups() {
    // A function-local static is built once and lives until the program ends, which keeps the
    // pointers FactByKey returns valid.
    static const std::vector<FactGroup> groups = MakeFactGroups();
    return groups;
}

const Fact* FactByKey(std::string_view key) {
    for (const FactGroup& group : FactGroups()) {
        for (const Fact& fact : group.facts) {
            // Compares the characters, not the pointers, since key is a string_view.
            if (key == fact.key) return &fact;
        }
    }
    return nullptr;
}

// Compares the text as shown, so 2147483648 and 2140000000 bytes of memory, both "2.0 GiB", do not
// differ. A record that lacks the fact differs from one that has it; where all lack it, nothing
// differs.
bool Differs(const Fact& fact, const std::vector<LoadedRecord>& records) {
    if (records.empty()) return false;
    const std::string first = fact.value(records.front());
    for (size_t i = 1; i < records.size(); ++i) {
        if (fact.value(records[i]) != first) return true;
    }
    return false;
}

}  // namespace fw::compare
