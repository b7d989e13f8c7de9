// What the stage draws says what the toy is doing: a held control looks held, lamps and parts
// show each label they are sent to, captions keep to their bands and stacked popups never show
// a half-cut control.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/clip.h"
#include "platform/sdl/renderer.h"
#include "stage_parts.h"
#include "stage_picture.h"

namespace bs {
namespace {

using test::changedShare;
using test::pictureOf;
using test::stageRect;

// A clip's rectangle on the stage (popups and their parts stand upright).
SDL_Rect rectOf(const Clip& c)
{
    Point a{0, 0}, b{c.box().w, c.box().h};
    for (const Clip* k = &c; k->parent(); k = k->parent()) {
        a = toParent(k->box(), k->rotation(), a);
        b = toParent(k->box(), k->rotation(), b);
    }
    const int x0 = int(std::lround(std::min(a.x, b.x))), y0 = int(std::lround(std::min(a.y, b.y)));
    return {x0, y0, int(std::lround(std::max(a.x, b.x))) - x0, int(std::lround(std::max(a.y, b.y))) - y0};
}

// Every control shown below a clip: visible all the way down and taking the pointer.
void controlsBelow(const Clip& c, std::vector<const Clip*>& out)
{
    for (const auto& kid : c.children())
        if (kid->alive() && kid->visible()) {
            if (kid->handlesPointer())
                out.push_back(kid.get());
            controlsBelow(*kid, out);
        }
}

const std::string kMagnumIn =
    "wait 3000\ntap playButton\ntap selectBuckleLeft\ntap areaMenuList.menuItemMagnum\n"
    "tap buckleListLeft.magnumRB\nsettle\n";

// A press sinks the control in while the pointer holds it; sliding off lets it up, sliding
// back sinks it again, and the release lets it go. None of it is traced.
TEST(HeldLook, AControlSinksWhileThePointerHoldsIt)
{
    test::Harness app;
    app.run(kMagnumIn);
    const std::string button = "buckleListLeft.magnumRB.magnumActiveButton";
    const SDL_Rect box = stageRect(app, button);
    const Point on = app.stage().stagePointOf(app.runner.find(button));
    Point off{-1, -1};  // bare stage, the first on a coarse grid
    for (double y = 20; off.x < 0 && y < app.stage().height(); y += 40)
        for (double x = 20; off.x < 0 && x < app.stage().width(); x += 40)
            if (!app.stage().hitTest({x, y}))
                off = {x, y};
    ASSERT_GE(off.x, 0);
    SurfacePtr idle = pictureOf(app);
    ASSERT_TRUE(idle);

    app.clearTrace();
    app.stage().pointerDown(on);
    SurfacePtr held = pictureOf(app);
    app.stage().pointerMove(off);
    SurfacePtr slidOff = pictureOf(app);
    app.stage().pointerMove(on);
    SurfacePtr back = pictureOf(app);
    EXPECT_TRUE(app.trace().lines().empty()) << app.trace().str();
    app.stage().pointerUp(on);
    ASSERT_TRUE(held && slidOff && back);

    EXPECT_GT(changedShare(*idle, *held, box), 0.2) << "held";
    EXPECT_LT(changedShare(*idle, *slidOff, box), 0.01) << "slid off";
    EXPECT_GT(changedShare(*idle, *back, box), 0.2) << "slid back";
    // The release's tap plays the button's own press look; once it has run, the button is up.
    app.run("settle\nwait 1000");
    SurfacePtr after = pictureOf(app);
    ASSERT_TRUE(after);
    EXPECT_LT(changedShare(*idle, *after, box), 0.01) << "released";
    // Only the held control sinks: the belt's other parts stay where they were.
    const SDL_Rect name = stageRect(app, "buckleListLeft.magnumRB");
    const SDL_Rect top{name.x, name.y, name.w, box.y - name.y - 4};
    EXPECT_LT(changedShare(*idle, *held, top), 0.01);
}

const char kDesire[] = "wait 3000\ntap playButton\nsettle\n";
const char kLaser[] = "wait 3000\ntap playButton\nsettle\ntap displayHenshinBelt.activeButton\n"
                      "tap areaMenuOther.menuItemLaser\nsettle\n";

struct Popup {
    const char* name;
    const char* opener;  // the click that opens it
    const char* clip;
};
const Popup kMenu{"buckle menu", "click @selectBuckleLeft", "areaMenuList"};
const Popup kBeltPage{"belt page", "click @displayHenshinBelt.activeButton", "areaMenuOther"};
const Popup kWeaponPage{"weapon page", "click @displayHenshinWeapon.activeButton", "areaMenuOther"};
const Popup kCore{"ID core popup", "click @displayIdCore.selectIdCore", "areaSelectCore"};
const Popup kNotice{"notice", "click @displayNoti.activeButton", "areaNoti"};
const Popup kCardMenu{"card menu", "click @displayCard.activeButton", "areaMenuList"};

// A popup opened over another covers each control of the one beneath whole or leaves it whole:
// no control shows cut in half by the edge of the one on top. Where the lower popup lies under
// the upper one, nothing of it shows through (no "CRACK MODE" sliver above the weapon page, no
// menu's X above the belt page).
TEST(PopupLayout, AnUpperPopupHidesALowerOnesControlsWholeOrLeavesThemWhole)
{
    const struct {
        const char* screen;
        std::vector<Popup> popups;
    } screens[] = {{kDesire, {kMenu, kBeltPage, kWeaponPage, kCore, kNotice}}, {kLaser, {kCardMenu, kBeltPage, kNotice}}};
    for (const auto& screen : screens)
        for (const Popup& lower : screen.popups)
            for (const Popup& upper : screen.popups) {
                if (std::string(lower.clip) == upper.clip)
                    continue;
                SCOPED_TRACE(std::string(upper.name) + " over the " + lower.name);
                test::Harness app;
                app.run(screen.screen);
                app.runAt(std::string(lower.opener) + "\nwait 500\n" + upper.opener + "\nwait 1500");
                const Clip& below = app.runner.find(lower.clip);
                const SDL_Rect top = rectOf(app.runner.find(upper.clip));
                std::vector<const Clip*> controls;
                controlsBelow(below, controls);
                ASSERT_FALSE(controls.empty()) << lower.name << " is not open";
                for (const Clip* c : controls) {
                    const SDL_Rect r = rectOf(*c);
                    SDL_Rect cut;
                    const bool meets = SDL_IntersectRect(&r, &top, &cut) == SDL_TRUE;
                    EXPECT_TRUE(!meets || (cut.w == r.w && cut.h == r.h)) << c->path() << " shows cut in half";
                }
                // Beneath the upper popup, the picture is the upper popup's alone.
                SurfacePtr stacked = pictureOf(app);
                test::Harness alone;
                alone.run(screen.screen);
                alone.runAt(std::string(upper.opener) + "\nwait 2000");
                SurfacePtr single = pictureOf(alone);
                ASSERT_TRUE(stacked && single);
                SDL_Rect under;
                const SDL_Rect lowerBox = rectOf(below);
                if (SDL_IntersectRect(&lowerBox, &top, &under) == SDL_TRUE) {
                    EXPECT_LT(changedShare(*stacked, *single, under), 0.002) << lower.name << " shows through";
                }
            }
}

// Captions too long for their boxes: a strip with two words in a holder, a control with one long
// word, on a stage drawn one point a pixel.
constexpr const char* kCaptions = R"({"classes": [
  {"class": "Root", "size": [400, 300], "look": {"shape": "rect", "fill": "#101010"},
   "children": [{"name": "holder", "class": "Holder", "rect": [20, 20, 200, 200]},
                {"name": "word", "class": "Word", "rect": [260, 40, 60, 30]}]},
  {"class": "Holder", "look": {"shape": "rect", "fill": "#203040"},
   "children": [{"name": "strip", "class": "Strip", "rect": [50, 90, 100, 20]}]},
  {"class": "Strip", "look": {"shape": "rect", "fill": "#ff0000", "text": "HHHH HHHH", "textColor": "#ffff00",
                              "textSize": 20}},
  {"class": "Word", "look": {"shape": "rect", "fill": "#0000ff", "text": "HHHHHHHHHH", "textColor": "#ffff00",
                             "textSize": 24}}
]})";

