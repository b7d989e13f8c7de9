#pragma once
#include <filesystem>
#include <string>

#include "app/engine.h"
#include "platform/stage.h"

namespace bs {

struct WindowOptions {
    // Every trace line goes to standard output as the headless runner prints it, timed in real
    // milliseconds.
    bool trace = false;
    // Starts filling the screen; F11 switches either way, Escape leaves it.
    bool fullscreen = false;
};

// Opens the window and runs the app on the real clock until the window closes. Returns the
// process exit code; without a display it prints why and returns 1.
int runWindow(Engine& engine, const WindowOptions& options = {});
// The same with an engine of its own, loaded from `assets` while the display opens. A broken
// asset throws LibraryError before any window shows.
int runWindow(const AssetPaths& assets, const WindowOptions& options = {});

// Draws the stage as it is now with the software renderer into a PNG, without a window.
// Returns false and sets error when the file cannot be made.
bool renderScreenshot(Stage& stage, const std::filesystem::path& out, std::string& error);

}  // namespace bs
