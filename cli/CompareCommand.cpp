#include "cli/CompareCommand.h"

#include "compare/ComparePage.h"
#include "record/RecordJson.h"
#include "sys/CodePages.h"
#include "sys/Files.h"

namespace fw::cli {

namespace {

// Far more pages than one second can see; a bound so a full folder cannot stall us.
constexpr int kMaxCopies = 1000;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UnusedPagePath(const std::string& folder, const std::string& timeText) {
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const std::string path = folder + CompareFileName(timeText, copy);
        if (!sys::FileExists(path) && !sys::DirectoryExists(path)) return path;
    }
    return std::string();
}

}  // namespace

std::string CompareFileName(const std::string& timeText, int copy) {
    std::string name = "compare_" + timeText;
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + "_.htm";
}

int Compare(const CompareOptions& options, Environment& environment) {
    std::vector<compare::LoadedRecord> records;
    std::string errors;
    for (const std::string& path : options.records) {
        std::string bytes;
        if (sys::Status read = sys::ReadWholeFile(path, bytes); !read) {
            errors += (errors.empty() ? "" : "\n") + read.message();
            continue;
        }
        record::RecordReading reading = record::ReadRecordJson(bytes);
        if (!reading.record) {
            // The reader's words are UTF-8 (they may quote the file); the path is the program's.
            errors += (errors.empty() ? "" : "\n") + path + ": " + sys::Utf8ToAnsi(reading.error);
            continue;
        }
        records.push_back({sys::AnsiToUtf8(NameOf(path)), std::move(*reading.record)});
    }
    if (!errors.empty()) {
        Tell(environment, "Nothing was written:\n" + errors);
        return kExitBadInput;
    }

    std::string output = options.output;
    if (output.empty()) {
        const std::string folder = FolderOf(options.records.front());
        output = UnusedPagePath(folder, environment.TimeText());
        if (output.empty()) {
            Tell(environment, "Every comparison page name for this time is taken in " +
                                  (folder.empty() ? std::string("the current folder") : folder));
            return kExitNotWritten;
        }
    }
    if (sys::Status written = sys::WriteFileReplacing(output, compare::ComparePage(records)); !written) {
        Tell(environment, written.message());
        return kExitNotWritten;
    }
    if (environment.HasConsole()) environment.Out(output + "\n");
    if (options.open) environment.Open(output);
    return kExitOk;
}

}  // namespace fw::cli
