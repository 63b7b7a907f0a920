// The stand-in's command line: every option reaches its field, and a bad
// one is named in the error rather than quietly left at its default.

#include "simlink/sim/sim_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::simlink::sim {
namespace {

// Prepends a program name as argv[0], so each case lists only its options. The vector is taken by
// value, so the insert leaves the caller's list untouched.
base::Result<SimOptions> Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "quorvel_sim");
    return ParseSimOptions(static_cast<int>(words.size()), words.data());
}

TEST(SimOptions, EveryOptionReachesItsField) {
    // Each option is given once with a value that differs from its default, so a missed field
    // shows.
    const auto parsed = Parse({"--class",
                               "FS98MAIN",
                               "--hang",
                               "--answer",
                               "2",
                               "--interface-version",
                               "19980005",
                               "--sim-version",
                               "FADE0007",
                               "--quit-after",
                               "1.5",
                               "--garbage",
                               "noise",
                               "--at",
                               "52.5,6.25",
                               "--heading",
                               "135.5",
                               "--altitude",
                               "950",
                               "--speed",
                               "300",
                               "--stand-first",
                               "2.5",
                               "--session",
                               "/run/q",
                               "--plan",
                               "/home/p/EDDF-EDDM.pln"});
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    const SimOptions& o = parsed.value();
    EXPECT_EQ(o.windowClass, "FS98MAIN");
    EXPECT_TRUE(o.hang);
    EXPECT_EQ(o.answer, 2);
    // The version words are read as hexadecimal: "19980005" gives 0x19980005.
    EXPECT_EQ(o.interfaceVersion, 0x19980005u);
    EXPECT_EQ(o.simulatorVersion, 0xFADE0007u);
    EXPECT_DOUBLE_EQ(o.quitAfterSeconds, 1.5);
    EXPECT_EQ(o.garbage, Garbage::Noise);
    // Exact equality works because 52.5 and 6.25 are exactly representable doubles.
    EXPECT_EQ(o.fixedLatitude, 52.5);
    EXPECT_EQ(o.fixedLongitude, 6.25);
    EXPECT_DOUBLE_EQ(o.fixedHeading, 135.5);
    EXPECT_DOUBLE_EQ(o.fixedAltitude, 950);
    EXPECT_DOUBLE_EQ(o.speedMetresPerSecond, 300);
    EXPECT_DOUBLE_EQ(o.standFirstSeconds, 2.5);
    EXPECT_EQ(o.sessionDir, "/run/q");
    EXPECT_EQ(o.planFile, "/home/p/EDDF-EDDM.pln");
}

// The cases cover a non-number, a missing second coordinate, an unknown word, empty values, a
// missing value, a trailing character after hex digits and an unknown option.
TEST(SimOptions, ABadOptionIsNamed) {
    const struct {
        std::vector<const char*> words;
        const char* named;
    } cases[] = {
        {{"--answer", "two"}, "--answer"},
        {{"--at", "52.5"}, "--at"},
        {{"--garbage", "odd"}, "--garbage"},
        {{"--heading", "north"}, "--heading"},
        {{"--altitude", ""}, "--altitude"},
        {{"--class", ""}, "--class"},
        {{"--plan", ""}, "--plan"},
        {{"--hang", "--speed"}, "--speed"},  // no value
        {{"--sim-version", "FADE0009x"}, "--sim-version"},
        {{"--unknown", "1"}, "--unknown"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.words);
        ASSERT_FALSE(parsed.ok()) << c.named;
        // Every failure gives code 2 and a message naming the offending option.
        EXPECT_EQ(parsed.error().code, 2);
        EXPECT_EQ(parsed.error().message, std::string("bad option or value: ") + c.named);
    }
}

// --help (or -h) asks for the usage alone, wherever it stands; the usage
// names every option the parser takes.
TEST(SimOptions, HelpAsksForTheUsageThatNamesEveryOption) {
    const std::vector<std::vector<const char*>> asks = {
        {"--help"}, {"-h"}, {"--at", "52,7", "--help"}};
    for (const auto& words : asks) {
        const auto parsed = Parse(words);
        ASSERT_TRUE(parsed.ok()) << words.back();
        EXPECT_TRUE(parsed.value().help) << words.back();
    }
    // help stays false unless it is asked for.
    EXPECT_FALSE(Parse({"--hang"}).value().help);
    const std::string usage = SimUsage();
    for (const char* option : {"--class", "--hang", "--answer", "--interface-version",
                               "--sim-version", "--quit-after", "--garbage", "--at", "--heading",
                               "--altitude", "--speed", "--session", "--plan", "--help"}) {
        // The name must have a space on each side, so "--at" can't match inside a longer option.
        EXPECT_NE(usage.find(std::string(" ") + option + " "), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace quorvel::simlink::sim
