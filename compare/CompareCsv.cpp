/*
 * Writes the records as one flat CSV: a line for each summary row of a record, led by the cells
 * that describe the record itself. Machine facts get a column only where Differs picks them out.
 * Header and lines walk the same list of facts, which keeps the cells under their headings.
 */
#include "compare/CompareCsv.h"

#include "compare/Facts.h"
#include "compare/Labels.h"
#include "record/RecordCsv.h"
#include "record/Summary.h"

namespace fw::compare {

std::string CompareCsvText(const std::vector<LoadedRecord>& records) {
    // These point into what FactGroups() returns and are used after the loop, so that storage must
    // outlive it.
    std::vector<const Fact*> machine;
    for (const FactGroup& group : FactGroups()) {
        if (!group.machine) continue;
        for (const Fact& fact : group.facts) {
            if (Differs(fact, records)) machine.push_back(&fact);
        }
    }
    std::string csv = "label,file,started";
    for (const Fact* fact : machine) csv += std::string(",") + fact->key;
    // kFiguresColumns has to name the figures in the order the loop below writes them, from the
    // run count to the mean of the lows.
    csv += std::string(",renderer,detail,resolution,demo,") + kFiguresColumns + "\r\n";

    const std::vector<std::string> labels = Labels(records);
    for (size_t i = 0; i < records.size(); ++i) {
        const LoadedRecord& r = records[i];
        std::string lead = record::CsvTextCell(labels[i]) + "," + record::CsvTextCell(r.name) + "," +
                           record::CsvTextCell(r.record.started);
        for (const Fact* fact : machine) lead += "," + record::CsvTextCell(fact->value(r));
        lead +=
            "," + record::CsvTextCell(r.record.settings.renderer) + "," + record::CsvTextCell(r.record.settings.detail);
        for (const record::SummaryRow& row : record::Summarize(r.record)) {
            const record::Stats& s = row.stats;
            // An unknown figure becomes an empty cell, not 0: with one run the mean is written and
            // the deviation left empty.
            auto number = [](bool known, double value) { return known ? record::NumberText(value) : std::string(); };
            csv += lead + "," + record::CsvTextCell(row.resolution) + "," + record::CsvTextCell(row.demo) + "," +
                   std::to_string(s.n) + "," + number(s.n > 0, s.mean) + "," + number(s.n > 1, s.stddev) + "," +
                   record::OptionalNumberText(s.ciLow) + "," + record::OptionalNumberText(s.ciHigh) + "," +
                   number(s.n > 0, s.min) + "," + number(s.n > 0, s.max) + "," + number(row.lows.n > 0, row.lows.mean) +
                   "\r\n";
        }
    }
    return csv;
}

}  // namespace fw::compare
