/*
 * Flattens a run record into text by walking its runs, passes and results in stored order, one
 * line for each result.
 */
#include "cli/RunFigures.h"

#include "cli/RunOptions.h"
#include "record/RecordCsv.h"

namespace fw::cli {

std::string FiguresText(const record::RunRecord& record) {
    std::string text;
    int runNumber = 0;
    for (const record::Run& run : record.runs) {
        // Counted before the passes are looked at, so a run without results still uses up its
        // number and later runs keep theirs.
        ++runNumber;
        for (const record::PassRecord& pass : run.passes) {
            for (const record::Result& result : pass.results) {
                text += std::to_string(runNumber) + " " + pass.resolution + " " +
                        DemoOptionName(result.demo.c_str()) + " " +
                        (result.fps ? record::NumberText(*result.fps) : std::string(kNoFpsWord)) + "\n";
            }
        }
    }
    return text;
}

}  // namespace fw::cli
