#pragma once
// For the tests that drive the real window under a virtual X display with a script: the tools
// they need and the stage points their scripts click.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "harness.h"

namespace bs::test {

inline bool onPath(const std::string& tool)
{
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Why a real-window run cannot be made here, naming the first tool it needs that is not
// installed; empty when all are.
inline std::string whyNoWindow()
{
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "xdotool"})
        if (!onPath(tool))
            return std::string(tool) + " is not installed (scripts/setup.sh installs it); the real-window test cannot run";
    return "";
}

// A folder of a test's own under the temporary directory, named from `prefix`, removed with all
// it holds when this goes; empty `path` when it could not be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix)
    {
        std::string dir = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
        if (::mkdtemp(dir.data()))
            path = dir;
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

inline std::string coords(Point p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

// "STAGE_W STAGE_H PLAY_X PLAY_Y REVOLVE_X REVOLVE_Y", as the scripts that tap PLAY and then
// REVOLVE take them: where the controls are on the stage, from the same app headless.
inline std::string playAndRevolveArgs()
{
    Harness app;
    app.run("wait 3000\ntap playButton");
    Stage& stage = app.stage();
    const Point revolve = stage.stagePointOf(app.runner.find("revolveOn"));
    Harness start;
    const Point play = start.stage().stagePointOf(start.runner.find("playButton"));
    return coords({stage.width(), stage.height()}) + " " + coords(play) + " " + coords(revolve);
}

}  // namespace bs::test
