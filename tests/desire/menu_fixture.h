#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness.h"

namespace bs::test {

// The app on the Desire screen, ready to open the buckle menu.
class MenuApp : public Harness {
public:
    // `replaceClasses` swaps in test classes before the Desire screen creates its clips.
    explicit MenuApp(void (*replaceClasses)(ClipFactory&) = nullptr)
    {
        if (replaceClasses)
            replaceClasses(runner.app().engine.factory);
        run("wait 3000\ntap playButton");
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
