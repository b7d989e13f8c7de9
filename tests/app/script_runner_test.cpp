/*
 * Feeds scripts to ScriptRunner and checks the trace it writes and the code it returns. Two tables
 * hold most of the cases: scripts that must return 0 and give certain lines in order, and scripts
 * that must return 2 with a certain message in the last line. Both go through run(), which makes a
 * new runner each time, so no clock or stage state passes from one row to the next. The tests of
 * the day's end and of settle keep their runner or harness, because they read its clock
 * afterwards. The last test runs the built binary through the shell and checks its exit code and
 * standard error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace bs::test {
namespace {

// Expected lines are compared whole, time included, but other lines may stand between them.
struct ScriptCase {
    const char* what;
    const char* script;
    std::vector<std::string> expected;  // whole trace lines, in order, among the others
};

// Times follow from 30 frames a second, rounded down to whole milliseconds: 82 frames take 2733 ms
// and show frame 83, and one more gives 2766 ms and frame 84. The loop works the same way: frame
// 123 comes at 122 frames, 4066 ms, where play jumps back to 84; 4200 ms is 126 frames, four
// later, so the label reads 88.
const ScriptCase kScripts[] = {
    {"play button works once its intro has run", "wait 3000\ntap playButton\nlabel root",
     {"3000 goto root 2", "3000 banner", "3000 label root desire"}},
    {"play button at time 0 does nothing", "tap playButton\nlabel root", {"0 label root 1"}},
    {"play button is ready from its frame 84 on, not a frame before",
     "frames 82\ntap playButton\nlabel playButton\nlabel root\nframes 1\ntap playButton\nlabel root",
     {"2733 label playButton 83", "2733 label root 1", "2766 goto root 2", "2766 label root desire"}},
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
    {"CRLF line ends read as the same commands", "wait 10\r\n\r\nlabel root\r\n", {"10 label root 1"}},
    {"nested path resolves breadth-first", "wait 3000\ntap playButton\nlabel areaDesireDriver.buckleListLeft",
     {"3000 label areaDesireDriver.buckleListLeft none"}},
    {"a tap on an empty selector opens the menu", "wait 3000\ntap playButton\ntap selectBuckleLeft\nlabel areaMenuList",
     {"3000 goto areaMenuList active", "3000 label areaMenuList active"}},
};

// Returns the trace split into lines without their line ends. The runner's return code goes to rc
// when the caller passes one.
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
        // Index just past the last match, so the next expected line must come later in the trace,
        // and a line expected twice must appear twice.
        size_t from = 0;
        for (const auto& want : c.expected) {
            auto it = std::find(lines.begin() + static_cast<long>(from), lines.end(), want);
            if (it == lines.end()) {
                std::string got;
                for (const auto& l : lines)
                    got += "  " + l + "\n";
                ADD_FAILURE() << c.what << ": missing \"" << want << "\" in order; trace:\n" << got;
                // After one missing line the position no longer means anything, so the script
                // reports once and the next one starts.
                break;
            }
            from = static_cast<size_t>(it - lines.begin()) + 1;
        }
    }
}

// The script is a std::string because one row holds a NUL byte, where a plain C string would end.
struct BadScript {
    std::string script;
    const char* message;  // part of "error LINE: message"
};

// A day is 24 * 60 * 60 * 1000 = 86400000 ms, or 2592000 frames at 30 a second. The big values sit
// at the edges of integer types: 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits,
// and 9223372036854775808 is one more than a signed 64-bit number holds. The literal with \x01 is
// split before "Button" because B is a hex digit and would be read as part of the escape.
const BadScript kBad[] = {
    {"wait 10\nfly away", "error 2: unknown command \"fly\""},
    {"wait soon", "error 1: wait must be a whole number"},
    {"wait -5", "error 1: wait must be a whole number"},
    // Numbers past one day of virtual time, or past 32 or 64 bits, are refused before they run.
    {"wait 1\nwait 9223372036854775807", "error 2: wait must be a whole number from 0 to 86400000 (one day)"},
    {"wait 9223372036854775808", "error 1: wait must be a whole number from 0 to 86400000"},
    {"wait 99999999999", "error 1: wait must be a whole number from 0 to 86400000"},
    {"wait 86400001", "error 1: wait must be a whole number from 0 to 86400000"},
    {"frames 1\nframes 2147483647", "error 2: frames must be a whole number from 0 to 2592000 (one day)"},
    {"frames 4294967296", "error 1: frames must be a whole number from 0 to 2592000"},
    {"frames 3000000000", "error 1: frames must be a whole number from 0 to 2592000"},
    {"frames 2.5", "error 1: frames must be a whole number"},
    // Control bytes are refused and shown escaped; a NUL no longer cuts the message.
    {std::string("w\0it 5", 6), "error 1: a control byte in \"w\\x00it 5\""},
    {"wait 10\ntap play\x01" "Button", "error 2: a control byte in \"tap play\\x01Button\""},
    {"wait 10\rlabel root", "error 1: a control byte in \"wait 10\\x0dlabel root\""},
    {"tap nowhere", "error 1: no clip \"nowhere\" below root"},
    // Two clips of one name at one depth: the path names neither.
    {"wait 3000\ntap playButton\ntap selectBuckleLeft\ntap menuItemMagnum\ntap selectBuckleRight\n"
     "tap menuItemMagnum\ntap magnumRB",
     "error 7: \"magnumRB\" is ambiguous: areaDesireDriver.buckleListLeft.magnumRB, "
     "areaDesireDriver.buckleListRight.magnumRB"},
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
        // A fatal check, since back() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty()) << c.script;
        // The commands before the bad one leave their own trace lines, so the message is looked
        // for in the last line.
        EXPECT_NE(lines.back().find(c.message), std::string::npos) << c.script << " gave: " << lines.back();
    }
}

// One runner brought near the end of the day (a day of virtual time is slow under the
// sanitizers): either command that would pass it is refused, one that reaches it is not.
TEST(ScriptRunner, NoCommandTakesTheClockPastOneDay)
{
    std::ostringstream out;
    ScriptRunner runner(out);
    // The first wait runs and leaves 1000 ms of the day, so 1001 is the smallest wait that goes
    // past it.
    std::istringstream script("wait 86399000\nwait 1001");
    EXPECT_EQ(runner.run(script), 2);
    EXPECT_NE(out.str().find("error 2: wait would take the clock past one day (86400000 ms)"), std::string::npos);
    try {
        // 31 frames take about 1033 ms, more than the 1000 left, while 30 would fit exactly.
        // Called directly, command() throws ScriptError, where run() returned 2 and put the
        // message in the trace.
        runner.command("frames 31");
        ADD_FAILURE() << "frames 31 passed the day";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("frames would take the clock past one day"), std::string::npos) << e.what();
    }
    // Neither refused command moved the clock or stopped the runner from taking more, so exactly
    // 1000 ms still fit and end on 86400000.
    EXPECT_NO_THROW(runner.command("wait 1000"));
    EXPECT_EQ(runner.app().engine.loop.now(), 86400000);
}

TEST(ScriptRunner, SettleStopsOnceNothingPlaysOnceAndNoShortTimerIsDue)
{
    Harness app;
    app.run("settle\nlabel root");
    EXPECT_TRUE(app.trace().has("label root 1"));
    // The play button keeps looping after its intro, so settle cannot wait for everything to stand
    // still. A clock below two minutes shows that it stopped by itself long before the end of the
    // day.
    EXPECT_LT(app.stage().loop().now(), 120000);
}

// The binary itself: standard input as the script, unreadable scripts, a trace that cannot be
// written, and the exit code and message of each.
TEST(ScriptRunner, BinaryReadsStandardInputAndExitsWithTheRunnersCode)
{
    const std::string bin = BELTSIM_BINARY;
    // A folder of its own, so that copies of this test running at once never share a file.
    std::string scratch = (std::filesystem::temp_directory_path() / "beltsim_binary_XXXXXX").string();
    // Checked before the cleanup object exists, so that object always holds the name of a folder
    // that was made.
    ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
    // Removes the folder however the test ends, a fatal check included.
    struct Cleanup {
        std::string dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{scratch};
    // A folder passed as the script, which must be refused with a message of its own.
    const std::string folder = scratch + "/script_folder";
    std::filesystem::create_directories(folder);
    const std::string said = scratch + "/said.txt";
    struct Case {
        // A pipeline's exit code is that of its last command: the binary where printf feeds it,
        // but grep in the two help rows, where 0 means found and 1 not found.
        std::string command;  // run with standard error to the file `said`
        int code;
        // An empty message is found in any text, so those rows check the exit code alone.
        std::string message;  // part of what the binary wrote to standard error
    };
    // The doubled backslashes leave \n for the shell's printf to turn into a line end, and <&-
    // starts the binary with standard input closed. In the -h row redirections apply from left to
    // right: standard error joins the pipe first, then standard output is dropped, so grep sees
    // standard error only and must find no usage there.
    const Case cases[] = {
        {"printf 'wait 3000\\ntap playButton\\n' | " + bin + " --headless --script - > /dev/null", 0, ""},
        {"printf 'bogus\\n' | " + bin + " --headless --script - > /dev/null", 2, ""},
        {bin + " --headless --script /nonexistent/script.txt", 2,
         "cannot read script /nonexistent/script.txt: No such file or directory"},
        {bin + " --headless --script " + folder, 2, "cannot read script " + folder + ": it is a folder"},
        {bin + " --headless --script - <&-", 2, "cannot read script -: standard input is closed"},
        // A full disk: the trace, or the error line, cannot be written.
        {"printf 'wait 3000\\ntap playButton\\n' | " + bin + " --headless --script - > /dev/full", 1,
         "cannot write the trace"},
        {"printf 'bogus\\n' | " + bin + " --headless --script - > /dev/full", 1, "cannot write the trace"},
        {bin + " --bogus-flag", 2, "usage: beltsim"},
        // The runner always traces: --trace belongs to the window.
        {bin + " --headless --trace --script - < /dev/null", 2, ""},
        // A wrong command line names what is wrong with it before the usage.
        {bin + " --fulscreen", 2, "beltsim: unknown option --fulscreen\nusage: beltsim"},
        {bin + " --headless --script", 2, "beltsim: --script needs a file\nusage: beltsim"},
        {bin + " --headless --script -- --screenshot", 2, "beltsim: --screenshot needs a file\nusage"},
        {bin + " --headless --script ''", 2, "beltsim: --script needs a file\n"},
        {bin + " --headless --script - --screenshot '' < /dev/null", 2, "beltsim: --screenshot needs a file\n"},
        {bin + " --headless --script a --script b", 2, "beltsim: --script is given twice\n"},
        {bin + " --headless", 2, "beltsim: --headless needs --script FILE\n"},
        {bin + " --headless --fullscreen --script - < /dev/null", 2, "beltsim: --fullscreen is for the window\n"},
        {bin + " --screenshot out.png", 2, "beltsim: --screenshot needs --headless\n"},
        // Asked for, the usage is the answer: on standard output, so that it pipes into a pager.
        {bin + " --help | grep -q '^usage: beltsim'", 0, ""},
        {bin + " -h 2>&1 >/dev/null | grep -q usage", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The added redirection belongs to the last command of the line, and the shell empties the
        // file each time, so a row never sees an earlier row's message.
        int status = std::system((c.command + " 2> " + said).c_str());
        // system gives a wait status, not an exit code; a shell that did not exit normally counts
        // as -1, which no row expects.
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code);
        std::ifstream in(said);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(err.find(c.message), std::string::npos) << "standard error: " << err;
    }
}

}  // namespace
}  // namespace bs::test
