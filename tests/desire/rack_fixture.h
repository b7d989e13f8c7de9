#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "harness.h"

namespace bs::test {

// The app on the Desire screen, driven by the steps of harness.h ("show left KEY PAGE" stands
// in for a menu pick), with the racks' clips at hand for what the steps cannot read.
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
