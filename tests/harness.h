#pragma once
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "desire/desire_driver_area.h"

namespace bs::test {

// The trace of a headless run, without the leading times, for matching.
class TraceView {
public:
    explicit TraceView(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    const std::vector<std::string>& lines() const { return m_lines; }
    // A line that starts with the given text (so "sound ninjaSetSound" matches any channel).
    bool has(std::string_view prefix) const { return find(prefix, 0) != npos; }
    std::size_t count(std::string_view prefix) const
    {
        std::size_t n = 0;
        for (const auto& l : m_lines)
            n += startsWith(l, prefix);
        return n;
    }
    // Each prefix matches a later line than the one before.
    bool hasInOrder(const std::vector<std::string>& prefixes) const
    {
        std::size_t from = 0;
        for (const auto& p : prefixes) {
            std::size_t at = find(p, from);
            if (at == npos)
                return false;
            from = at + 1;
        }
        return true;
    }
    // Only the lines of one kind ("sound", "loop", "goto" ...), in order, without the kind.
    std::vector<std::string> kind(std::string_view k) const
    {
        std::vector<std::string> out;
        std::string prefix = std::string(k) + " ";
        for (const auto& l : m_lines)
            if (l == k)
                out.emplace_back();
            else if (startsWith(l, prefix))
                out.push_back(l.substr(prefix.size()));
        return out;
    }
    // The names of the sounds started (once or as a loop), in order, without channel numbers.
    std::vector<std::string> soundsStarted() const
    {
        std::vector<std::string> out;
        for (const auto& l : m_lines)
            if (startsWith(l, "sound ") || startsWith(l, "loop ")) {
                std::string rest = l.substr(l.find(' ') + 1);
                out.push_back(l.substr(0, l.find(' ')) + " " + rest.substr(0, rest.find(' ')));
            }
        return out;
    }
    std::string str() const
    {
        std::string s;
        for (const auto& l : m_lines)
            s += l + "\n";
        return s;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    static bool startsWith(const std::string& l, std::string_view p) { return l.compare(0, p.size(), p) == 0; }
    std::size_t find(std::string_view prefix, std::size_t from) const
    {
        for (std::size_t i = from; i < m_lines.size(); ++i)
            if (startsWith(m_lines[i], prefix))
                return i;
        return npos;
    }
    std::vector<std::string> m_lines;
};

// The side word of the step language for a Desire slot.
inline std::string side(bool left) { return left ? "left" : "right"; }

// The whole app headless, driven by runner commands; the trace is collected as it goes.
//
// Test steps are written in one language: the script runner's commands (tap, press, release,
// wait, frames, settle, ...), one a line, and these helpers, handled here:
//   mark                   drop the trace so far: what a case expects is what comes after
//   until LINE             run events until a trace line starts with LINE (at most 60 s)
//   stop                   stop every sound, as a global stop does
//   fill left|right KEY    fill the slot from the catalogue, as a menu pick does
//   show left|right KEY [PAGE]
//                          fill the slot and send its rack to PAGE (KEY unless given), as a
//                          menu pick does; "vision" for the one slot of the Vision and Zillion
//                          Drivers fills `visionMember` and shows the page on the belt shown
//   page left|right|vision PAGE
//                          send the rack to PAGE and fill nothing
//   tab TAB                on the open buckle menu, tap the tab of TAB (main, other, upgrade,
//                          super, special, legend, legend1 for its second page, fanmade)
//   menu TAB ITEM          the tab, then the item
//   push left|right        push the slot's buckle in: its set sound and standby loop
//   belt press left|right  the belt's press for the slot's buckle, as its rack button calls it
//   belt boost left|right  the belt's boost press, with the second active sound of the
//                          slot's page
//   summon left|right KEY  the IX summon by the Mark III on that side
//   clear left|right       empty the slot
//   turn                   the belt counts as turned
//   unhenshin              the belt counts as untransformed, as after a menu pick
class Harness {
public:
    Harness() : runner(m_out) {}

    // Runs steps of the language above; a bad line fails the test with its message.
    void steps(std::string_view script);
    // Runs events until a trace line starts with `prefix`, at most 60 s of virtual time.
    void until(std::string_view prefix);

    // Runs script lines; a bad line fails with the runner's message.
    void run(std::string_view script)
    {
        std::istringstream in{std::string(script)};
        std::string line;
        while (std::getline(in, line))
            runner.command(line);
    }
    // Runs a script of the runner's point commands, where "@PATH" stands for the stage point at
    // the centre of that clip as it is when the line runs, so a case follows the layout; "clear"
    // drops the trace so far.
    void runAt(std::string_view script)
    {
        std::istringstream in{std::string(script)};
        for (std::string line; std::getline(in, line);) {
            if (auto at = line.find('@'); at != std::string::npos) {
                Point p = stage().stagePointOf(runner.find(line.substr(at + 1)));
                char xy[64];
                std::snprintf(xy, sizeof xy, "%.1f %.1f", p.x, p.y);
                line = line.substr(0, at) + xy;
            }
            if (line == "clear")
                clearTrace();
            else
                runner.command(line);
        }
    }
    // Trace lines from here on only.
    void clearTrace() { m_out.str(""); }
    TraceView trace() const
    {
        std::vector<std::string> lines;
        std::istringstream in(m_out.str());
        std::string line;
        while (std::getline(in, line)) {
            auto space = line.find(' ');
            lines.push_back(space == std::string::npos ? line : line.substr(space + 1));
        }
        return TraceView(std::move(lines));
    }
    std::string raw() const { return m_out.str(); }
    AppShell& shell() { return runner.app().shell(); }
    Stage& stage() { return runner.app().stage(); }
    // Takes the taps' markers off now. Each goes 400 ms after its tap, when many of the app's own
    // chains end, and its going would cover a change of the picture made then with no change noted.
    void dropTapMarkers()
    {
        std::vector<Clip*> markers;
        for (const auto& kid : shell().children())
            if (kid->alive() && kid->name() == "symClick")
                markers.push_back(kid.get());
        for (Clip* marker : markers)
            shell().removeChild(*marker);
    }
    std::string value(std::string_view name)
    {
        auto before = m_out.str().size();
        runner.command("get " + std::string(name));
        std::string line = m_out.str().substr(before);
        auto last = line.rfind(' ');
        return line.substr(last + 1, line.find('\n', last) - last - 1);
    }

private:
    std::ostringstream m_out;

public:
    ScriptRunner runner;
};

namespace detail {

// The rack of a side: a Desire slot's, or that of the Vision or Zillion Driver shown.
inline std::string rackOn(AppShell& shell, std::string_view side)
{
    if (side == "vision")
        return shell.desireMember.henshinBelt == "vision" ? "areaVisionDriver.areaBuckle"
                                                          : "areaZillionDriver.areaBuckle";
    if (side != "left" && side != "right")
        throw ScriptError("a side is left, right or vision, not \"" + std::string(side) + "\"");
    return side == "left" ? "areaDesireDriver.buckleListLeft" : "areaDesireDriver.buckleListRight";
}

// The buckle menu's tab for a page name.
inline std::string_view menuTab(std::string_view page)
{
    static const std::pair<std::string_view, std::string_view> kTabOf[] = {
        {"main", "menuSelectMain"},      {"other", "menuSelectOther"},     {"upgrade", "menuSelectUpgrade"},
        {"super", "menuSelectSuper"},    {"special", "menuSelectSpecial"}, {"legend", "menuSelectLegend"},
        {"legend1", "menuSelectLegend"}, {"fanmade", "menuSelectFanmade"},
    };
    for (const auto& [p, tab] : kTabOf)
        if (p == page)
            return tab;
    throw ScriptError("no menu tab for \"" + std::string(page) + "\"");
}

inline BuckleSlot& slotOn(AppShell& shell, std::string_view side)
{
    if (side != "left" && side != "right")
        throw ScriptError("a side is left or right, not \"" + std::string(side) + "\"");
    return side == "left" ? shell.desireMember.buckleLeft : shell.desireMember.buckleRight;
}

// The second active sound the rack of the slot's page hands to the boost press.
inline std::string secondActiveSound(const BuckleSlot& s)
{
    if (s.name == "boost9sp")
        return "boost9SPActive2Sound";
    if (s.originName == "boost9")
        return "boost9Active2Sound";
    if (s.originName == "boostX9")
        return "boostX9Active2Sound";
    if (s.originName == "boostGold9")
        return "doomtorviActive2Sound";
    return "boostActive2Sound";
}

}  // namespace detail

inline void Harness::until(std::string_view prefix)
{
    EventLoop& loop = stage().loop();
    Millis limit = loop.now() + 60000;
    while (!trace().has(prefix))
        if (!loop.runOne(limit)) {
            ADD_FAILURE() << "never reached: " << prefix;
            return;
        }
}

inline void Harness::steps(std::string_view script)
{
    std::istringstream in{std::string(script)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb, side, key;
        words >> verb;
        if (verb == "belt") {  // "belt press" and "belt boost"; a plain press is the runner's
            std::string what;
            words >> what;
            verb += " " + what;
        }
        words >> side >> key;
        AppShell& app = shell();
        auto belt = [&]() -> DesireDriverArea& { return app.atAs<DesireDriverArea>("areaDesireDriver"); };
        try {
            if (verb == "belt press" || verb == "belt boost") {
                BuckleSlot& slot = detail::slotOn(app, side);
                if (verb == "belt press")
                    stage().guarded([&] { belt().playHenshinSound(slot); });
                else
                    stage().guarded([&] {
                        belt().playHenshinSoundBoost(slot, app.commonSound(detail::secondActiveSound(slot)));
                    });
            } else if (verb == "mark") {
                clearTrace();
            } else if (verb == "until") {
                until(line.substr(line.find("until") + 6));
            } else if (verb == "stop") {
                stage().guarded([&] { app.stopAllSounds(); });
            } else if (verb == "fill") {
                const bool left = &detail::slotOn(app, side) == &app.desireMember.buckleLeft;
                stage().guarded([&] { EXPECT_TRUE(app.findInArray(key, left)) << key; });
            } else if (verb == "show" || verb == "page") {
                const std::string rack = detail::rackOn(app, side);
                std::string page = key;
                if (verb == "show") {
                    if (std::string given; words >> given)
                        page = given;
                    if (side == "vision")
                        stage().guarded([&] { EXPECT_TRUE(app.findMemberVision(key)) << key; });
                    else
                        stage().guarded([&] { EXPECT_TRUE(app.findInArray(key, side == "left")) << key; });
                }
                stage().guarded([&] { runner.find(rack).gotoAndStop(page); });
            } else if (verb == "tab" || verb == "menu") {
                runner.command("tap areaMenuList." + std::string(detail::menuTab(side)));
                if (side == "legend1")
                    runner.command("tap areaMenuList.nextLegend1");
                if (verb == "menu")
                    runner.command("tap areaMenuList." + key);
            } else if (verb == "push") {
                BuckleSlot& slot = detail::slotOn(app, side);
                stage().guarded([&] { app.playLoopSound(slot.setSound, side == "right"); });
            } else if (verb == "summon") {
                detail::slotOn(app, side);
                stage().guarded([&] { belt().selectAndPlayBuckleIX(key, side == "left"); });
            } else if (verb == "clear") {
                if (&detail::slotOn(app, side) == &app.desireMember.buckleLeft)
                    app.clearBuckleDataLeft();
                else
                    app.clearBuckleDataRight();
            } else if (verb == "turn") {
                app.desireMember.isRevolveon = true;
            } else if (verb == "unhenshin") {
                app.desireMember.isHenshin = false;
            } else {
                runner.command(line);
            }
        } catch (const ScriptError& e) {
            ADD_FAILURE() << "step \"" << line << "\": " << e.what();
        }
    }
}

}  // namespace bs::test
