// What each record is called: the shortest part of its facts that tells it from the others,
// the file name as the last resort, and a label set by hand.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compare/Labels.h"

namespace fw {
namespace {

// One record's facts as a table row gives them; Made turns them into a LoadedRecord. The arguments
// go by position and the last three have defaults, so most rows give four, and their records then
// share file name and detail. A label by hand comes after the name, so a row that sets one must
// give a name too.
struct Facts {
    Facts(std::optional<std::string> adapter, std::optional<std::string> processor, std::string renderer,
          std::string started, std::string name = "result.json", std::string hand = "",
          std::string detail = "Maximum Details")
        : adapter(std::move(adapter)),
          processor(std::move(processor)),
          renderer(std::move(renderer)),
          started(std::move(started)),
          name(std::move(name)),
          hand(std::move(hand)),
          detail(std::move(detail)) {}
    // nullopt is a fact the record does not tell. If one record lacks its adapter, the expected
    // labels pass over the adapter for both and take the processor.
    std::optional<std::string> adapter;
    std::optional<std::string> processor;
    std::string renderer;
    std::string started;
    std::string name;
    // Empty leaves the naming to compare::Labels.
    std::string hand;  // a label set by hand
    // Only the record that tells nothing clears this, so that its file name is all that is left to
    // call it by.
    std::string detail;
};

// The driver version is not among the Facts and keeps its default here; the driver test sets it on
// the finished record.
compare::LoadedRecord Made(const Facts& f) {
    compare::LoadedRecord r;
    r.name = f.name;
    r.label = f.hand;
    r.record.system.displayAdapter = f.adapter;
    r.record.system.processor = f.processor;
    r.record.settings.renderer = f.renderer;
    r.record.settings.detail = f.detail;
    r.record.started = f.started;
    return r;
}

TEST(Labels, TheShortestPartOfTheFactsThatTellsTheRecordsApart) {
    // The first two lie on one day, the third on the next with another UTC offset. The labels show
    // the clock time as written, without converting it: 2004-06-16T09:00:00-05:00 reads 2004-06-16
    // 09:00:00.
    const std::string t1 = "2004-06-15T14:35:07+02:00";
    const std::string t2 = "2004-06-15T15:02:11+02:00";
    const std::string t3 = "2004-06-16T09:00:00-05:00";
    // labels[i] is what records[i] is called among all the records of its case, so both lists keep
    // the same order and length.
    struct Case {
        const char* name;
        std::vector<Facts> records;
        std::vector<std::string> labels;
    };
    // A label grows only where it must. With a GeForce and two Radeons, the GeForce is unique by
    // its adapter, while each Radeon adds its processor. With two cards and two renderers each,
    // the processor is the same everywhere and stays out, so the renderer follows the adapter.
    const Case cases[] = {
        {"different adapters",
         {{"GeForce FX 5900", "Athlon XP 3200+", "Direct3D", t1},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t2},
          {"Voodoo5 5500", "Athlon XP 3200+", "OpenGL", t3}},
         {"GeForce FX 5900", "Radeon 9800 Pro", "Voodoo5 5500"}},
        {"same adapter, different processors",
         {{"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1},
          {"Radeon 9800 Pro", "Pentium 4 3.0 GHz", "Direct3D", t2}},
         {"Athlon XP 3200+", "Pentium 4 3.0 GHz"}},
        {"everything the same but the renderer",
         {{"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1}, {"Radeon 9800 Pro", "Athlon XP 3200+", "OpenGL", t2}},
         {"Direct3D", "OpenGL"}},
        {"everything the same: the times",
         {{"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t2},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t3}},
         {"2004-06-15 14:35:07", "2004-06-15 15:02:11", "2004-06-16 09:00:00"}},
        {"a card in two machines: only those two say more",
         {{"GeForce FX 5900", "Athlon XP 3200+", "Direct3D", t1},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t2},
          {"Radeon 9800 Pro", "Pentium 4 3.0 GHz", "Direct3D", t3}},
         {"GeForce FX 5900", "Radeon 9800 Pro, Athlon XP 3200+", "Radeon 9800 Pro, Pentium 4 3.0 GHz"}},
        {"two machines, two renderers each",
         {{"GeForce FX 5900", "Athlon XP 3200+", "Direct3D", t1},
          {"GeForce FX 5900", "Athlon XP 3200+", "OpenGL", t2},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t3},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "OpenGL", t1}},
         {"GeForce FX 5900, Direct3D", "GeForce FX 5900, OpenGL", "Radeon 9800 Pro, Direct3D",
          "Radeon 9800 Pro, OpenGL"}},
        {"an adapter not told: the next fact that all have",
         {{std::nullopt, "Athlon XP 3200+", "Direct3D", t1}, {"Radeon 9800 Pro", "Pentium 4 3.0 GHz", "Direct3D", t2}},
         {"Athlon XP 3200+", "Pentium 4 3.0 GHz"}},
        {"nothing tells them apart: the file names, numbered where those are alike",
         {{"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1, "a.json"},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1, "b.json"},
          {"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1, "a.json"}},
         {"a.json", "b.json", "a.json (2)"}},
        {"set by hand",
         {{"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1, "a.json", "My old PC"},
          {"GeForce FX 5900", "Athlon XP 3200+", "Direct3D", t2}},
         {"My old PC", "GeForce FX 5900"}},
        {"a record alone: its adapter", {{"Radeon 9800 Pro", "Athlon XP 3200+", "Direct3D", t1}}, {"Radeon 9800 Pro"}},
        {"a record alone, telling nothing", {{std::nullopt, std::nullopt, "", "", "x.json", "", ""}}, {"x.json"}},
    };
    // EXPECT_EQ lets the remaining cases run after a failure, and the trace names the case that
    // failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<compare::LoadedRecord> records;
        for (const Facts& f : c.records) records.push_back(Made(f));
        EXPECT_EQ(compare::Labels(records), c.labels);
    }
}

// The driver comes after the adapter: records of one card on several drivers read as the drivers.
// Facts chosen by hand name every record by those facts.
TEST(Labels, TheDriverAfterTheAdapterAndFactsChosenByHand) {
    const std::string t1 = "2004-06-15T14:35:07+02:00";
    std::vector<compare::LoadedRecord> records;
    // The first and last driver are the same on purpose: the driver alone then singles out only
    // the second record.
    for (const char* driver : {"6.14.10.9371", "6.14.10.8198", "6.14.10.9371"}) {
        records.push_back(Made({"GeForce 7800 GTX", "Athlon 64 3500+", "Direct3D", t1}));
        records.back().record.system.displayDriverVersion = driver;
    }
    // This parts the two records that share a driver. The second is already unique by its driver,
    // so its expected label has no renderer.
    records[2].record.settings.renderer = "OpenGL";
    EXPECT_EQ(compare::Labels(records),
              (std::vector<std::string>{"driver 6.14.10.9371, Direct3D", "driver 6.14.10.8198",
                                        "driver 6.14.10.9371, OpenGL"}));

    // The keys' order is the order within the label. A lacking fact leaves no separator behind,
    // and if none of the chosen facts is there the label is empty.
    const struct {
        std::vector<std::string> keys;
        std::string label;
    } byHand[] = {
        {{"display_adapter", "display_driver"}, "GeForce 7800 GTX, driver 6.14.10.9371"},
        {{"processor", "started"}, "Athlon 64 3500+, 2004-06-15 14:35:07"},
        {{"wine", "renderer"}, "Direct3D"},  // a fact the record lacks is left out
        {{"wine"}, ""},
    };
    // Only one record is passed, so the label cannot depend on what the others are called.
    for (const auto& c : byHand) EXPECT_EQ(compare::LabelOfFacts(c.keys, records[0]), c.label);
}

}  // namespace
}  // namespace fw
