#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "belts/laser_driver.h"
#include "harness.h"

namespace bs::test {

constexpr const char* kCardSlot = "tap laserDriver.areaCard";
constexpr const char* kMainButton = "tap laserDriver.butonOver";
constexpr const char* kLever = "tap laserDriver.leverButton";
constexpr const char* kRemoveCard = "tap displayCard.removeButton";

// The app on the laser screen, entered through the belt page; the equip sound has played out and
// the trace starts empty.
class LaserScreen : public Harness {
public:
    LaserScreen()
    {
        run("wait 3000\ntap playButton\nsettle");
        enterByBeltPage();
        run("settle");
        clearTrace();
    }

    void enterByBeltPage() { run("tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser"); }

    LaserDriver& belt() { return dynamic_cast<LaserDriver&>(runner.find("laserDriver")); }
    // The latest label, so an animation stopped past its label still reads as that label.
    std::string look(std::string_view path) { return runner.find(path).currentLabel(); }
    std::string led() { return look("laserDriver.led"); }
    std::string card(std::string_view key) { return look("laserDriver.areaCard." + std::string(key)); }
    // The mode window shows the belt's mode, not a label it was sent to.
    std::string lamp() { return runner.find("laserDriver.modeLamp").shownLabel(); }

    // The sounds started by the commands and by what they led to, until only loops sound.
    std::vector<std::string> soundsOf(std::string_view commands)
    {
        clearTrace();
        run(commands);
        run("settle");
        return trace().soundsStarted();
    }

    bool noErrors() const { return !trace().has("error"); }
};

inline std::string once(std::string_view name) { return "sound " + std::string(name); }
inline std::string looped(std::string_view name) { return "loop " + std::string(name); }

}  // namespace bs::test
