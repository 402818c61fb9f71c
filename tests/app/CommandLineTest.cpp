/*
 * Feeds argument lists straight to CommandLine::Parse. One valid list has its parsed fields read
 * back; then a table of faulty lists must each be refused with an error that points at the
 * culprit.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLineTest, AcceptsEveryOptionAndNamesWhatIsWrong) {
    CommandLine ok;
    std::string error;
    ASSERT_TRUE(
        ok.Parse({"--headless", "--data-dir", "/tmp/x", "--seed", "9", "--dt", "0.02", "--date", "2026-12-23",
                  "--ads", "fail", "--script", "-", "--screenshot", "a.png", "--frames", "30", "--demo"},
                 error))
        << error;
    EXPECT_TRUE(ok.headless && ok.demo);
    EXPECT_EQ(ok.dataDir->string(), "/tmp/x");
    EXPECT_EQ(ok.seed, 9u);
    EXPECT_DOUBLE_EQ(ok.dt, 0.02);
    EXPECT_EQ(*ok.date, "2026-12-23");
    EXPECT_EQ(ok.ads, "fail");
    // A lone dash is taken as the value of --script, not as another option.
    EXPECT_EQ(*ok.script, "-");
    EXPECT_EQ(ok.frames, 30);

    struct Case {
        std::vector<std::string> args;
        // A fragment to find in the error, so the rest of its wording may change.
        const char* mentions;
    } bad[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x"}, "\"x\""},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "2"}, "--dt"},
        {{"--date", "2026-02-30"}, "YYYY-MM-DD"},
        {{"--ads", "maybe"}, "\"maybe\""},
        {{"--frames", "-3"}, "--frames"},
        {{"--wat"}, "\"--wat\""},
        {{"--data-dir", ""}, "--data-dir"},
    };
    for (auto& c : bad) {
        CommandLine cl;
        std::string e;
        EXPECT_FALSE(cl.Parse(c.args, e)) << c.args[0];
        EXPECT_NE(e.find(c.mentions), std::string::npos) << e;
    }
}
