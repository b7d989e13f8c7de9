#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "real_window.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// The real window under a virtual X display, driven by synthetic mouse clicks: a second tap on
// REVOLVE 150 ms after the first, on the same pixel (where the first tap's marker still lies),
// turns the belt back.
TEST(WindowClicks, TwoQuickClicksOnRevolveTurnTheBeltTwice)
{
    if (const std::string why = test::whyNoWindow(); !why.empty())
        GTEST_SKIP() << why;

    const test::TempFolder dir("beltsim_window_clicks");
    ASSERT_FALSE(dir.path.empty()) << "no temporary folder";
    const fs::path trace = dir.path / "trace.txt";
    std::string cmd = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x1024x24' bash '" BELTSIM_SOURCE_DIR
                      "/tests/platform/window_clicks.sh' '" BELTSIM_BINARY "' '" +
                      trace.string() + "' " + test::playAndRevolveArgs() + " 2>&1";
    int status = std::system(cmd.c_str());
    std::vector<std::string> rotations;
    std::string all;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        all += line + "\n";
        if (line.find(" rotation areaDesireDriver ") != std::string::npos)
            rotations.push_back(line.substr(line.find(" rotation ") + 1));
    }
    std::string errors;
    std::ifstream err(trace.string() + ".err");
    for (std::string line; std::getline(err, line);)
        errors += line + "\n";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd << "\ntrace:\n" << all << "the app's errors:\n" << errors;
    // Each turn goes in three steps; the first steps of the two turns:
    EXPECT_EQ(std::count(rotations.begin(), rotations.end(), "rotation areaDesireDriver 60"), 1) << all;
    EXPECT_EQ(std::count(rotations.begin(), rotations.end(), "rotation areaDesireDriver 240"), 1) << all;
}

}  // namespace
}  // namespace bs
