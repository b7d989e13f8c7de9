// What a user sees of the seven summoned weapons, in pictures of the stage: each name reads whole
// and at full size on its plate, every flash and effect keeps inside the weapon area, each
// control shows that it was used, a word printed on a control keeps inside it, and the ninja
// dueler shows the blades its switch is set to.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/clip.h"
#include "platform/clip_library.h"
#include "stage_picture.h"

namespace bs {
namespace {

using test::at;
using test::CaptionOff;
using test::changedShare;
using test::differs;
using test::pictureOf;
using test::Rgb;
using test::stageRect;

// Parts of a weapon tell their looks apart by this much in some channel: a press's shade, a
// switch's new colour.
constexpr int kPartChange = 24;

// The marks a tap leaves over everything for a moment, out of the picture: a control's change is
// its own, not the mark of the finger on it.
void hideTapMarks(test::Harness& app)
{
    for (const auto& kid : app.stage().root().children())
        if (kid->name() == "symClick")
            kid->setVisible(false);
}

struct Weapon {
    const char* item;  // on the weapon page
    const char* clip;  // in the weapon area
};
const Weapon kShooter{"menuItemMagnum40x", "shooterWeapon"}, kQb9{"menuItemBusterQB9", "qb9Weapon"},
    kBreaker{"menuItemZombieBreaker", "breakerWeapon"}, kBeatAxe{"menuItemBeatAxe", "beataxeWeapon"},
    kRaising{"menuItemRaisingsword", "raisingWeapon"}, kDueler{"menuItemNinjaDueler", "duelerWeapon"},
    kBujin{"menuItemBujinsword", "bujinSword"};

// The steps to the Desire Driver, then `belt` (steps of the harness's language), then the weapon.
std::string summon(const Weapon& w, const std::string& belt = "")
{
    return "wait 3000\ntap playButton\nsettle\n" + belt + "\ntap displayHenshinWeapon.activeButton\n" +
           "tap areaMenuOther." + w.item + "\n";
}

// Every step names its part from the weapon: "tap PART" stands for "tap areaWeapon.CLIP.PART".
std::string on(const Weapon& w, const std::string& steps)
{
    std::string out, line;
    for (std::size_t from = 0; from <= steps.size();) {
        std::size_t end = std::min(steps.find('\n', from), steps.size());
        line = steps.substr(from, end - from);
        from = end + 1;
        for (const char* verb : {"tap ", "press ", "release "})
            if (line.rfind(verb, 0) == 0)
                line = verb + std::string("areaWeapon.") + w.clip + "." + line.substr(std::string(verb).size());
        out += line + "\n";
    }
    return out;
}

// The name's letters: the plate's light ink, apart from its dark ground and its coloured rim.
bool nameInk(const Rgb& c)
{
    return std::min({c.r, c.g, c.b}) > 150 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 48;
}

// Caps of the name's size stand 9 pixels tall in its ink when drawn at full size; squeezed onto
// one line, a long name's stood 7, its strokes thinned and crowded.
constexpr int kMinLetterHeight = 8;

// Each weapon's name, two words or four, reads whole on its plate: every letter inside the name's
// box, and each line of it at the full height of its letters, on two lines where one would not
// hold it at that size. So on the stage's own scale and on the window's first size on a screen
// 1280 wide, a little smaller.
TEST(WeaponLooks, EachNameReadsWholeAndAtFullSize)
{
    for (const Weapon& w : {kShooter, kQb9, kBreaker, kBeatAxe, kRaising, kDueler, kBujin}) {
        test::Harness app;
        app.run(summon(w) + "settle\nwait 500");
        const SDL_Rect onStage = stageRect(app, std::string("areaWeapon.") + w.clip + ".title");
        for (const double scale : {1.0, 0.975}) {
            SCOPED_TRACE(std::string(w.clip) + " at " + std::to_string(scale));
            SurfacePtr shot = pictureOf(app, int(std::lround(1280 * scale)), int(std::lround(720 * scale)));
            ASSERT_TRUE(shot);
            // The name's box in the picture, to the pixels it touches.
            const int x0 = int(std::floor(onStage.x * scale)), y0 = int(std::floor(onStage.y * scale));
            const SDL_Rect name{x0, y0, int(std::ceil((onStage.x + onStage.w) * scale)) - x0,
                                int(std::ceil((onStage.y + onStage.h) * scale)) - y0};
            // The plate round the name, its rim included.
            const SDL_Rect plate{name.x - 6, name.y - 3, name.w + 12, name.h + 6};
            std::vector<int> inkRows;
            bool outside = false;
            for (int y = plate.y; y < plate.y + plate.h; ++y) {
                bool row = false;
                for (int x = plate.x; x < plate.x + plate.w; ++x)
                    if (nameInk(at(*shot, x, y))) {
                        row = true;
                        outside |= x < name.x || x >= name.x + name.w || y < name.y || y >= name.y + name.h;
                    }
                if (row)
                    inkRows.push_back(y);
            }
            ASSERT_FALSE(inkRows.empty()) << "no name on the plate";
            EXPECT_FALSE(outside) << "letters outside the name's box";
            // Lines are runs of rows with ink; each stands at full height.
            std::vector<int> lines{1};
            for (std::size_t i = 1; i < inkRows.size(); ++i)
                if (inkRows[i] == inkRows[i - 1] + 1)
                    ++lines.back();
                else
                    lines.push_back(1);
            for (int height : lines)
                EXPECT_GE(height, kMinLetterHeight) << "a line of the name is squeezed";
        }
    }
}

// The weapon area's own pictures, with the area shown and hidden, and what differs between them
// outside it: a band round the area, on the stage.
int spillsOutOfTheArea(test::Harness& app)
{
    Clip& area = app.runner.find("areaWeapon");
    const SDL_Rect inside = stageRect(app, "areaWeapon");
    SurfacePtr shown = pictureOf(app);
    area.setVisible(false);
    SurfacePtr hidden = pictureOf(app);
    area.setVisible(true);
    if (!shown || !hidden)
        return -1;
    constexpr int kBand = 40;
    int spilt = 0;
    for (int y = std::max(0, inside.y - kBand); y < std::min(720, inside.y + inside.h + kBand); ++y)
        for (int x = std::max(0, inside.x - kBand); x < std::min(1280, inside.x + inside.w + kBand); ++x) {
            const bool in = x >= inside.x && x < inside.x + inside.w && y >= inside.y && y < inside.y + inside.h;
            // Even a faint fringe counts: a flash's tips fade as it grows.
            spilt += !in && differs(at(*shown, x, y), at(*hidden, x, y), 4);
        }
    return spilt;
}

// Every flash and effect of each weapon (muzzle flashes, the qb9's arrival, the arrow, glows and
// lights) keeps wholly inside the weapon area over every frame it plays, at its largest too.
TEST(WeaponLooks, FlashesAndEffectsStayInsideTheArea)
{
    const struct {
        Weapon weapon;
        std::string before;  // the steps that ready the effect
        std::string act;     // the step that sets it off
        std::string effect;  // the part that plays it (the qb9's arrival is the area's own)
    } cases[] = {
        {kShooter, "tap pullButton\nsettle", "tap activeButtonOver", "effectGun"},
        {kQb9, "", "", "qb9Arrival"},
        {kQb9, "settle\ntap pullButton\nsettle", "tap activeButtonOver", "effectGun"},
        {kBreaker, "settle", "press activeButtonOver", "animationBlade"},
        {kBeatAxe, "settle", "tap loopButtonOver", "loopButton"},
        {kRaising, "settle", "tap activeButtonOver", "light"},
        {kDueler, "settle", "tap buttonOver", "arrowAnimation"},
        {kBujin, "settle", "tap blade", "blade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.weapon.clip) + " " + c.effect);
        test::Harness app;
        app.run(summon(c.weapon) + on(c.weapon, c.before + "\n" + c.act));
        const std::string effect =
            c.effect == "qb9Arrival" ? "areaWeapon.qb9Arrival" : std::string("areaWeapon.") + c.weapon.clip + "." + c.effect;
        EXPECT_NE(app.runner.find(effect).currentLabel(), "none") << "the effect plays";
        for (int frame = 0; frame <= 8; ++frame) {
            EXPECT_EQ(spillsOutOfTheArea(app), 0) << "frame " << frame << " of the effect";
            app.run("frames 1");
        }
    }
}

// Each control of each weapon shows that it was used, over the frames its weapon sends it to:
// a press sinks or a trigger pulls and comes back, a switch shows its new mode, a held blade or
// a charge stays lit for as long as it lasts. The beat axe's mode and attack, the dueler's rotate
// and the armed Bujin blade's strike send no part of their weapon anywhere: they answer in sound.
TEST(WeaponLooks, EachControlShowsItWasUsed)
{
    // The jet alone in the belt gives the raising sword its cannon; three attacks light it ready.
    const std::string jet = "fill left jet\npush left\nsettle";
    const std::string ready = "tap activeButtonOver\ntap activeButtonOver\ntap activeButtonOver";
    const struct {
        Weapon weapon;
        std::string before;  // steps that ready the control
        std::string act;     // its use
        std::string shows;   // the part that shows it
        bool stays;          // still shown once the sounds are over
        std::string belt;    // steps on the belt before the weapon comes
    } cases[] = {
        {kShooter, "", "tap activeButtonOver", "activeButton", false},
        {kShooter, "", "tap pullButton", "pullButton", false},
        {kShooter, "", "tap changeModeButton", "viewfinder", true},
        {kQb9, "", "tap activeButtonOver", "activeButton", false},
        {kQb9, "", "tap pullButton", "pullButton", false},
        {kQb9, "", "tap viewfinder", "viewfinder", true},
        {kBreaker, "", "press activeButtonOver", "activeButton", true},
        {kBreaker, "", "tap pushButton", "pushButton", true},
        {kBreaker, "tap pushButton\nsettle", "tap pushButton", "pushButton", true},
        {kBeatAxe, "", "tap loopButtonOver", "loopButton", false},
        {kRaising, "", "tap activeButtonOver", "activeButton", false},
        {kRaising, "", "tap activeButtonOver", "light", false},
        {kRaising, "", "tap raiseButton", "raiseButton", false},
        {kRaising, ready, "tap cannon.activeButton", "cannon.activeButton", true, jet},
        {kRaising, ready + "\ntap cannon.activeButton", "tap cannon.activeButton", "cannon", true, jet},
        {kDueler, "", "tap buttonOver", "activeButton", false},
        {kDueler, "", "tap changeModeButton", "changeModeButton", true},
        {kBujin, "", "tap blade", "blade", true},
        {kBujin, "tap blade\nsettle", "tap hold", "blade", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.weapon.clip) + ": " + c.act + " shows on " + c.shows);
        test::Harness app;
        app.steps(summon(c.weapon, c.belt) + "settle\n" + on(c.weapon, c.before) + "settle\nwait 500");
        const SDL_Rect part = stageRect(app, std::string("areaWeapon.") + c.weapon.clip + "." + c.shows);
        SurfacePtr rest = pictureOf(app);
        app.run(on(c.weapon, c.act));
        hideTapMarks(app);
        SurfacePtr used = pictureOf(app);
        app.run("settle\nwait 1000");
        SurfacePtr after = pictureOf(app);
        ASSERT_TRUE(rest && used && after);
        EXPECT_GT(changedShare(*rest, *used, part, kPartChange), 0.2) << "as it is used";
        if (c.stays)
            EXPECT_GT(changedShare(*rest, *after, part, kPartChange), 0.2) << "for as long as it lasts";
        else
            EXPECT_LT(changedShare(*rest, *after, part, kPartChange), 0.02) << "back at rest";
    }
}

// A word on a control keeps this far inside the control's box: off its rim, never over its edge.
constexpr int kCaptionMargin = 4;

// No word printed on a weapon's control, in any look the weapon sends it to, runs over the
// control's edge or onto its rim: every pixel of its letters keeps inside the box, a margin in.
// The controls print no words of their own, so each is given a short one that fits.
TEST(WeaponLooks, NoPrintedWordRunsOverItsControl)
{
    const std::string jet = "fill left jet\npush left\nsettle";
    const std::string ready = "tap activeButtonOver\ntap activeButtonOver\ntap activeButtonOver\nsettle\n";
    const struct {
        Weapon weapon;
        std::string part;   // the control, from the weapon
        std::string steps;  // steps that send it to the look shown
        std::string belt = "";
    } cases[] = {
        {kShooter, "pullButton", ""},
        {kShooter, "changeModeButton", ""},
        {kShooter, "activeButton", ""},
        {kQb9, "viewfinder", ""},
        {kQb9, "viewfinder", "tap viewfinder"},
        {kQb9, "pullButton", ""},
        {kBreaker, "activeButton", ""},
        {kBreaker, "activeButton", "press activeButtonOver"},
        {kBreaker, "pushButton", "tap pushButton"},
        {kBeatAxe, "changeModeButton", ""},
        {kBeatAxe, "loopButton", ""},
        {kBeatAxe, "activeButton", ""},
        {kRaising, "activeButton", ""},
        {kRaising, "raiseButton", ""},
        {kRaising, "cannon.activeButton", "", jet},
        {kRaising, "cannon.activeButton", ready + "tap cannon.activeButton", jet},
        {kDueler, "changeModeButton", ""},
        {kDueler, "changeModeButton", "tap changeModeButton"},
        {kDueler, "activeButton", ""},
        {kBujin, "hold", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.weapon.clip) + "." + c.part + (c.steps.empty() ? "" : " after " + c.steps));
        test::Harness app;
        app.steps(summon(c.weapon, c.belt) + "settle\n" + on(c.weapon, c.steps) + "settle\nwait 500");
        hideTapMarks(app);
        const std::string path = std::string("areaWeapon.") + c.weapon.clip + "." + c.part;
        const SDL_Rect box = stageRect(app, path);
        SurfacePtr with, without;
        {
            test::CaptionOn word(app.runner.find(path), "GO", 14);
            with = pictureOf(app);
            CaptionOff off(app.runner.find(path));
            without = pictureOf(app);
        }
        ASSERT_TRUE(with && without);
        // Over the box and a band round it, where a word too wide would spill.
        int over = 0, word = 0;
        const SDL_Rect around{box.x - 12, box.y - 12, box.w + 24, box.h + 24};
        test::forEachPixel(around, [&](int x, int y) {
            const bool inside = x >= box.x + kCaptionMargin && x < box.x + box.w - kCaptionMargin &&
                                y >= box.y + kCaptionMargin && y < box.y + box.h - kCaptionMargin;
            const bool ink = differs(at(*with, x, y), at(*without, x, y), 16);
            over += !inside && ink;
            word += inside && ink;
        });
        // No word found means nothing was looked for, not that nothing spilt.
        EXPECT_GT(word, 20) << "the word's pixels not found";
        EXPECT_EQ(over, 0) << "pixels of the word at or over the control's edge";
    }
}

// The ninja dueler's blade switch shows on the weapon: one blade in the single form, a second one
// docked on the other side of the spine in the twin form, and back to one when it is switched
// back; the first blade stays as it is through both, and the second takes no tap of its own.
TEST(WeaponLooks, TheDuelersBladesFollowItsSwitch)
{
    test::Harness app;
    app.steps(summon(kDueler) + "settle\nwait 500");
    const std::string weapon = std::string("areaWeapon.") + kDueler.clip;
    const SDL_Rect area = stageRect(app, weapon), spine = stageRect(app, weapon + ".changeModeButton"),
                   dial = stageRect(app, weapon + ".rotateButton");
    // Either side of the spine that carries the switch, down to the dial's foot.
    const SDL_Rect left{area.x, area.y, spine.x - 4 - area.x, dial.y + dial.h - area.y};
    const SDL_Rect right{spine.x + spine.w + 4, area.y, area.x + area.w - spine.x - spine.w - 4, left.h};
    SurfacePtr single = pictureOf(app);
    app.run("tap " + weapon + ".changeModeButton\nsettle\nwait 1000");
    hideTapMarks(app);
    SurfacePtr twin = pictureOf(app);
    // The docked blade is drawn by the switch but takes no finger: a tap on it switches nothing.
    app.clearTrace();
    app.run("click " + std::to_string(right.x + right.w / 2) + " " + std::to_string(right.y + right.h / 2) +
            "\nsettle");
    EXPECT_FALSE(app.trace().has("sound duelerSingleBladeSound")) << "a tap on the second blade";
    app.run("tap " + weapon + ".changeModeButton\nsettle\nwait 1000");
    hideTapMarks(app);
    SurfacePtr back = pictureOf(app);
    ASSERT_TRUE(single && twin && back);
    EXPECT_GT(changedShare(*single, *twin, right, kPartChange), 0.3) << "a second blade in the twin form";
    EXPECT_LT(changedShare(*single, *twin, left, kPartChange), 0.02) << "the first blade stays";
    EXPECT_LT(changedShare(*single, *back, right, kPartChange), 0.02) << "one blade again in the single form";
}

}  // namespace
}  // namespace bs