class CaptionRule : public ::testing::Test, protected test::StageParts {
protected:
    CaptionRule()
    {
        library.loadText(kCaptions, "captions.json");
        library.validate();
        stage.start("Root");
        stage.root().at("word").onTap([] {});  // a control: its caption keeps to its own box
    }
    // The bounding box of the caption's yellow letters within a stage rectangle, and how many
    // separate lines of them it holds.
    struct Ink {
        SDL_Rect box{0, 0, 0, 0};
        int lines = 0;
        int outside = 0;  // yellow pixels outside `within`
    };
    Ink inkIn(const SDL_Surface& s, const SDL_Rect& look, const SDL_Rect& within)
    {
        Ink ink;
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        bool lastRow = false;
        for (int y = look.y; y < look.y + look.h; ++y) {
            bool row = false;
            for (int x = look.x; x < look.x + look.w; ++x) {
                const test::Rgb c = test::at(s, x, y);
                if (!(c.r > 200 && c.g > 200 && c.b < 80))
                    continue;
                row = true;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                ink.outside += x < within.x || y < within.y || x >= within.x + within.w || y >= within.y + within.h;
            }
            ink.lines += row && !lastRow;
            lastRow = row;
        }
        if (x1 >= 0)
            ink.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        return ink;
    }
    SurfacePtr picture()
    {
        std::string error;
        SurfacePtr s = renderStage(stage, 400, 300, error);
        EXPECT_TRUE(s) << error;
        return s;
    }
};

