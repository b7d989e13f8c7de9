#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace bs::test {
namespace {

struct ScriptCase {
    const char* what;
    const char* script;
    std::vector<std::string> expected;  // whole trace lines, in order, among the others
};

const ScriptCase kScripts[] = {
    {"play button works once its intro has run", "wait 3000\ntap playButton\nlabel root",
     {"3000 goto root 2", "3000 banner", "3000 label root desire"}},
    {"play button at time 0 does nothing", "tap playButton\nlabel root", {"0 label root 1"}},
    {"label prints the frame number where there is no label", "wait 100\nlabel playButton", {"100 label playButton 4"}},
    {"the play button loops 84 to 123", "wait 4200\nlabel playButton",
     {"4066 playfrom playButton 84", "4200 label playButton 88"}},
    {"exists answers for present and absent clips", "exists playButton\nexists areaDesireDriver",
     {"0 exists playButton true", "0 exists areaDesireDriver false"}},
    {"get prints records with none for empty values",
     "get desireMember.coreId\nget desireMember.isHenshin\nget desireMember.buckleLeft.name\nget "
     "desireMember.buckleLeft.setSound\nget visionMember.riderMode\nget isCrackIdCore",
     {"0 value desireMember.coreId torvis", "0 value desireMember.isHenshin false",
      "0 value desireMember.buckleLeft.name none", "0 value desireMember.buckleLeft.setSound none",
      "0 value visionMember.riderMode regad", "0 value isCrackIdCore false"}},
    {"comments and blank lines are skipped", "# a comment\n\nwait 10 # trailing\nlabel root", {"10 label root 1"}},
    {"frames advances by display frames", "frames 3\nlabel playButton", {"100 label playButton 4"}},
    {"nested path resolves breadth-first", "wait 3000\ntap playButton\nlabel areaDesireDriver.buckleListLeft",
     {"3000 label areaDesireDriver.buckleListLeft none"}},
    {"a tap on an empty selector opens the menu", "wait 3000\ntap playButton\ntap selectBuckleLeft\nlabel areaMenuList",
     {"3000 goto areaMenuList active", "3000 label areaMenuList active"}},
};

std::vector<std::string> run(const std::string& script, int* rc = nullptr)
{
    std::ostringstream out;
    ScriptRunner runner(out);
    std::istringstream in(script);
    int code = runner.run(in);
    if (rc)
        *rc = code;
    std::vector<std::string> lines;
    std::istringstream all(out.str());
    for (std::string l; std::getline(all, l);)
        lines.push_back(l);
    return lines;
}

TEST(ScriptRunner, ScriptsGiveTheirTraceLinesInOrder)
{
    for (const auto& c : kScripts) {
        int rc = -1;
        auto lines = run(c.script, &rc);
        EXPECT_EQ(rc, 0) << c.what;
        size_t from = 0;
        for (const auto& want : c.expected) {
            auto it = std::find(lines.begin() + static_cast<long>(from), lines.end(), want);
            if (it == lines.end()) {
                std::string got;
                for (const auto& l : lines)
                    got += "  " + l + "\n";
                ADD_FAILURE() << c.what << ": missing \"" << want << "\" in order; trace:\n" << got;
                break;
            }
            from = static_cast<size_t>(it - lines.begin()) + 1;
        }
    }
}

struct BadScript {
    const char* script;
    const char* message;  // part of "error LINE: message"
};

const BadScript kBad[] = {
    {"wait 10\nfly away", "error 2: unknown command \"fly\""},
    {"wait soon", "error 1: wait must be a whole number"},
    {"wait -5", "error 1: wait must be a whole number"},
    {"tap nowhere", "error 1: no clip \"nowhere\" below root"},
    {"tap", "error 1: tap takes 1 argument"},
    {"get desireMember.nothing", "error 1: no field desireMember.nothing"},
    {"net sideways", "error 1: net takes up, down or slow"},
    {"label playButton.", "error 1: bad path"},
    {"wait 3000\ntap playButton\ntap bgOver", "error 3: bgOver is hidden"},
    {"click 1280 10", "error 1: point 1280 10 is outside the stage (0 to 1280, 0 to 720)"},
    {"wait 5\ndown 10 -0.5", "error 2: point 10 -0.5 is outside the stage"},
    {"up 10", "error 1: up takes 2 arguments, X and Y"},
    {"click 10 20 30", "error 1: click takes 2 arguments, X and Y"},
    {"click ten 20", "error 1: X must be a number, not \"ten\""},
    {"click 10 20px", "error 1: Y must be a number, not \"20px\""},
    {"click 10 nan", "error 1: Y must be a number"},
};

TEST(ScriptRunner, BadCommandsAndPathsStopWithExitCodeTwo)
{
    for (const auto& c : kBad) {
        int rc = -1;
        auto lines = run(c.script, &rc);
        EXPECT_EQ(rc, 2) << c.script;
        ASSERT_FALSE(lines.empty()) << c.script;
        EXPECT_NE(lines.back().find(c.message), std::string::npos) << c.script << " gave: " << lines.back();
    }
}

TEST(ScriptRunner, SettleStopsOnceNothingPlaysOnceAndNoShortTimerIsDue)
{
    Harness app;
    app.run("settle\nlabel root");
    EXPECT_TRUE(app.trace().has("label root 1"));
    EXPECT_LT(app.stage().loop().now(), 120000);
}

// The binary itself: standard input as the script, and the exit codes.
TEST(ScriptRunner, BinaryReadsStandardInputAndExitsWithTheRunnersCode)
{
    auto shell = [](const std::string& cmd) {
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string bin = BELTSIM_BINARY;
    EXPECT_EQ(shell("printf 'wait 3000\\ntap playButton\\n' | " + bin + " --headless --script - > /dev/null"), 0);
    EXPECT_EQ(shell("printf 'bogus\\n' | " + bin + " --headless --script - > /dev/null"), 2);
    EXPECT_EQ(shell(bin + " --headless --script /nonexistent/script.txt 2> /dev/null"), 2);
    EXPECT_EQ(shell(bin + " --bogus-flag 2> /dev/null"), 2);
    EXPECT_EQ(shell(bin + " --headless --trace --script - < /dev/null 2> /dev/null"), 2) << "the runner always traces";
}

}  // namespace
}  // namespace bs::test
