/*
 * Names the records of a comparison. Labels puts them all in one group, and TellApart splits it
 * fact by fact, collecting in parts the values that separate its members and flagging in alike
 * those that no fact separates. Labels then picks the text: a label set by hand, else the joined
 * parts, else the file name. LabelOfFacts is a second route, for facts chosen by key; it writes
 * start times and drivers the same way but does not check that labels are distinct.
 */
#include "compare/Labels.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "compare/Facts.h"

namespace fw::compare {

namespace {

using LabelFact = std::string (*)(const LoadedRecord&);  // "" where the record lacks it

std::string Adapter(const LoadedRecord& r) { return r.record.system.displayAdapter.value_or(""); }
// "driver 6.14.10.9371": a driver comparison reads as its versions, and the bare number says what it is.
std::string Driver(const LoadedRecord& r) {
    const std::optional<std::string>& v = r.record.system.displayDriverVersion;
    return v && !v->empty() ? "driver " + *v : std::string();
}
std::string Processor(const LoadedRecord& r) { return r.record.system.processor.value_or(""); }
std::string Renderer(const LoadedRecord& r) { return r.record.settings.renderer; }
std::string Detail(const LoadedRecord& r) { return r.record.settings.detail; }
std::string Started(const LoadedRecord& r) { return StartLabel(r.record.started); }

// The order is the order of preference: TellApart and the lone-record case in Labels both walk it
// from the front.
constexpr LabelFact kFacts[] = {Adapter, Driver, Processor, Renderer, Detail, Started};
constexpr size_t kFactCount = std::size(kFacts);

// Gives the records of `group` (alike in the facts before `fact`) the facts that tell them apart.
void TellApart(const std::vector<LoadedRecord>& records, const std::vector<size_t>& group, size_t fact,
               std::vector<std::vector<std::string>>& parts, std::vector<bool>& alike) {
    // A record on its own is already told apart and takes no further facts. With adapters A, A, B
    // and drivers 1, 2, 1 the third stops at "B", while the others go on to "A, driver 1" and "A,
    // driver 2".
    if (group.size() < 2) return;
    // Past the last fact; this test also keeps the index into kFacts below in range.
    if (fact == kFactCount) {
        for (size_t i : group) alike[i] = true;
        return;
    }
    std::vector<std::string> values;
    for (size_t i : group) values.push_back(kFacts[fact](records[i]));
    const bool allHaveIt = std::none_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); });
    const bool differs =
        std::any_of(values.begin(), values.end(), [&](const std::string& v) { return v != values[0]; });
    if (!allHaveIt || !differs) return TellApart(records, group, fact + 1, parts, alike);

    std::vector<std::pair<std::string, std::vector<size_t>>> split;  // in the order values first appear
    for (size_t k = 0; k < group.size(); ++k) {
        auto at = std::find_if(split.begin(), split.end(), [&](const auto& s) { return s.first == values[k]; });
        if (at == split.end()) at = split.insert(split.end(), {values[k], {}});
        at->second.push_back(group[k]);
        parts[group[k]].push_back(values[k]);
    }
    for (const auto& [value, members] : split) TellApart(records, members, fact + 1, parts, alike);
}

}  // namespace

// Cuts off fractions and the zone offset, so starts within the same second come out equal and
// TellApart cannot split on them. Text of another shape passes through unchanged.
std::string StartLabel(const std::string& started) {
    // "YYYY-MM-DDTHH:MM:SS..." : the date and the time of day, as the machine's clock showed them.
    if (started.size() >= 19 && started[10] == 'T') return started.substr(0, 10) + " " + started.substr(11, 8);
    return started;
}

std::vector<std::string> Labels(const std::vector<LoadedRecord>& records) {
    const size_t n = records.size();
    std::vector<std::vector<std::string>> parts(n);
    std::vector<bool> alike(n, false);
    // TellApart adds nothing for a group of one, so a lone record takes its first non-empty fact
    // here.
    if (n == 1) {
        for (LabelFact fact : kFacts) {
            if (const std::string value = fact(records[0]); !value.empty()) {
                parts[0].push_back(value);
                break;
            }
        }
    } else {
        std::vector<size_t> all(n);
        for (size_t i = 0; i < n; ++i) all[i] = i;
        TellApart(records, all, 0, parts, alike);
    }

    std::vector<std::string> labels(n);
    std::map<std::string, int> fileNamesUsed;
    for (size_t i = 0; i < n; ++i) {
        // Such a record still took part in TellApart, so its facts can shape the labels of the
        // others.
        if (!records[i].label.empty()) {
            labels[i] = records[i].label;
        } else if (alike[i] || parts[i].empty()) {
            // Two records named run.json become "run.json" and "run.json (2)".
            const int copy = ++fileNamesUsed[records[i].name];
            labels[i] = records[i].name + (copy > 1 ? " (" + std::to_string(copy) + ")" : "");
        } else {
            for (const std::string& part : parts[i]) labels[i] += (labels[i].empty() ? "" : ", ") + part;
        }
    }
    return labels;
}

std::string LabelOfFacts(const std::vector<std::string>& keys, const LoadedRecord& record) {
    std::string label;
    for (const std::string& key : keys) {
        const Fact* fact = FactByKey(key);
        if (fact == nullptr) continue;
        std::string value = fact->value(record);
        if (key == "started") value = StartLabel(value);
        if (key == "display_driver" && !value.empty()) value = "driver " + value;
        if (!value.empty()) label += (label.empty() ? "" : ", ") + value;
    }
    return label;
}

}  // namespace fw::compare
