/*
 * Turns the command line into one of two runs: the app's window, or a script on the virtual clock
 * with its trace on standard output. The options are read and their combinations checked before an
 * asset is loaded, so a wrong use exits 2 at once. The headless path opens the script, hands the
 * stream to a ScriptRunner and draws the screenshot from the stage the script left. The runner's
 * result becomes the exit code, and a LibraryError from either run ends in 1.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/engine.h"
#include "app/script_runner.h"
#include "platform/sdl/window_app.h"

namespace {

// Returns 2, the exit code of a wrong use, so wrongUse() can pass it on; --help prints the same
// text but drops the value.
int usage(std::ostream& out = std::cerr)
{
    out << "usage: beltsim [--trace] [--fullscreen]  open the app's window (--trace: print its trace;\n"
           "                                       --fullscreen: fill the screen, F11 switches)\n"
           "       beltsim --headless --script FILE [--screenshot OUT.png]\n"
           "                                       run a script on the virtual clock (FILE may be -)\n";
    return 2;
}

// A command line that cannot run says what is wrong with it, then how it is used.
int wrongUse(const std::string& what)
{
    std::cerr << "beltsim: " << what << '\n';
    return usage();
}

}  // namespace

int main(int argc, char** argv)
{
    // A closed pipe is a failed write like any other, reported where it happens.
    std::signal(SIGPIPE, SIG_IGN);
    bool headless = false;
    bs::WindowOptions window;
    std::optional<std::string> script, screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--trace") {
            window.trace = true;
        } else if (a == "--fullscreen") {
            window.fullscreen = true;
        } else if (a == "--script" || a == "--screenshot") {
            // A reference to the chosen optional lets both options share the checks below; an
            // empty optional means the option has not been seen yet.
            std::optional<std::string>& path = a == "--script" ? script : screenshot;
            if (path)
                return wrongUse(a + " is given twice");
            // An empty path (an unset variable, say) names no file.
            if (i + 1 >= argc || !*argv[i + 1])
                return wrongUse(a + " needs a file");
            // Stepping i past the value keeps the loop from reading it as an option, which is how
            // "--script -" works.
            path = argv[++i];
        } else if (a == "--help" || a == "-h") {
            return usage(std::cout), 0;
        } else {
            return wrongUse("unknown option " + a);
        }
    }
    // Checked after the loop, so the order of the options does not matter.
    if (headless) {
        if (window.trace || window.fullscreen)
            return wrongUse(std::string(window.trace ? "--trace" : "--fullscreen") + " is for the window");
        if (!script)
            return wrongUse("--headless needs --script FILE");
    } else if (script || screenshot) {
        return wrongUse(std::string(script ? "--script" : "--screenshot") + " needs --headless");
    }
    try {
        if (!headless)
            return bs::runWindow(bs::AssetPaths{}, window);
        // Declared outside the block that opens it, because `in` may point to it until the run
        // ends.
        std::ifstream file;
        std::istream* in = &std::cin;
        // A closed standard input reads like an empty script, which would run and pass.
        if (*script == "-" && ::fcntl(STDIN_FILENO, F_GETFD) == -1) {
            std::cerr << "beltsim: cannot read script -: standard input is closed\n";
            return 2;
        }
        if (*script != "-") {
            // A folder opens like a file on some systems and then reads as empty.
            std::error_code ec;
            // With an error code this does not throw: a missing path gives false and goes on to
            // open(), which reports the reason.
            if (std::filesystem::is_directory(*script, ec)) {
                std::cerr << "beltsim: cannot read script " << *script << ": it is a folder\n";
                return 2;
            }
            // Cleared first, so the message below gives a reason only if the open set one, not one
            // left by an earlier call.
            errno = 0;
            file.open(*script);
            if (!file) {
                std::cerr << "beltsim: cannot read script " << *script
                          << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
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
        // A script that failed leaves no picture.
        if (rc == 0 && screenshot) {
            std::string error;
            if (!bs::renderScreenshot(runner.app().stage(), *screenshot, error)) {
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
