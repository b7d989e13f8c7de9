#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine.h"
#include "platform/headless/headless_ads.h"
#include "platform/headless/scripted_http.h"

namespace bs {

// The engine on the virtual clock with the scripted network and no advertising network.
class HeadlessApp {
public:
    explicit HeadlessApp(const AssetPaths& paths = {});
    Engine engine;
    ScriptedHttp http{engine.loop};
    HeadlessAds ads{engine.trace};
    AppShell& shell() { return engine.shell(); }
    Stage& stage() { return engine.stage(); }
};

// A bad command or path in a script: the runner stops with exit code 2.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the headless script language: one command a line, a trace line per event on `out`.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out, const AssetPaths& paths = {});
    // Runs every line; 0 after the last command, 2 at the first bad one (or an unreadable
    // script), kTraceLost as soon as the trace cannot be written.
    int run(std::istream& script);
    static constexpr int kTraceLost = 1;
    // One command; throws ScriptError.
    void command(std::string_view line);
    HeadlessApp& app() { return *m_app; }
    // The clip a script path names (see the runner's contract); throws ScriptError.
    Clip& find(std::string_view path);

private:
    void settle();
    std::string value(std::string_view name);
    Clip& reachable(std::string_view path);
    Point point(const std::vector<std::string_view>& words);  // "X Y" on the stage

    std::ostream& m_out;
    std::unique_ptr<HeadlessApp> m_app;
};

}  // namespace bs
