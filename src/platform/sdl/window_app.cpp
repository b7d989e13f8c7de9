#include "platform/sdl/window_app.h"

#include <iostream>

namespace bs {

int runWindow(Engine&)
{
    std::cerr << "beltsim: the window is not available in this build\n";
    return 1;
}

bool renderScreenshot(Stage&, const std::filesystem::path&, std::string& error)
{
    error = "screenshots are not available in this build";
    return false;
}

}  // namespace bs
