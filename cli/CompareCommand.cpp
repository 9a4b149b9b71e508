/*
 * Turns the record files and folders of a command line into one comparison page and, on request, a
 * CSV table. `Compare` checks the view, then lets `LoadRecords` check the label facts, gather the
 * files through `RecordGathering` and name the records; a path is chosen and written after that,
 * so bad input ends the command before any output. Found files and loaded records stay in the same
 * order, because labels are matched on the one list and set on the other by index. Paths stay as
 * the program got them for file access and become UTF-8 where they are shown as names.
 */
#include "cli/CompareCommand.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "compare/CompareCsv.h"
#include "compare/ComparePage.h"
#include "compare/Facts.h"
#include "compare/Labels.h"
#include "compare/StartTime.h"
#include "record/RecordJson.h"
#include "sys/CodePages.h"
#include "sys/Files.h"
#include "sys/FolderFiles.h"
#include "sys/Shell.h"
#include "sys/Paths.h"
#include "text/Text.h"

namespace fw::cli {

namespace {

// The last slash is kept: C:\bench\a.json gives C:\bench\, and a bare a.json gives an empty
// string, which `Compare` words as the current folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file's name as the user named it, in UTF-8 (a short name the program held made long again).
std::string Utf8NameOf(const std::string& path) { return NameOf(sys::PathToUtf8(path)); }

// Copy numbers are tried through `CompareFileName`; an empty result means that no name was free,
// and `Compare` then ends with kExitNotWritten.
std::string UnusedPagePath(const std::string& folder, const std::string& timeText) {
    return sys::FirstUnusedPath(folder, [&](int copy) { return CompareFileName(timeText, copy); });
}

// Windows paths name the same file whatever their letter case (ASCII is enough for a match here).
std::string Folded(const std::string& path) {
    std::string text = text::LowerAscii(path);
    for (char& c : text) {
        // Both slashes separate folders on Windows, so C:/Bench/A.json and c:\bench\a.json must
        // fold to the same text.
        if (c == '/') c = '\\';
    }
    return text;
}

// The raw bytes stay beside the parsed record because `Take` compares them to find duplicates.
struct Found {
    std::string path;
    std::string bytes;
    record::RunRecord record;
};

// The records the arguments name, each once, and what was passed over or is wrong.
class RecordGathering {
public:
    explicit RecordGathering(Environment& environment) : environment_(environment) {}

    // A failure here goes to `errors` and the gathering carries on, so one message can name all
    // the bad files before `LoadRecords` gives up.
    void AddFile(const std::string& path) {
        Found found;
        std::string error;
        if (Read(path, found, error)) {
            Take(std::move(found));
        } else {
            errors += (errors.empty() ? "" : "\n") + error;
        }
    }

    // Works in two passes: files are read in name order and held aside, then handed to `Take` in
    // start order. Taking them while reading would fix the final order, and which of two copies
    // counts as the first, by name instead.
    void AddFolder(const std::string& folder) {
        std::vector<std::string> names;
        if (sys::Status listed = sys::FilesInFolder(folder, names); !listed) {
            errors += (errors.empty() ? "" : "\n") + listed.message();
            return;
        }
        // By name first, so that what is told, and records that started at the same moment, come in
        // the same order on every system.
        std::sort(names.begin(), names.end(),
                  [](const std::string& a, const std::string& b) { return Folded(a) < Folded(b); });
        std::vector<Found> records;
        for (const std::string& name : names) {
            if (!IsJsonName(name)) continue;  // reports, pages, CSV: not ours to mention
            Found found;
            std::string error;
            if (Read(sys::JoinPath(folder, name), found, error)) {
                records.push_back(std::move(found));
            } else {
                passedOver.push_back(Utf8NameOf(sys::JoinPath(folder, name)));
                if (environment_.HasConsole()) environment_.Err("Passed over: " + error + "\n");
            }
        }
        // By start time across time zones; records without one after those with one.
        std::vector<std::pair<std::optional<long long>, size_t>> order;
        // Pairs each start time with an index, so the sort moves small pairs and the records stay
        // where they are.
        for (size_t i = 0; i < records.size(); ++i) {
            order.push_back({compare::StartMilliseconds(records[i].record.started), i});
        }
        // Two records without a time compare as equal, as do two with the same time, and the
        // stable sort then leaves them in name order. Starts of 500, none and 200 come out as 200,
        // 500, none.
        std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
            if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
            return a.first && *a.first < *b.first;
        });
        for (const auto& [start, i] : order) Take(std::move(records[i]));
    }

