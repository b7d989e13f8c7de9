#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/sdl/renderer.h"

namespace bs {
namespace {

// The stage drawn at one pixel a stage point.
SurfacePtr shotOf(test::Harness& app)
{
    std::string error;
    SurfacePtr shot = renderStage(app.stage(), 1280, 720, error);
    EXPECT_TRUE(shot) << error;
    return shot;
}

const Uint8* pixel(const SDL_Surface& s, int x, int y)
{
    return static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
}

double lumaAt(const SDL_Surface& s, int x, int y)
{
    const Uint8* p = pixel(s, x, y);
    return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
}

// Mean brightness (0..1) of a stage rectangle.
double meanLuma(const SDL_Surface& s, const SDL_Rect& r)
{
    double sum = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            sum += lumaAt(s, x, y);
    return sum / (r.w * r.h);
}

// The share of a rectangle's pixels that differ clearly (by 40 in some channel) between two shots.
double changed(const SDL_Surface& a, const SDL_Surface& b, const SDL_Rect& r)
{
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint8 *p = pixel(a, x, y), *q = pixel(b, x, y);
            n += std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])}) > 40;
        }
    return static_cast<double>(n) / (r.w * r.h);
}

// A clip's box on the stage; these panels are never turned.
SDL_Rect boxOf(test::Harness& app, const std::string& path)
{
    const Clip& c = app.runner.find(path);
    Point a{0, 0}, b{c.box().w, c.box().h};
    for (const Clip* k = &c; k->parent(); k = k->parent()) {
        a = toParent(k->box(), k->rotation(), a);
        b = toParent(k->box(), k->rotation(), b);
    }
    return {int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x - a.x)), int(std::lround(b.y - a.y))};
}

const std::string kStart = "wait 3000\ntap playButton\nsettle\n";
const std::string kVision = kStart + "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision\nsettle\n";

// The Vision Driver's screen shows a rider's glyph and a login bar, not words: the bar's far end
// stays dark while the login runs and lights once ready; the henshin flares the whole glass;
// glare and gazer at the same step still differ.
TEST(PanelLooks, TheVisionScreenDrawsEachStepOfTheLogin)
{
    const struct {
        const char* label;
        bool barEndLit;
        bool flare;
    } cases[] = {
        {"login", false, false},     {"gazerLogin", false, false},  {"glareLoop", true, false},
        {"gazerLoop", true, false},  {"glareHenshin", true, true},  {"gazerHenshin", true, true},
    };
    test::Harness app;
    app.run(kVision);
    const std::string led = "areaVisionDriver.ledVision";
    const SDL_Rect screen = boxOf(app, led);
    // The last fifth of the bar row, and the glass's left end round the glyph.
    const SDL_Rect barEnd{screen.x + screen.w * 4 / 5, screen.y + screen.h * 2 / 5, screen.w / 8, screen.h / 5};
    const SDL_Rect glass{screen.x + 10, screen.y + 10, screen.w - 20, screen.h - 20};
    std::vector<SurfacePtr> shots;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        app.runner.find(led).gotoAndStop(c.label);
        shots.push_back(shotOf(app));
        ASSERT_TRUE(shots.back());
        const SDL_Surface& s = *shots.back();
        if (c.barEndLit)
            EXPECT_GT(meanLuma(s, barEnd), 0.45) << "the bar has run to its end";
        else
            EXPECT_LT(meanLuma(s, barEnd), 0.2) << "the bar has not yet run to its end";
        if (c.flare)
            EXPECT_GT(meanLuma(s, glass), 0.6) << "the glass flares";
        else
            EXPECT_LT(meanLuma(s, glass), 0.45) << "the glass glows, not flares";
    }
    for (std::size_t i = 0; i + 1 < shots.size(); i += 2) {
        SCOPED_TRACE(std::string(cases[i].label) + " and " + cases[i + 1].label);
        EXPECT_GT(changed(*shots[i], *shots[i + 1], glass), 0.05) << "glare and gazer differ";
    }
}

// The list pages' path and the instance of a core on it, with the rectangle of its tile.
struct Tile {
    const char* pages;
    const char* core;
};
const Tile kTiles[] = {
    {"", "menuCorePunkjack"},
    {"tap areaSelectCore.areaCoreId.selectPage2\n", "menuCoreTorvisoneness"},
    {"tap areaSelectCore.areaCoreId.selectPage2\ntap areaSelectCore.areaCoreId.selectPage3\n", "menuCoreButchi"},
    {"tap areaSelectCore.areaCoreId.selectPage2\ntap areaSelectCore.areaCoreId.selectPage3\n",
     "menuCoreDoomtorvis"},
};
const std::string kCorePopup = kStart + "tap displayIdCore.selectIdCore\n";

