// The "compare" verb: run records in (files, and folders of them), one comparison page out, and
// on request one CSV table of every figure. Nothing is written on bad input.
#pragma once

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "compare/CompareFigures.h"

namespace fw::cli {

struct CompareOptions {
    // .json run records, and folders: every record directly in a folder, in the order of their
    // start times. In a folder, files that are not .json are passed over silently, and a .json
    // that is no usable record is named and passed over; a file named here must be a record.
    std::vector<std::string> records;
    std::vector<std::string> labels;  // "FILE=TEXT": the record FILE (its path or its file name) is called TEXT
    std::string labelBy;              // "FACT,FACT": the others are called by these facts (Facts.h keys)
    std::string view;                 // "ranking" or "grouped"; empty: ranking from 5 records on
    std::string output;               // empty: compare_<time>_.htm beside the first record
    std::string csv;                  // empty: no CSV
    bool open = false;
};

// "compare_" + time + " (n)" for copies after the first + "_.htm"
std::string CompareFileName(const std::string& timeText, int copy = 1);

// True when the name ends in ".json", in any letter case.
bool IsJsonName(const std::string& name);

// The records the paths name (files, and folders of them), each once, with the labels given by
// hand ("FILE=TEXT") set, the others named by the facts `labelBy` lists, if any: kExitOk, or kExitBadInput once what is wrong has been told.
struct LoadedRecords {
    std::vector<compare::LoadedRecord> records;
    std::string firstPath;                // the first record's file
    std::vector<std::string> passedOver;  // names of the .json files in folders that were no records
};
int LoadRecords(const std::vector<std::string>& paths, const std::vector<std::string>& labels,
                const std::string& labelBy, Environment& environment, LoadedRecords& loaded);

int Compare(const CompareOptions& options, Environment& environment);

}  // namespace fw::cli