    std::vector<Found> taken;
    std::vector<std::string> passedOver;  // file names, UTF-8
    std::string errors;                   // what stops the command, one line each

private:
    // On failure `found` may be half filled, so callers use it only after true.
    bool Read(const std::string& path, Found& found, std::string& error) {
        found.path = path;
        if (sys::Status read = sys::ReadWholeFile(path, found.bytes); !read) {
            error = read.message();
            return false;
        }
        record::RecordReading reading = record::ReadRecordJson(found.bytes);
        if (!reading.record) {
            // The reader's words are UTF-8 (they may quote the file), as the path is.
            error = path + ": " + reading.error;
            return false;
        }
        found.record = std::move(*reading.record);
        return true;
    }

    // A record named twice, or copied into a folder twice, is taken once: the first time.
    void Take(Found found) {
        // The hash only narrows the search; equal bytes decide, so two different records with the
        // same hash are both kept.
        const size_t hash = std::hash<std::string>()(found.bytes);
        for (size_t i : seen_[hash]) {
            if (taken[i].bytes == found.bytes) return;
        }
        // The size before the push is the index the new record gets: with two records taken, 2 is
        // noted and the record lands at taken[2].
        seen_[hash].push_back(taken.size());
        taken.push_back(std::move(found));
    }

    Environment& environment_;
    // From the hash of a file's bytes to indexes in `taken`. These hold because `taken` only
    // grows, at its end, while records are gathered.
    std::unordered_map<size_t, std::vector<size_t>> seen_;
};

// Sets the labels given by hand ("FILE=TEXT"); an empty answer, or what is wrong.
std::string ApplyLabels(const std::vector<std::string>& labels, const std::vector<Found>& found,
                        std::vector<compare::LoadedRecord>& records) {
    for (const std::string& option : labels) {
        // The first "=" after which a record is named: a file's name may hold one too.
        bool matched = false;
        // For "a=b.json=Old" the first cut asks for a file called "a"; if there is none, the next
        // cut finds "a=b.json" and the label is "Old".
        for (size_t at = option.find('='); at != std::string::npos && !matched; at = option.find('=', at + 1)) {
            const std::string file = Folded(option.substr(0, at));
            const std::string full = Folded(sys::FullPath(option.substr(0, at)));
            std::vector<size_t> hits;
            for (size_t i = 0; i < found.size(); ++i) {
                const std::string& path = found[i].path;
                // A bare file name matches in whatever folder the record lies; anything with a
                // folder matches by its full path, so relative and absolute spellings meet.
                if (Folded(NameOf(path)) == file || Folded(sys::FullPath(path)) == full) hits.push_back(i);
            }
            if (hits.empty()) continue;
            matched = true;
            const std::string text = option.substr(at + 1);
            // An empty label cannot be stored, since `LoadRecords` reads it as "not named yet" and
            // would fill it from the facts.
            if (text.empty()) return "--label " + option + ": the label is empty";
            if (hits.size() > 1) {
                return "--label " + option + ": " + std::to_string(hits.size()) +
                       " records have that name; give the file with its folder";
            }
            // A later --label for the same record replaces the earlier one.
            records[hits.front()].label = sys::AnsiToUtf8(text);
        }
        if (!matched) {
            if (option.find('=') == std::string::npos) return "--label " + option + ": give it as FILE=TEXT";
            return "--label " + option + ": no record given is called " + option.substr(0, option.find('='));
        }
    }
    return std::string();
}

}  // namespace

// With the time 14_35_07, copy 1 is compare_14_35_07_.htm and copy 2 is compare_14_35_07 (2)_.htm.
std::string CompareFileName(const std::string& timeText, int copy) {
    std::string name = "compare_" + timeText;
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + "_.htm";
}

// The size test must come first: it keeps the unsigned subtraction from wrapping on short names,
// and it refuses a file called just ".json".
bool IsJsonName(const std::string& name) {
    static const std::string kJson = ".json";
    return name.size() > kJson.size() && Folded(name.substr(name.size() - kJson.size())) == kJson;
}