// In crack mode the cracks run across each tile's face, above and below its name, and leave the
// name band alone.
TEST(PanelLooks, CrackModeCracksTheCoreTilesFace)
{
    for (const Tile& t : kTiles) {
        SCOPED_TRACE(t.core);
        SurfacePtr shots[2];
        SDL_Rect tile{};
        for (int crack = 0; crack < 2; ++crack) {
            test::Harness app;
            app.run(kCorePopup + (crack ? "tap areaSelectCore.selectModeCore\n" : "") + t.pages + "wait 300");
            tile = boxOf(app, "areaSelectCore.areaCoreId." + std::string(t.core));
            shots[crack] = shotOf(app);
            ASSERT_TRUE(shots[crack]);
        }
        const int w = tile.w, h = tile.h;
        const SDL_Rect upper{tile.x + w / 10, tile.y + h / 10, w * 8 / 10, h / 4};
        const SDL_Rect lower{tile.x + w / 10, tile.y + h * 13 / 20, w * 8 / 10, h / 4};
        const SDL_Rect band{tile.x + w / 10, tile.y + h * 2 / 5, w * 8 / 10, h / 5};
        EXPECT_GT(changed(*shots[0], *shots[1], upper), 0.04) << "cracks above the name";
        EXPECT_GT(changed(*shots[0], *shots[1], lower), 0.04) << "cracks below the name";
        EXPECT_LT(changed(*shots[0], *shots[1], band), 0.005) << "the name band stays whole";
    }
}

// A core's name keeps inside the name band: in the tile's edge strips either side of the band,
// at the band's height, none of the name's near-white letters shows (the chrome there is bluer).
TEST(PanelLooks, CoreNamesStayInsideTheirBand)
{
    for (const Tile& t : kTiles) {
        SCOPED_TRACE(t.core);
        test::Harness app;
        app.run(kCorePopup + t.pages + "wait 300");
        const SDL_Rect tile = boxOf(app, "areaSelectCore.areaCoreId." + std::string(t.core));
        SurfacePtr shot = shotOf(app);
        ASSERT_TRUE(shot);
        const int edge = tile.w / 10;
        for (int x0 : {tile.x, tile.x + tile.w - edge}) {
            int letters = 0;
            for (int y = tile.y + tile.h * 2 / 5; y < tile.y + tile.h * 3 / 5; ++y)
                for (int x = x0; x < x0 + edge; ++x)
                {
                    const Uint8* p = pixel(*shot, x, y);
                    letters += p[0] > 215 && p[1] > 215 && p[2] > 215;
                }
            EXPECT_EQ(letters, 0) << "letters beyond the band at x " << x0;
        }
    }
}

// A popup opened over another dims what lies beneath, the lower popup's controls among them;
// the taps stay the same (the runner's trace is its own).
TEST(PanelLooks, APopupOnTopDimsTheOnesBeneath)
{
    const struct {
        const char* name;
        std::string below;
        std::string top;
        std::string peeking;
    } cases[] = {
        {"core popup over the buckle menu", kStart + "tap selectBuckleLeft\n", "tap displayIdCore.selectIdCore\n",
         "areaMenuList.closeAreaBuckle"},
        {"weapon popup over the buckle menu", kStart + "tap selectBuckleLeft\n",
         "tap displayHenshinWeapon.activeButton\n", "areaMenuList.closeAreaBuckle"},
        {"belt popup over the entry form", kStart + "tap areaDesireDriver.selectIdCore\nsettle\n",
         "tap displayHenshinBelt.activeButton\n", "areaForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness app;
        app.run(c.below + "wait 500");
        const SDL_Rect r = boxOf(app, c.peeking);
        SurfacePtr before = shotOf(app);
        app.run(c.top + "wait 500");
        SurfacePtr after = shotOf(app);
        ASSERT_TRUE(before && after);
        // Only the part of the peeking control the top popup leaves uncovered: its top rows.
        const SDL_Rect seen{r.x, r.y, r.w, std::max(4, r.h / 6)};
        EXPECT_LT(meanLuma(*after, seen), 0.8 * meanLuma(*before, seen));
    }
}

}  // namespace
}  // namespace bs
