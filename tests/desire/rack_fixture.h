#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "harness.h"

namespace bs::test {

// The app on the Desire screen, with helpers that stand in for the buckle menu: fill a slot
// from the catalogue and send that side's rack to a page.
class RackApp : public Harness {
public:
    RackApp() { run("wait 3000\ntap playButton"); }

    static std::string rackName(bool left) { return left ? "buckleListLeft" : "buckleListRight"; }
    Clip& belt() { return shell().at("areaDesireDriver"); }
    Clip& rack(bool left) { return belt().at(rackName(left)); }
    BuckleSlot& slot(bool left) { return left ? shell().desireMember.buckleLeft : shell().desireMember.buckleRight; }

    // Runs code the way an event does: errors are logged, dropped clips are freed afterwards.
    template <class F>
    void event(F&& fn)
    {
        stage().guarded(std::forward<F>(fn));
    }

    void gotoRack(bool left, std::string_view label)
    {
        event([&] { rack(left).gotoAndStop(label); });
    }

    // Fills the slot and shows the page beside the belt.
    void show(bool left, std::string_view key, std::string_view page)
    {
        ASSERT_TRUE(shell().findInArray(key, left)) << key;
        gotoRack(left, page);
    }
    void show(bool left, std::string_view key) { show(left, key, key); }

    // Shows the page and taps the buckle clip in.
    void insert(bool left, std::string_view key, std::string_view page, std::string_view clip)
    {
        show(left, key, page);
        tap(left, clip);
    }

    void tap(bool left, std::string_view path) { run("tap " + rackName(left) + "." + std::string(path)); }
    std::string label(bool left) { return rack(left).frameLabel(); }
    Clip* find(bool left, std::string_view path)
    {
        try {
            return &runner.find(rackName(left) + "." + std::string(path));
        } catch (const ScriptError&) {
            return nullptr;
        }
    }
    bool noErrors() const { return !trace().has("error"); }
};

}  // namespace bs::test
