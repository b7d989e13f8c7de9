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

}  // namespace
}  // namespace bs