// Two words too wide for their strip break onto two lines at their own size rather than shrink,
// and the strip grows about its middle, inside its holder, to hold them.
TEST_F(CaptionRule, ACaptionWrapsFirstAndItsStripGrowsInsideItsHolder)
{
    SurfacePtr s = picture();
    ASSERT_TRUE(s);
    const SDL_Rect holder{20, 20, 200, 200}, strip{70, 110, 100, 20};
    const Ink ink = inkIn(*s, holder, holder);
    EXPECT_EQ(ink.lines, 2);
    // Each line's capitals stand as tall as at 20 points (DejaVu's capitals are 0.73 em).
    EXPECT_GE(ink.box.h, 2 * 0.73 * 20);
    EXPECT_LE(ink.box.w, strip.w);
    // The strip's red reaches above and below its own box, round every letter.
    auto red = [&](int x, int y) {
        const test::Rgb c = test::at(*s, x, y);
        return c.r > 200 && c.g < 60 && c.b < 60;
    };
    EXPECT_TRUE(red(strip.x + 4, ink.box.y - 1) && red(strip.x + 4, ink.box.y + ink.box.h)) << "the strip grew";
    int bare = 0;
    test::forEachPixel(ink.box, [&](int x, int y) {
        const test::Rgb c = test::at(*s, x, y);
        bare += c.r < 60 && c.g < 60;  // neither the strip nor a letter
    });
    EXPECT_EQ(bare, 0) << "a letter off the strip";
}

// One long word shrinks to fit its control, but no smaller than 14 points.
TEST_F(CaptionRule, ACaptionShrinksNoSmallerThanFourteenPoints)
{
    SurfacePtr s = picture();
    ASSERT_TRUE(s);
    const Ink ink = inkIn(*s, {220, 0, 180, 120}, {220, 0, 180, 120});
    EXPECT_EQ(ink.lines, 1);
    EXPECT_GE(ink.box.h, std::floor(0.73 * kMinCaptionSize)) << "letters " << ink.box.h << " points tall";
}

}  // namespace
}  // namespace bs
