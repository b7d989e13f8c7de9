#pragma once
// Summons weapons the way the popup's weapon page does; the steps that drive their controls and,
// where weapon and belt meet, the Desire belt are in the tests' one language (harness.h).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "desire/belt_fixture.h"

namespace bs::test {

class WeaponFixture : public BeltFixture {
public:
    // The page's pick: the button to "remove", the area to the label; "qb9" first plays its
    // call and plays the arrival from its label. The qb9 weapon shows on the frame after it.
    void summon(const std::string& label)
    {
        handle([&] {
            AppShell& shell = app.shell();
            if (label == "qb9") {
                shell.commonSound("qb9Sound").play();
                shell.at("displayHenshinWeapon").gotoAndStop("remove");
                shell.at("areaWeapon").gotoAndPlay("qb9");
            } else {
                shell.at("displayHenshinWeapon").gotoAndStop("remove");
                shell.at("areaWeapon").gotoAndStop(label);
            }
        });
        if (label == "qb9")
            app.run("frames 1");
    }

    template <class W>
    W& weapon(const std::string& name)
    {
        return dynamic_cast<W&>(app.runner.find("areaWeapon." + name));
    }

    // Sounds started, global stops and the weapon's own stops, without channel numbers.
    std::vector<std::string> soundEvents() const
    {
        std::vector<std::string> out;
        TraceView trace = app.trace();
        for (const std::string& l : trace.lines()) {
            if (l == "stopall")
                out.push_back(l);
            else if (l.rfind("sound ", 0) == 0 || l.rfind("loop ", 0) == 0 || l.rfind("stop ", 0) == 0)
                out.push_back(l.substr(0, l.rfind(" #")));
        }
        return out;
    }

    // Nothing in the trace recorded since the last "mark" ended or cut the latest channel of
    // `name` (started in that stretch, or before it when it does not start there).
    bool playing(const std::string& name) const
    {
        bool on = true;
        TraceView trace = app.trace();
        for (const std::string& l : trace.lines()) {
            std::string base = l.substr(0, l.rfind(" #"));
            if (base == "sound " + name || base == "loop " + name)
                on = true;
            else if (base == "end " + name || base == "stop " + name || l == "stopall")
                on = false;
        }
        return on;
    }
};

// One weapon scenario: the label summoned, the steps, the sound events after "mark", and the
// weapon's state checked by a small function of the case.
template <class W>
struct WeaponCase {
    const char* name;
    const char* script;
    std::vector<std::string> sounds;
    std::function<void(const W&)> state;
};

template <class W>
std::ostream& operator<<(std::ostream& os, const WeaponCase<W>& c)
{
    return os << c.name;
}

template <class W>
void runWeaponCase(const WeaponCase<W>& c, const std::string& label, const std::string& clip)
{
    WeaponFixture f;
    f.summon(label);
    f.steps(c.script);
    EXPECT_EQ(f.soundEvents(), c.sounds) << f.app.trace().str();
    if (c.state)
        c.state(f.weapon<W>(clip));
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

template <class W>
std::string weaponCaseName(const ::testing::TestParamInfo<WeaponCase<W>>& info)
{
    return info.param.name;
}

}  // namespace bs::test
