// What the window's renderer keeps of the pictures it made: enough that a screen shown again, or
// a popup opened for the first time, needs no picture made while its frame waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness.h"
#include "drawn_target.h"

namespace bs {
namespace {

constexpr int kW = DrawnTarget::kW, kH = DrawnTarget::kH;

// Its art cache holds four full-HD pictures' worth unless told more.
struct Drawn : DrawnTarget {
    explicit Drawn(std::size_t artFloor = 0)
        : DrawnTarget([](const std::string& w) { ADD_FAILURE() << w; }, artFloor)
    {
    }
    bool ok() const { return drawer != nullptr; }

    // Draws a frame; how many pictures it had to make.
    std::size_t draw(Stage& stage)
    {
        const std::size_t before = drawer->picturesMadeWhileDrawing();
        DrawnTarget::draw(stage);
        return drawer->picturesMadeWhileDrawing() - before;
    }
};

class ArtCache : public ::testing::Test {
protected:
    void SetUp() override { app.run("wait 3000\ntap playButton\nsettle"); }
    test::Harness app;
};

TEST_F(ArtCache, APopupsArtIsMadeAheadAndItsFirstOpenMakesNone)
{
    Drawn window;
    ASSERT_TRUE(window.ok()) << SDL_GetError();
    EXPECT_GT(window.draw(app.stage()), 0u);
    // The tap marker shows on every tap: once made, it stays.
    app.run("click 900 700\nframes 1");
    window.draw(app.stage());
    window.drawer->prepare(app.stage(), app.runner.app().engine.factory.panels(), kW, kH);
    window.drawer->awaitPrepared();
    for (const char* open : {"tap selectBuckleLeft", "tap areaMenuList.closeAreaBuckle\ntap displayHenshinBelt.activeButton"}) {
        SCOPED_TRACE(open);
        app.run(std::string(open) + "\nframes 1");
        EXPECT_EQ(window.draw(app.stage()), 0u);
    }
}

// The pages of the buckle menu hold more art than the cache keeps: it lets go of the pages seen
// longest ago, never of what the frame shows, so page by page it makes just what a cache that
// holds everything makes, and the screen beneath the menu stays made.
TEST_F(ArtCache, LetsGoOfTheLeastRecentlyDrawnArtOnly)
{
    Drawn kept, holdsAll(std::size_t{1} << 40);
    ASSERT_TRUE(kept.ok() && holdsAll.ok()) << SDL_GetError();
    std::size_t pages = 0;
    auto frame = [&](const std::string& step) {
        SCOPED_TRACE(step);
        app.run(step + "\nframes 1");
        const std::size_t all = holdsAll.draw(app.stage());
        pages += all;
        EXPECT_EQ(kept.draw(app.stage()), all);
    };
    frame("click 640 700");
    frame("tap selectBuckleLeft");
    for (const char* tab : {"Other", "Upgrade", "Super", "Special", "Legend", "Fanmade"})
        frame(std::string("tap areaMenuList.areaBuckle.menuSelect") + tab);
    EXPECT_GT(pages, 40u);
    frame("tap areaMenuList.closeAreaBuckle\nsettle");
}

}  // namespace
}  // namespace bs
