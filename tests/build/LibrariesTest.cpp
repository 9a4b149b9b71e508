// The header-only libraries reach their headers through framewright::json and
// framewright::cli11 (in the cross build, without /usr/include on the include path), and work
// in a Windows program: one round trip each.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(Libraries, JsonWritesAndReadsBack) {
    const nlohmann::json record = {{"demo", "DM-Antalus"}, {"fps", 61.5}, {"passes", {640, 1024}}};
    const std::string text = record.dump();
    EXPECT_EQ(text, R"({"demo":"DM-Antalus","fps":61.5,"passes":[640,1024]})");
    EXPECT_EQ(nlohmann::json::parse(text), record);
}

TEST(Libraries, Cli11ParsesAnOptionAndAnArgument) {
    CLI::App app{"framewright"};
    int passes = 0;
    std::string demo;
    app.add_option("--passes", passes);
    app.add_option("demo", demo);
    app.parse("--passes 3 DM-Antalus", false);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(demo, "DM-Antalus");
    EXPECT_THROW(app.parse("--passes three", false), CLI::ParseError);
}

}  // namespace
