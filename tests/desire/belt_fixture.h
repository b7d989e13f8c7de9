#pragma once
// Drives the Desire belt the way the racks do, with the belt helpers of harness.h: slots filled
// from the catalogue, pushed in through the shell's playLoopSound, and pressed by calling the
// belt with the slot record.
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

    // Steps in the tests' one language (the runner's commands and the helpers of harness.h).
    void steps(const std::string& script) { app.steps(script); }
    void until(const std::string& prefix) { app.until(prefix); }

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

// One scenario: steps, then the sound lines recorded after "mark", then the flags.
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
