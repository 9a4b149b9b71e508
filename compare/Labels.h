// What a comparison calls each record: a short label a reader tells apart at a glance, so that a
// shelf of graphics cards reads as their names rather than as file names.
#pragma once

#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

// Each record's label, in the records' order: the one set by hand where there is one, else the
// shortest part of its facts that tells it from the others. The facts are taken in this order,
// each only for the records the ones before it left alike, and only when all of those have it:
// display adapter, display driver ("driver 6.14.10.9371"), processor, renderer, detail, start
// time ("2004-06-15 14:35:07"). Records that
// all these leave alike are called by their file names (then numbered where those are alike too).
// A record alone is called by the first of those facts it holds.
std::vector<std::string> Labels(const std::vector<LoadedRecord>& records);

// A label made of the facts the user chose (`--label-by`), by the keys the comparison's CSV
// names them (Facts.h), in that order, those the record lacks left out; empty when it has none.
std::string LabelOfFacts(const std::vector<std::string>& keys, const LoadedRecord& record);

// "2004-06-15T14:35:07+02:00" as a label shows it: "2004-06-15 14:35:07".
std::string StartLabel(const std::string& started);

}  // namespace fw::compare
