#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "harness.h"
#include "platform/sdl/renderer.h"

namespace bs {
namespace {

struct Rgb {
    int r, g, b;
};

using PixelTest = std::function<bool(const Rgb&)>;

// The share of a stage rectangle's pixels that pass `test`, in a fresh 1280x720 picture of the
// stage (one stage point a pixel).
double shareOf(test::Harness& app, const SDL_Rect& box, const PixelTest& test)
{
    std::string error;
    SurfacePtr shot = renderStage(app.stage(), 1280, 720, error);
    EXPECT_TRUE(shot) << error;
    if (!shot)
        return 0.0;
    int passed = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
            passed += test({p[0], p[1], p[2]});
        }
    return static_cast<double>(passed) / (box.w * box.h);
}

bool litGreen(const Rgb& c) { return c.g > 180 && c.g > c.r + 40; }

const std::string kWeaponPage = "wait 3000\ntap playButton\ntap displayHenshinWeapon.activeButton\n";

// The magnum shooter's sight shows, lit and whole, for as long as the weapon is in rifle mode,
// and goes with the handgun mode.
TEST(Screenshot, TheRifleSightStaysLitThroughRifleMode)
{
    test::Harness app;
    app.run(kWeaponPage + "tap areaMenuOther.menuItemMagnum40x\nsettle");
    // The sight's place on the stage: the weapon area plus the sight's place on the weapon.
    const SDL_Rect sight{30, 492, 95, 40};
    EXPECT_LT(shareOf(app, sight, litGreen), 0.05) << "handgun mode: no sight";
    app.run("tap areaWeapon.shooterWeapon.changeModeButton\nsettle\nwait 1000");
    app.clearTrace();
    app.run("label areaWeapon.shooterWeapon.viewfinder");
    EXPECT_EQ(app.raw().find("none"), std::string::npos) << app.raw();
    EXPECT_GT(shareOf(app, sight, litGreen), 0.4) << "rifle mode: the sight is lit";
    app.run("tap areaWeapon.shooterWeapon.changeModeButton\nsettle");
    EXPECT_LT(shareOf(app, sight, litGreen), 0.05) << "back in handgun mode";
}

// The zombie breaker's blade glows from the press for as long as the blade is held, however
// long, and through the poison charge's loop; it goes when the attack after the release ends.
TEST(Screenshot, TheBreakerBladeGlowStaysLitWhileHeld)
{
    test::Harness app;
    app.run(kWeaponPage + "tap areaMenuOther.menuItemZombieBreaker\nsettle");
    const SDL_Rect glow{35, 490, 130, 70};
    EXPECT_LT(shareOf(app, glow, litGreen), 0.05) << "at rest: no glow";
    app.run("press areaWeapon.breakerWeapon.activeButtonOver\nframes 2");
    const double pressed = shareOf(app, glow, litGreen);
    EXPECT_GT(pressed, 0.3) << "lit as soon as it is pressed";
    app.run("frames 90");
    EXPECT_GT(shareOf(app, glow, litGreen), pressed * 0.9) << "three seconds into the hold";
    app.run("release areaWeapon.breakerWeapon.activeButtonOver\nsettle\nwait 500");
    EXPECT_LT(shareOf(app, glow, litGreen), 0.05) << "the attack is over";
    app.run("tap areaWeapon.breakerWeapon.pushButton\nsettle\nwait 2000");
    EXPECT_GT(shareOf(app, glow, litGreen), pressed * 0.9) << "the poison charge runs";
}

}  // namespace
}  // namespace bs