// `loaded` should come in empty, as records are appended to it. Use it only after kExitOk: a wrong
// label is found when the records are already in it.
int LoadRecords(const std::vector<std::string>& paths, const std::vector<std::string>& labels,
                const std::string& labelBy, Environment& environment, LoadedRecords& loaded) {
    std::vector<std::string> factKeys;
    for (std::string_view key : text::Split(labelBy, ',')) {
        // Whatever `Split` makes of an empty text, no --label-by means no facts and is not an
        // error.
        if (labelBy.empty()) break;
        factKeys.push_back(text::LowerAscii(text::Trim(key)));
        if (compare::FactByKey(factKeys.back()) == nullptr) {
            std::string known;
            for (const compare::FactGroup& group : compare::FactGroups()) {
                for (const compare::Fact& fact : group.facts) known += (known.empty() ? "" : ", ") + std::string(fact.key);
            }
            Tell(environment, NotTakenText("--label-by", "facts among " + known + ", separated by commas", factKeys.back()));
            return kExitBadInput;
        }
    }
    RecordGathering gathering(environment);
    for (const std::string& path : paths) {
        // A path that is no folder goes to `AddFile` even if nothing exists there; the failed read
        // then supplies the message.
        if (sys::DirectoryExists(path)) {
            gathering.AddFolder(path);
        } else {
            gathering.AddFile(path);
        }
    }
    std::sort(gathering.passedOver.begin(), gathering.passedOver.end());
    // Comes before the test for no records, or a single unreadable file would be told as "no run
    // record" and its real cause lost.
    if (!gathering.errors.empty()) {
        Tell(environment, "Nothing was written:\n" + gathering.errors);
        return kExitBadInput;
    }
    if (gathering.taken.empty()) {
        std::string where;
        for (const std::string& path : paths) where += (where.empty() ? "" : ", ") + path;
        Tell(environment, "Nothing was written: there is no run record in " + where);
        return kExitBadInput;
    }

    std::vector<compare::LoadedRecord>& records = loaded.records;
    // Moves out the record but leaves the path in `taken`, which `ApplyLabels` and `firstPath`
    // still need.
    for (Found& f : gathering.taken) records.push_back({Utf8NameOf(f.path), std::move(f.record), ""});
    if (const std::string wrong = ApplyLabels(labels, gathering.taken, records); !wrong.empty()) {
        Tell(environment, "Nothing was written:\n" + wrong);
        return kExitBadInput;
    }
    for (compare::LoadedRecord& r : records) {
        // Labels given by hand win; facts fill only those still empty.
        if (r.label.empty() && !factKeys.empty()) r.label = compare::LabelOfFacts(factKeys, r);
    }
    loaded.firstPath = gathering.taken.front().path;
    loaded.passedOver = std::move(gathering.passedOver);
    return kExitOk;
}

int Compare(const CompareOptions& options, Environment& environment) {
    if (!options.view.empty() && options.view != "ranking" && options.view != "grouped") {
        Tell(environment, NotTakenText("--view", "ranking or grouped", options.view));
        return kExitBadInput;
    }
    LoadedRecords loaded;
    if (const int code = LoadRecords(options.records, options.labels, options.labelBy, environment, loaded);
        code != kExitOk) {
        return code;
    }
    const std::vector<compare::LoadedRecord>& records = loaded.records;

    std::string output = options.output;
    // Only a name made here avoids existing files; a path given with --output is written as it
    // stands.
    if (output.empty()) {
        const std::string folder = FolderOf(loaded.firstPath);
        output = UnusedPagePath(folder, environment.TimeText());
        if (output.empty()) {
            Tell(environment, "Every comparison page name for this time is taken in " +
                                  (folder.empty() ? std::string("the current folder") : folder));
            return kExitNotWritten;
        }
    }
    compare::PageOptions page;
    page.view = options.view == "ranking"   ? compare::View::kRanking
                : options.view == "grouped" ? compare::View::kGrouped
                                            : compare::View::kAuto;
    page.passedOver = loaded.passedOver;
    // The page is written and its path printed before the CSV is tried, so if the CSV fails the
    // page remains although the exit code is kExitNotWritten.
    if (sys::Status written = sys::WriteFileReplacing(output, compare::ComparePage(records, page)); !written) {
        Tell(environment, written.message());
        return kExitNotWritten;
    }
    if (environment.HasConsole()) environment.Out(output + "\n");
    if (!options.csv.empty()) {
        if (sys::Status written = sys::WriteFileReplacing(options.csv, compare::CompareCsvText(records)); !written) {
            Tell(environment, written.message());
            return kExitNotWritten;
        }
        if (environment.HasConsole()) environment.Out(options.csv + "\n");
    }
    if (options.open) {
        // A page that does not open is told, but the exit code stays kExitOk because the files are
        // written.
        if (sys::Status opened = environment.Open(output); !opened) {
            Tell(environment, sys::NotOpenedText("page", output, opened.message()));
        }
    }
    return kExitOk;
}

}  // namespace fw::cli
