/*
 * Runs the real window under xvfb-run through a shell script, which is given the binary and a path
 * for errors, then judges the run by its exit status and the text it printed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "real_window.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// The window's --trace read by `head -1`: the reader goes after one line, and the window runs on,
// saying so once on standard error.
TEST(WindowTrace, TheWindowRunsOnWhenItsTraceReaderGoes)
{
    if (const std::string why = test::whyNoWindow(); !why.empty())
        GTEST_SKIP() << why;
    std::string pattern = (fs::temp_directory_path() / "beltsim-trace-reader-XXXXXX").string();
    // mkdtemp writes the made name over the six X's in this same string, so the path is taken from
    // it only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path errors = dir / "errors.txt";
    std::string cmd = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x1024x24' bash '" BELTSIM_SOURCE_DIR
                      "/tests/platform/window_trace_reader.sh' '" BELTSIM_BINARY "' '" +
                      errors.string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream buf;
        buf << in.rdbuf();
        return buf.str();
    };
    // Both files are read before the directory goes, as the failure messages below print them.
    std::string out = read(dir / "out.txt"), err = read(errors);
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out << "the app's errors:\n" << err;
    EXPECT_NE(out.find("ok"), std::string::npos) << out;
}

}  // namespace
}  // namespace bs
