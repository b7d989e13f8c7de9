// The real window's loop under a virtual X display: input the X server holds while the loop is
// stopped keeps its spacing, and the window draws nothing while nothing changes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "real_window.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One run of window_faults.sh in its own folder: its exit status, what it printed, the app's
// trace and its standard error.
struct Session {
    int status = -1;
    std::string said, trace, errors;
};

Session runSession(const std::string& mode)
{
    std::string dir = (fs::temp_directory_path() / "beltsim_window_faults_XXXXXX").string();
    Session s;
    if (!::mkdtemp(dir.data())) {
        s.said = "no temporary folder";
        return s;
    }
    const fs::path trace = fs::path(dir) / "trace.txt";
    const fs::path said = fs::path(dir) / "said.txt";
    const std::string cmd = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x1024x24' bash '" BELTSIM_SOURCE_DIR
                            "/tests/platform/window_faults.sh' " +
                            mode + " '" BELTSIM_BINARY "' '" + trace.string() + "' " + test::playAndRevolveArgs() +
                            " > '" + said.string() + "' 2>&1";
    s.status = std::system(cmd.c_str());
    s.said = readAll(said);
    s.trace = readAll(trace);
    s.errors = readAll(trace.string() + ".err");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return s;
}

bool exitedWell(const Session& s) { return WIFEXITED(s.status) && WEXITSTATUS(s.status) == 0; }

// The app stopped as a long draw stops its loop: two clicks on REVOLVE 150 ms apart, held by the
// X server meanwhile, are read at once when it goes on. They keep their spacing, so the second
// lands after the first turn and turns the belt back.
TEST(WindowFaults, ClicksHeldWhileTheLoopIsStoppedTurnTheBeltTwice)
{
    if (const std::string why = test::whyNoWindow(); !why.empty())
        GTEST_SKIP() << why;
    const Session s = runSession("stall");
    ASSERT_TRUE(exitedWell(s)) << s.said << "trace:\n" << s.trace << "the app's errors:\n" << s.errors;
    std::vector<std::string> rotations;
    std::istringstream in(s.trace);
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find(" rotation areaDesireDriver "); at != std::string::npos)
            rotations.push_back(line.substr(at + 1));
    // Each turn goes in three steps; the first steps of the two turns:
    EXPECT_EQ(std::count(rotations.begin(), rotations.end(), "rotation areaDesireDriver 60"), 1) << s.trace;
    EXPECT_EQ(std::count(rotations.begin(), rotations.end(), "rotation areaDesireDriver 240"), 1) << s.trace;
}

// Thirty pointer moves over the idle Desire screen in a second change nothing drawn: the window
// draws no frame for them (a frame or two may still come of a timer of the app's own).
TEST(WindowFaults, AnIdleWindowDrawsNothingWhileThePointerMoves)
{
    if (const std::string why = test::whyNoWindow(); !why.empty())
        GTEST_SKIP() << why;
    const Session s = runSession("idle");
    ASSERT_TRUE(exitedWell(s)) << s.said << "trace:\n" << s.trace << "the app's errors:\n" << s.errors;
    const std::string key = "drawn while the pointer moved: ";
    const auto at = s.said.find(key);
    ASSERT_NE(at, std::string::npos) << s.said;
    const int drawn = std::stoi(s.said.substr(at + key.size()));
    EXPECT_LE(drawn, 2) << s.said << "the app's errors:\n" << s.errors;
}

}  // namespace
}  // namespace bs
