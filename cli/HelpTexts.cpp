/*
 * Builds the help texts of the program and of its run, compare and share verbs as finished
 * strings; showing them is left to the caller. The run text takes its resolution, detail and
 * renderer words and the default time limit from the code that defines them, so these follow a
 * change there. Everything else is typed by hand and has to be changed together with the behaviour
 * it describes. In the verbs' option lists the explanations start at column 24, counted from 0,
 * and continuation lines are indented by as many blanks.
 */
#include "cli/HelpTexts.h"

#include "cli/RunOptions.h"
#include "settings/SettingsFile.h"

namespace fw::cli {

// The adjacent literals join into one with nothing between them, so a line that lost its \n would
// run into the next. Paths are written with doubled backslashes: C:\\bench is shown as C:\bench. A
// verb's options are not listed here; the text sends the reader to the verb's own help, so a new
// verb needs a line here and a function of its own below.
std::string MainHelp() {
    return "Framewright benchmarks the Unreal Tournament 2004 demo. Started without anything after its name,\n"
           "it shows its window.\n"
           "\n"
           "  framewright run [options]              runs benchmarks with no window, and waits for their end\n"
           "  framewright compare RECORD... [options]  writes one page comparing run records\n"
           "  framewright share RECORD... [options]    prints the figures as a table to paste into a post\n"
           "  framewright --version                  says which version this is\n"
           "\n"
           "For what one of them takes: framewright run /?  (or -?, -h, --help)\n"
           "\n"
           "Examples:\n"
           "  framewright run --demos all --resolutions 1024x768,1600x1200 --repeat 3\n"
           "  framewright compare C:\\bench\\d3d C:\\bench\\ogl --open\n"
           "  framewright share C:\\bench\\shelf --format bbcode --png C:\\bench\\shelf.png\n";
}

// The literals break off wherever a value is put in, and the text goes on in the middle of the
// line, which is why the piece after the default seconds starts with \n. A longer word list
// therefore makes its line longer; nothing wraps it. The ranges and the other defaults, such as 1
// to 1000 runs or a spread of 3.5, are typed here, so changing one means changing this text too.
// --max-repeat counts all runs: with --repeat 3 and --max-repeat 10, at most seven more follow the
// first three.
std::string RunHelp() {
    return "framewright run [options]\n"
           "\n"
           "Runs benchmarks with no window, through the same steps as the window, and waits for their end.\n"
           "It prints each demo's figure as its game run ends and the time left, then a table of the mean\n"
           "frame rates. Each run writes its report; the whole command writes one run record (.json, .csv).\n"
           "\n"
           "  --demos LIST          all, botmatch, flyby, or demos named after their captions\n"
           "                        (botmatch-bridge-of-fate, flyby-rankin, ...), separated by commas.\n"
           "                        All of them if not given.\n"
           "  --custom-demo PATH    a demo file of your own, run as well\n"
           "  --resolutions LIST    all, or " +
           ResolutionWords() +
           ", separated by commas.\n"
           "                        1024x768 if not given.\n"
           "  --detail LEVEL        " +
           DetailWords() +
           "; maximum if not given\n"
           "  --renderer NAME       " +
           RendererWords() +
           "; direct3d if not given\n"
           "  --game PATH           the game's System\\UT2004.exe or its folder. If not given: the game the\n"
           "                        window last used, else the one the game's installer registered, else\n"
           "                        the first found on the fixed drives.\n"
           "  --results FOLDER      where the reports and the record go; the game's Benchmark\\Results if not given\n"
           "  --figures FILE        also writes every figure to FILE, a line each, for other programs\n"
           "  --repeat N            whole benchmarks in a row, 1 to 1000; 1 if not given\n"
           "  --max-repeat M        after the --repeat runs, more runs while a demo's spread is above\n"
           "                        --max-rsd, up to M runs in all (2 to 1000)\n"
           "  --max-rsd PERCENT     that spread: the relative standard deviation, 0 to 100; 3.5 if not given\n"
           "  --strict-rsd          ends with exit code 1 when the spread is still above --max-rsd after\n"
           "                        the --max-repeat runs\n"
           "  --demo-limit SECONDS  how long a game run may take before it is ended, 0 for no limit; " +
           std::to_string(settings::kDefaultDemoSeconds) +
           "\n"
           "                        if not given, or what Framewright.ini's [Run Limits] DemoSeconds says\n"
           "  --open                opens the last report at the end\n"
           "\n"
           "Examples:\n"
           "  framewright run\n"
           "  framewright run --demos botmatch --resolutions all --renderer opengl --repeat 3\n"
           "  framewright run --repeat 3 --max-repeat 10 --results C:\\bench\\d3d\n";
}

// Describes what `Compare` and `LoadRecords` do: the order in a folder is the sort by start time
// in `AddFolder`, and the default page name has the form `CompareFileName` builds for a first
// copy. The facts after --label-by are only a selection, hence the dots; an unknown fact makes
// `LoadRecords` list all the keys. The 5 records from which ranking is the default are typed here
// as a number, and the share text names the same number.
std::string CompareHelp() {
    return "framewright compare RECORD... [options]\n"
           "\n"
           "Writes one page comparing run records (the .json files beside the reports). A folder given\n"
           "stands for every record in it, in the order they were made. The first record is the base of\n"
           "the changes.\n"
           "\n"
           "  --label FILE=TEXT     calls the record FILE (its file name or its path) TEXT; may be given\n"
           "                        again for other records\n"
           "  --label-by FACTS      calls the records by these facts, separated by commas: display_adapter,\n"
           "                        display_driver, processor, renderer, detail, started, windows, ...\n"
           "  --view VIEW           ranking (per demo a bar per record, fastest first) or grouped (per\n"
           "                        resolution a group of bars per demo); ranking from 5 records on\n"
           "  --output PAGE         the page to write; compare_<time>_.htm beside the first record if not given\n"
           "  --csv FILE            also writes every figure of every record as one table, to FILE\n"
           "  --open                opens the page when it is written\n"
           "\n"
           "Examples:\n"
           "  framewright compare C:\\bench\\d3d\\result_14_35_07_.json C:\\bench\\ogl\\result_15_02_11_.json\n"
           "  framewright compare C:\\bench\\shelf --csv C:\\bench\\shelf.csv --open\n"
           "  framewright compare C:\\bench\\drivers --label-by display_driver\n";
}

// The table is printed, not written to a file, so the first example redirects it with > to keep
// it. The two label options are worded after those of compare, and the facts are not listed again,
// so a change to the labels there has to be carried over here. The picture's width of 800 pixels
// is typed into the text as well.
std::string ShareHelp() {
    return "framewright share RECORD... [options]\n"
           "\n"
           "Prints the figures of run records as a table ready to paste: per resolution the demos as rows\n"
           "and the records as columns, or for 5 records and more their ranking, then a line per machine.\n"
           "Records and folders are taken as compare takes them.\n"
           "\n"
           "  --format FORMAT       bbcode (phpBB forums), markdown (Reddit, GitHub) or text (columns\n"
           "                        aligned with blanks, for a mail); text if not given\n"
           "  --png FILE            also draws the figures as a picture 800 pixels wide, for a post\n"
           "  --label FILE=TEXT     calls the record FILE (its file name or its path) TEXT\n"
           "  --label-by FACTS      calls the records by these facts, as compare does\n"
           "\n"
           "Examples:\n"
           "  framewright share C:\\bench\\shelf --format bbcode > post.txt\n"
           "  framewright share C:\\bench\\d3d C:\\bench\\ogl --format markdown --png C:\\bench\\d3d-ogl.png\n";
}

}  // namespace fw::cli
