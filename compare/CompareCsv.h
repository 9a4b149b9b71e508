// Every figure of every compared record as one table, for spreadsheets and notebooks (RFC 4180,
// UTF-8, CR LF): a header line, then a row per record, resolution and demo, in the records'
// order and each record's summary order:
//   label,file,started,<the machine's facts that differ>,renderer,detail,resolution,demo,
//   runs,mean,stddev,min,max
// The machine's facts are named as the JSON record names them (processor, display_adapter, ...)
// and written as the page writes them. runs is how many runs have a frame rate; mean, min and
// max are empty when none has, stddev when fewer than 2 have.
#pragma once

#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

std::string CompareCsvText(const std::vector<LoadedRecord>& records);

}  // namespace fw::compare
