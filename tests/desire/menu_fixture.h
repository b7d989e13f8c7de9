#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness.h"

namespace bs::test {

// The app on the Desire screen, ready to open the buckle menu ("menu TAB ITEM" in harness.h).
class MenuApp : public Harness {
public:
    // `replaceClasses` swaps in test classes before the Desire screen creates its clips.
    explicit MenuApp(void (*replaceClasses)(ClipFactory&) = nullptr)
    {
        if (replaceClasses)
            replaceClasses(runner.app().engine.factory);
        run("wait 3000\ntap playButton");
    }

    std::string label(std::string_view path) { return runner.find(path).frameLabel(); }
};

}  // namespace bs::test
