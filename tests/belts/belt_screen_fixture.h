/*
 * Starts the app, goes straight to the Vision or Zillion screen and gives tests the clip paths of
 * that screen. The screen name stored on entry decides which belt, buckle button and henshin
 * display the helpers name, so one test body can serve either belt.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "belts/vision_driver.h"
#include "belts/zillion_driver.h"
#include "harness.h"

namespace bs::test {

// The app on the Vision or the Zillion screen, entered as the belt page enters it.
class BeltScreen : public Harness {
public:
    // Nothing is settled or cleared here, so the trace still holds the entry.
    explicit BeltScreen(std::string_view screen = "vision")
    {
        run("wait 3000\ntap playButton");
        enter(screen);
    }

    void enter(std::string_view screen)
    {
        m_screen = std::string(screen);
        stage().guarded([&] {
            shell().desireMember.henshinBelt = m_screen;
            shell().gotoAndStop(m_screen);
        });
    }

    // A name other than "vision" gets the Zillion paths.
    bool vision() const { return m_screen == "vision"; }
    std::string driverName() const { return vision() ? "areaVisionDriver" : "areaZillionDriver"; }
    std::string buckleButton() const { return vision() ? "displayVisionBuckle" : "displayZillionBuckle"; }
    std::string henshinDisplay() const { return vision() ? "displayVisionHenshin" : "displayZillionHenshin"; }
    std::string rackPath() const { return driverName() + ".areaBuckle"; }
    Clip& rack() { return runner.find(rackPath()); }
    std::string rackLabel() { return rack().frameLabel(); }
    // The cast to a reference throws std::bad_cast if the clip is of another class.
    VisionDriver& visionBelt() { return dynamic_cast<VisionDriver&>(runner.find("areaVisionDriver")); }
    ZillionDriver& zillionBelt() { return dynamic_cast<ZillionDriver&>(runner.find("areaZillionDriver")); }

    std::string label(std::string_view path) { return runner.find(path).frameLabel(); }
    bool noErrors() const { return !trace().has("error"); }

private:
    std::string m_screen;
};

}  // namespace bs::test
