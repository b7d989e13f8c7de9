#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/engine.h"
#include "app/script_runner.h"
#include "platform/sdl/window_app.h"

namespace {

int usage()
{
    std::cerr << "usage: beltsim [--trace] [--fullscreen]  open the app's window (--trace: print its trace;\n"
                 "                                       --fullscreen: fill the screen, F11 switches)\n"
                 "       beltsim --headless --script FILE [--screenshot OUT.png]\n"
                 "                                       run a script on the virtual clock (FILE may be -)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // A closed pipe is a failed write like any other, reported where it happens.
    std::signal(SIGPIPE, SIG_IGN);
    bool headless = false;
    bs::WindowOptions window;
    std::string script, screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--trace")
            window.trace = true;
        else if (a == "--fullscreen")
            window.fullscreen = true;
        else if (a == "--script" && i + 1 < argc)
            script = argv[++i];
        else if (a == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (a == "--help" || a == "-h")
            return usage(), 0;
        else
            return usage();
    }
    if ((!headless && (!script.empty() || !screenshot.empty())) || (headless && (window.trace || window.fullscreen)))
        return usage();
    try {
        if (!headless)
            return bs::runWindow(bs::AssetPaths{}, window);
        if (script.empty())
            return usage();
        std::ifstream file;
        std::istream* in = &std::cin;
        if (script != "-") {
            // A folder opens like a file on some systems and then reads as empty.
            std::error_code ec;
            if (std::filesystem::is_directory(script, ec)) {
                std::cerr << "beltsim: cannot read script " << script << ": it is a folder\n";
                return 2;
            }
            file.open(script);
            if (!file) {
                std::cerr << "beltsim: cannot read script " << script << '\n';
                return 2;
            }
            in = &file;
        }
        bs::ScriptRunner runner(std::cout);
        int rc = runner.run(*in);
        if (rc == bs::ScriptRunner::kTraceLost) {
            std::cerr << "beltsim: cannot write the trace to standard output\n";
            return rc;
        }
        if (rc == 0 && !screenshot.empty()) {
            std::string error;
            if (!bs::renderScreenshot(runner.app().stage(), screenshot, error)) {
                std::cerr << "beltsim: " << error << '\n';
                return 1;
            }
        }
        return rc;
    } catch (const bs::LibraryError& e) {
        std::cerr << "beltsim: cannot start: " << e.what() << '\n';
        return 1;
    }
}
