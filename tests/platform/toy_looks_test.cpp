#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/clip.h"
#include "platform/sdl/renderer.h"
#include "stage_picture.h"

namespace bs {
namespace {

using test::at;
using test::changedShare;
using test::differs;
using test::forEachPixel;
using test::luminance;
using test::medianOf;
using test::pictureOf;
using test::Rgb;
using test::shareOf;
using test::stageRect;
using test::standOut;

// How well letters stand out of a rectangle that holds a line of them: the contrast ratio of its
// most common ground (the median) to its darkest ink (the third percentile).
double letterContrast(const SDL_Surface& s, const SDL_Rect& box)
{
    std::vector<double> l;
    forEachPixel(box, [&](int x, int y) { l.push_back(luminance(at(s, x, y))); });
    std::sort(l.begin(), l.end());
    const double ground = l[l.size() / 2], ink = l[l.size() * 3 / 100];
    return (std::max(ground, ink) + 0.05) / (std::min(ground, ink) + 0.05);
}

bool litGreen(const Rgb& c) { return c.g > 180 && c.g > c.r + 40; }

const std::string kWeaponPage = "wait 3000\ntap playButton\ntap displayHenshinWeapon.activeButton\n";

bool meet(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// Each weapon is drawn as itself: gun, blaster, cleaver, axe, sword, twin blades and long sword
// each show an outline of their own, not one card with its controls on it. Its controls sit
// clear of one another and of its name, all inside the weapon area.
TEST(Screenshot, EachWeaponShowsItsOwnOutlineWithItsControlsClearOfItsName)
{
    const struct {
        const char* item;
        const char* clip;
    } weapons[] = {
        {"menuItemMagnum40x", "shooterWeapon"}, {"menuItemZombieBreaker", "breakerWeapon"},
        {"menuItemBeatAxe", "beataxeWeapon"},   {"menuItemBusterQB9", "qb9Weapon"},
        {"menuItemRaisingsword", "raisingWeapon"}, {"menuItemNinjaDueler", "duelerWeapon"},
        {"menuItemBujinsword", "bujinSword"},
    };
    const Rgb room{0x14, 0x16, 0x1f};
    std::vector<std::vector<bool>> outlines;
    for (const auto& w : weapons) {
        SCOPED_TRACE(w.clip);
        test::Harness app;
        app.run(kWeaponPage + "tap areaMenuOther." + w.item + "\nsettle\nwait 500");
        const std::string weapon = std::string("areaWeapon.") + w.clip;
        const SDL_Rect area = stageRect(app, "areaWeapon"), name = stageRect(app, weapon + ".title");
        EXPECT_TRUE(SDL_HasIntersection(&area, &name) && name.y + name.h <= area.y + area.h);
        std::vector<std::pair<std::string, SDL_Rect>> controls;
        for (const auto& kid : app.runner.find(weapon).children())
            if (kid->alive() && kid->visible() && kid->handlesPointer())
                controls.emplace_back(kid->path(), stageRect(app, weapon + "." + kid->name()));
        ASSERT_GE(controls.size(), 2u);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [path, box] = controls[i];
            SDL_Rect inside;
            EXPECT_TRUE(SDL_IntersectRect(&box, &area, &inside) && inside.w == box.w && inside.h == box.h) << path;
            EXPECT_FALSE(meet(box, name)) << path << " over the name";
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(meet(box, controls[j].second)) << path << " over " << controls[j].first;
        }
        SurfacePtr shot = pictureOf(app);
        ASSERT_TRUE(shot);
        std::vector<bool> drawn;
        forEachPixel(area, [&](int x, int y) {
            const Rgb c = at(*shot, x, y);
            drawn.push_back(std::max({std::abs(c.r - room.r), std::abs(c.g - room.g), std::abs(c.b - room.b)}) > 24);
        });
        outlines.push_back(drawn);
    }
    // Any two outlines differ in at least a quarter of what either covers.
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t j = i + 1; j < outlines.size(); ++j)
            EXPECT_GT(test::unlikeShare(outlines[i], outlines[j]), 0.25)
                << weapons[i].clip << " and " << weapons[j].clip << " look alike";
}

// The magnum shooter's sight shows, lit and whole, for as long as the weapon is in rifle mode,
// and goes with the handgun mode.
TEST(Screenshot, TheRifleSightStaysLitThroughRifleMode)
{
    test::Harness app;
    app.run(kWeaponPage + "tap areaMenuOther.menuItemMagnum40x\nsettle");
    const SDL_Rect sight = stageRect(app, "areaWeapon.shooterWeapon.viewfinder");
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
    const SDL_Rect glow = stageRect(app, "areaWeapon.breakerWeapon.animationBlade");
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

// A core's printed name reads on the ID core button whatever the core's colour, with the crack
// look or without: the crack marks the gem round the name and never crosses it.
TEST(Screenshot, ACorePrintedNameReadsInBothLooks)
{
    const SDL_Rect picture{1162, 128, 90, 140}, name{1172, 190, 70, 16};
    for (const char* core : {"menuCoreBuffa", "menuCoreLopo", "menuCoreSeeker"}) {
        SCOPED_TRACE(core);
        SurfacePtr shots[2];
        for (int crack = 0; crack < 2; ++crack) {
            test::Harness app;
            app.run(std::string("wait 3000\ntap playButton\ntap displayIdCore.selectIdCore\n") +
                    (crack ? "tap areaSelectCore.selectModeCore\n" : "") + "tap " + core + "\nwait 500");
            shots[crack] = pictureOf(app);
            ASSERT_TRUE(shots[crack]);
            EXPECT_GE(letterContrast(*shots[crack], name), 7.0) << (crack ? "cracked" : "whole");
        }
        EXPECT_GT(changedShare(*shots[0], *shots[1], picture), 0.03) << "the crack shows";
        EXPECT_LT(changedShare(*shots[0], *shots[1], name), 0.01) << "the crack leaves the name alone";
    }
}

// Nothing lights the Desire belt's spine lamps, so their look at rest is what is seen: dark grey
// glass, as a buckle's own lamp is when off, whatever colour each shows when lit.
TEST(Screenshot, TheSpineLampsLookDarkAtNone)
{
    test::Harness app;
    app.run("wait 3000\ntap playButton\nwait 500");
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    const struct {
        const char* lamp;
        int x, y;  // its top left corner on the stage
    } lamps[] = {
        {"left yellow", 600, 155}, {"left green", 600, 180}, {"left red", 600, 205}, {"left blue", 600, 230},
        {"left violet", 600, 255}, {"right green", 650, 155}, {"right red", 650, 180},
    };
    for (const auto& l : lamps) {
        SCOPED_TRACE(l.lamp);
        // The glass below the gloss.
        int r = 0, g = 0, b = 0, n = 0;
        forEachPixel({l.x + 6, l.y + 9, 18, 6}, [&](int x, int y) {
            const Rgb c = at(*shot, x, y);
            r += c.r, g += c.g, b += c.b, ++n;
        });
        const Rgb glass{r / n, g / n, b / n};
        EXPECT_LT(luminance(glass), 0.05) << glass.r << "," << glass.g << "," << glass.b;
        EXPECT_LT(std::max({glass.r, glass.g, glass.b}) - std::min({glass.r, glass.g, glass.b}), 16)
            << "grey, not its colour: " << glass.r << "," << glass.g << "," << glass.b;
    }
}

// The panel round the Vision and Zillion Drivers' controls keeps inside the shell: the shell's
// rim shows on the panel's side just as on the other, bare side.
TEST(Screenshot, TheControlPanelKeepsInsideTheBeltsRim)
{
    for (const char* belt : {"menuItemVision", "menuItemZillion"}) {
        SCOPED_TRACE(belt);
        test::Harness app;
        app.run(std::string("wait 3000\ntap playButton\ntap displayHenshinBelt.activeButton\ntap areaMenuOther.") +
                belt + "\nsettle");
        SurfacePtr shot = pictureOf(app);
        ASSERT_TRUE(shot);
        // The rim's left side against its mirror image on the right, about the belt's middle
        // (x 640), beside the panel and clear of the strap.
        int differing = 0, total = 0;
        forEachPixel({204, 160, 4, 110}, [&](int x, int y) {
            differing += differs(at(*shot, x, y), at(*shot, 1279 - x, y));
            ++total;
        });
        EXPECT_LT(differing, total / 20);
    }
}


// The buckle menu's tiles are miniatures of the buckles they pick: a face in the buckle's own
// colour, so tiles of one family match and different families differ on the same page, with its
// emblem standing out of the face and its name reading on the band below it.
TEST(Screenshot, MenuTilesShowTheirBucklesColourAndEmblem)
{
    test::Harness app;
    app.run("wait 3000\ntap playButton\ntap selectBuckleLeft\nwait 500");
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    // The main page's tiles: 168 x 100, five to a row, from (172, 144) on the stage.
    const char* names[] = {"Magnum", "Zombie", "Ninja", "Beat", "Monster", "Boost", "Fantasy", "Jyamato",
                           "Magnum SP", "Zombie SP"};
    Rgb face[10];
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(names[i]);
        const int x = 172 + (i % 5) * 178, y = 144 + (i / 5) * 112;
        // The face's corner, left of the emblem and above the band.
        face[i] = medianOf(*shot, {x + 14, y + 14, 20, 18});
        // The face above the band holds the emblem.
        EXPECT_GE(standOut(*shot, {{x + 14, y + 14, 140, 34}}), 2.5) << "the emblem stands out of the face";
        EXPECT_GE(standOut(*shot, {{x + 20, y + 62, 128, 22}}), 4.5) << "the name reads";
    }
    const struct {
        int a, b;
        bool alike;
    } pairs[] = {{0, 1, false}, {0, 5, false}, {5, 6, false}, {3, 4, false}, {2, 3, false},
                 {0, 8, true},  {1, 9, true}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(names[p.a]) + " and " + names[p.b]);
        EXPECT_EQ(!differs(face[p.a], face[p.b]), p.alike);
    }
}

}  // namespace
}  // namespace bs
