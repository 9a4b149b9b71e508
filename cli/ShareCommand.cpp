/*
 * Turns loaded records into tables in the chosen format and, when a path is given, a PNG as well.
 * The format is checked before any record is loaded, and the picture is written before the tables
 * go out, so a picture that fails means no tables either.
 */
#include "cli/ShareCommand.h"

#include "cli/CompareCommand.h"
#include "compare/SharePicture.h"
#include "compare/ShareTables.h"
#include "sys/Files.h"
#include "sys/Picture.h"

namespace fw::cli {

int Share(const ShareOptions& options, Environment& environment) {
    const std::optional<compare::ShareFormat> format = compare::ShareFormatNamed(options.format);
    if (!format) {
        Tell(environment, NotTakenText("--format", "bbcode, markdown or text", options.format));
        return kExitBadInput;
    }
    LoadedRecords loaded;
    if (const int code = LoadRecords(options.records, options.labels, options.labelBy, environment, loaded);
        code != kExitOk) {
        return code;
    }
    if (!options.png.empty()) {
        std::string png;
        // `made` carries the first failure: the file is written only once the picture has been
        // encoded, and the message told is that of whichever step failed.
        sys::Status made = sys::PngOfPicture(compare::SharePicture(loaded.records), png);
        if (made) made = sys::WriteFileReplacing(options.png, png);
        if (!made) {
            Tell(environment, "The picture was not written: " + made.message());
            return kExitNotWritten;
        }
    }
    // The tables alone on the output, so that a redirection holds just what is to be pasted.
    const std::string tables = compare::ShareTables(loaded.records, *format);
    if (environment.HasConsole()) {
        environment.Out(tables);
        if (!options.png.empty()) environment.Err("Picture: " + options.png + "\n");
    }
    return kExitOk;
}

}  // namespace fw::cli
