#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness.h"

namespace bs::test {

// The app on the Desire screen, ready to open the buckle menu.
class MenuApp : public Harness {
public:
    MenuApp()
    {
        // The sounds a pick or a test loop plays; registered here when the manifest lacks them,
        // so the menu's own behaviour is tested whatever the manifest holds.
        for (const char* name : {"feverslotSound", "jyamatoIntroSound", "boostMark3Sound", "commandNameSound",
                                 "plosionrageTakeSound", "onenessBuckleSound", "poweredBuilderSound", "shinobiSound",
                                 "loopDesireSound"})
            provideSound(name);
        run("wait 3000\ntap playButton");
    }

    void provideSound(const std::string& name)
    {
        SoundBank& bank = runner.app().engine.sounds;
        if (!bank.find(name + "Class"))
            bank.add(SoundAsset{name, 300, ""});
    }

    // The rack pages arrive with the rack classes; until then a rack has only "none".
    bool racksHavePages()
    {
        const ClipClassDef* rack = stage().library().find("buckleLeft");
        return rack && rack->labels.size() > 1;
    }

    // Taps the item on its page: opens the menu from a selector, then walks to the page.
    void pick(std::string_view page, std::string_view instance, std::string_view selector = "selectBuckleLeft")
    {
        run("tap " + std::string(selector));
        openPage(page);
        run("tap areaMenuList." + std::string(instance));
    }

    void openPage(std::string_view page)
    {
        static const std::pair<std::string_view, std::string_view> kTabOf[] = {
            {"main", "menuSelectMain"},       {"other", "menuSelectOther"},     {"upgrade", "menuSelectUpgrade"},
            {"super", "menuSelectSuper"},     {"special", "menuSelectSpecial"}, {"legend", "menuSelectLegend"},
            {"legend1", "menuSelectLegend"},  {"fanmade", "menuSelectFanmade"},
        };
        for (const auto& [p, tab] : kTabOf)
            if (p == page)
                run("tap areaMenuList." + std::string(tab));
        if (page == "legend1")
            run("tap areaMenuList.nextLegend1");
    }

    std::string label(std::string_view path) { return runner.find(path).frameLabel(); }
};

}  // namespace bs::test
