#pragma once
// For the tests that drive the real window under a virtual X display with a script: the tools
// they need and the stage points their scripts click.
#include <cstdlib>
#include <string>

#include "harness.h"

namespace bs::test {

inline bool onPath(const std::string& tool)
{
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Whether the tools for a real-window run are installed; if not, the first one missing.
inline bool toolsAtHand(std::string& missing)
{
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "xdotool"})
        if (!onPath(tool)) {
            missing = tool;
            return false;
        }
    return true;
}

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
