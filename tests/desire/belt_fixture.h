#pragma once
// Drives the Desire belt the way the racks do: slots filled from the catalogue, pushed in through
// the shell's playLoopSound, and pressed by calling the belt with the slot record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desire/desire_driver_area.h"
#include "harness.h"

namespace bs::test {

class BeltFixture {
public:
    Harness app;

    BeltFixture() { app.run("wait 3000\ntap playButton\nsettle"); }

    DesireDriverArea& belt() { return dynamic_cast<DesireDriverArea&>(app.runner.find("areaDesireDriver")); }
    DesireMember& member() { return app.shell().desireMember; }
    BuckleSlot& slot(char side) { return side == 'L' ? member().buckleLeft : member().buckleRight; }
    Millis now() { return app.stage().loop().now(); }

    // Runs fn as an event handler would: an error ends it with a logged line.
    template <class F>
    void handle(F fn)
    {
        app.stage().guarded(fn);
    }

    // The second active sound the rack of this buckle's page hands to the boost press.
    static std::string secondActiveSound(const BuckleSlot& s)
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

    // Runs events until a trace line starts with `prefix` (at most 60 s of virtual time).
    void until(const std::string& prefix)
    {
        EventLoop& loop = app.stage().loop();
        Millis limit = loop.now() + 60000;
        while (!app.trace().has(prefix))
            ASSERT_TRUE(loop.runOne(limit)) << "never reached: " << prefix;
    }

    // Steps, separated by spaces:
    //   L=key R=key  fill a slot from the catalogue      inL inR   push it in (playLoopSound)
    //   pL pR        press a buckle outside the boost family
    //   bL bR        boost press, with the page's second active sound
    //   ixL:key ixR:key  IX summon by a Mark III on that side
    //   clearL clearR  empty a slot     turn  mark the belt as turned
//   unhenshin    clear isHenshin, as a menu pick does
    //   wN  wait N ms   s  settle   stop  stop every sound   until:line_with_underscores
    //   |   start recording: the trace so far is dropped
    void steps(const std::string& script)
    {
        std::istringstream in(script);
        std::string w;
        while (in >> w) {
            AppShell& shell = app.shell();
            if (w.size() > 2 && w[1] == '=') {
                char side = w[0];
                std::string key = w.substr(2);
                handle([&] { ASSERT_TRUE(shell.findInArray(key, side == 'L')) << key; });
            } else if (w == "inL" || w == "inR") {
                char side = w[2];
                handle([&] { shell.playLoopSound(slot(side).setSound, side == 'R'); });
            } else if (w == "pL" || w == "pR") {
                char side = w[1];
                handle([&] { belt().playHenshinSound(slot(side)); });
            } else if (w == "bL" || w == "bR") {
                char side = w[1];
                handle([&] {
                    belt().playHenshinSoundBoost(slot(side), shell.commonSound(secondActiveSound(slot(side))));
                });
            } else if (w.rfind("ixL:", 0) == 0 || w.rfind("ixR:", 0) == 0) {
                bool left = w[2] == 'L';
                std::string key = w.substr(4);
                handle([&] { belt().selectAndPlayBuckleIX(key, left); });
            } else if (w == "clearL") {
                shell.clearBuckleDataLeft();
            } else if (w == "clearR") {
                shell.clearBuckleDataRight();
            } else if (w == "turn") {
                member().isRevolveon = true;
            } else if (w == "unhenshin") {
                member().isHenshin = false;
            } else if (w[0] == 'w' && w.size() > 1) {
                app.run("wait " + w.substr(1));
            } else if (w == "s") {
                app.run("settle");
            } else if (w == "stop") {
                handle([&] { shell.stopAllSounds(); });
            } else if (w.rfind("until:", 0) == 0) {
                std::string line = w.substr(6);
                for (char& c : line)
                    if (c == '_')
                        c = ' ';
                until(line);
            } else if (w == "|") {
                app.clearTrace();
            } else {
                ADD_FAILURE() << "unknown step " << w;
            }
        }
    }

    // The sounds started and the global stops, in order, without channel numbers.
    std::vector<std::string> soundLines() const
    {
        std::vector<std::string> out;
        TraceView trace = app.trace();
        for (const std::string& l : trace.lines()) {
            if (l == "stopall") {
                out.push_back(l);
            } else if (l.rfind("sound ", 0) == 0 || l.rfind("loop ", 0) == 0) {
                out.push_back(l.substr(0, l.rfind(" #")));
            }
        }
        return out;
    }

    // "isHenshin" etc. of desireMember, "L.active" of a slot, "count" for numberBoostTime.
    std::string flag(const std::string& name)
    {
        if (name == "count")
            return std::to_string(belt().numberBoostTime);
        if (name.rfind("L.", 0) == 0)
            return app.value("desireMember.buckleLeft." + name.substr(2));
        if (name.rfind("R.", 0) == 0)
            return app.value("desireMember.buckleRight." + name.substr(2));
        return app.value("desireMember." + name);
    }

    // Checks "name=value name=value ...".
    void expectFlags(const std::string& expected)
    {
        std::istringstream in(expected);
        std::string kv;
        while (in >> kv) {
            auto eq = kv.find('=');
            ASSERT_NE(eq, std::string::npos) << kv;
            EXPECT_EQ(flag(kv.substr(0, eq)), kv.substr(eq + 1)) << kv.substr(0, eq);
        }
    }
};

// One scenario: steps, then the sound lines recorded after "|", then the flags.
struct BeltScenario {
    const char* name;
    const char* steps;
    std::vector<std::string> sounds;
    const char* flags;
};

inline std::ostream& operator<<(std::ostream& os, const BeltScenario& s) { return os << s.name; }

inline void runScenario(const BeltScenario& sc)
{
    BeltFixture f;
    f.steps(sc.steps);
    EXPECT_EQ(f.soundLines(), sc.sounds) << f.app.trace().str();
    f.expectFlags(sc.flags);
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

inline std::string scenarioName(const ::testing::TestParamInfo<BeltScenario>& info) { return info.param.name; }

}  // namespace bs::test
