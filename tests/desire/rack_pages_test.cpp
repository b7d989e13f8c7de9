/*
 * Checks the racks as timelines: which pages exist, which clip a page shows, how long that clip
 * lives and whether a finger can reach it. Moving a rack with "page" changes only what is drawn,
 * while "show" also fills the slot, and a tap then sends the rack to the page's in-driver frame. A
 * buckle clip survives the step from its page to that frame, but is destroyed when the rack goes
 * to none or returns to the page. The slot's record follows its own rules and outlives the clip.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "desire/buckle_faces.h"
#include "rack_fixture.h"

namespace bs::test {
namespace {

// The page frames of each rack in timeline order.
const std::vector<std::string> kLeftOrder = {
    "magnum", "boost", "boost3", "boostX3", "boostGold3", "boost9", "boostX9", "boostGold9", "boost2", "lazer",
    "zombie", "plosionrage", "ninja", "shinobi", "fantasy", "beat", "monster", "jyamato", "feverslot",
    "poweredBuilder", "arrow", "hammer", "water", "shield", "gigantMagnum", "gigantBreaker", "gigantDueler",
    "gigantBeataxe", "chainArray", "claw", "drill", "propeller", "jet", "cannon", "bujin", "oneness", "ryuki",
    "kuuga", "agito", "ouja", "faiz", "blade", "hibiki", "kabuto", "deno", "kiva", "decade", "double", "ozu",
    "fourze", "wizard", "gaim", "drive", "ghost", "exaid", "build", "zio", "zeroone", "saber", "revice", "live",
    "libera", "demon", "gotchard"};
// The racks do not share one order: lazer follows boost2 on the left but comes last on the right.
// A page added to one list has to be placed in the other by hand.
const std::vector<std::string> kRightOrder = {
    "magnum", "boost", "boost3", "boostX3", "boostGold3", "boost9", "boostX9", "boostGold9", "boost2", "zombie",
    "plosionrage", "ninja", "shinobi", "beat", "monster", "jyamato", "fantasy", "feverslot", "poweredBuilder",
    "arrow", "hammer", "water", "shield", "gigantMagnum", "gigantBreaker", "gigantDueler", "gigantBeataxe",
    "chainArray", "claw", "drill", "propeller", "jet", "cannon", "ryuki", "kuuga", "agito", "faiz", "blade",
    "hibiki", "kabuto", "deno", "kiva", "decade", "double", "ozu", "fourze", "wizard", "gaim", "drive", "ghost",
    "exaid", "build", "zio", "zeroone", "saber", "revice", "demon", "live", "libera", "gotchard", "ouja", "bujin",
    "oneness", "lazer"};

// Pages are sent by label, so a missing or misplaced label would break the insert for that buckle
// alone. The check covers order, in-driver partner and entry in the page table.
TEST(RackPages, EachRackHasItsPagesInTimelineOrderWithAnInDriverFrameEach)
{
    RackApp app;
    for (bool left : {true, false}) {
        const ClipClassDef& def = app.rack(left).def();
        const auto& order = left ? kLeftOrder : kRightOrder;
        SCOPED_TRACE(def.name);
        EXPECT_EQ(def.name, left ? "buckleLeft" : "buckleRight");
        EXPECT_EQ(def.frameOf("none"), 1);
        ASSERT_EQ(order.size(), 64u);
        // Starts at the frame of "none", so the first page must come after it. Requiring a
        // strictly greater frame each time also rules out two pages on one frame.
        int previous = 1;
        for (const std::string& label : order) {
            int frame = def.frameOf(label);
            EXPECT_GT(frame, previous) << label;
            // Frame 0 is the answer for an unknown label, so this tests that the in-driver frame
            // exists, not where it lies.
            EXPECT_NE(def.frameOf(label + "Indriver"), 0) << label;
            EXPECT_NE(findRackPage(label), nullptr) << label;
            previous = frame;
        }
        // Nothing else is labelled: only these pages can be sent.
        EXPECT_EQ(def.labels.size(), 1u + 2u * order.size());
    }
}

// Clips that are no longer alive may still be among the children, so they are left out; names come
// in child order.
std::vector<std::string> bucklesShown(Clip& rack)
{
    std::vector<std::string> names;
    for (const auto& c : rack.children())
        if (c->alive())
            names.push_back(c->name());
    return names;
}

// The buckle must be one object on both frames, because handlers and child states set up on the
// page would be lost with a new clip.
TEST(RackPages, EveryPageShowsItsBuckleClipAndKeepsTheSameObjectInTheBelt)
{
    RackApp app;
    for (bool left : {true, false}) {
        for (const RackPage& page : rackPages()) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + std::string(page.label));
            app.steps("page " + side(left) + " " + std::string(page.label));
            Clip& rack = app.rack(left);
            // The exception to that rule: its two halves give way to a single clip of another
            // class, so the names are compared instead of the object.
            if (page.kind == RackPageKind::PlosionRage) {
                EXPECT_EQ(bucklesShown(rack), (std::vector<std::string>{"plosionrageLeftRB", "plosionrageRightRB"}));
                app.steps("page " + side(left) + " plosionrageIndriver");
                EXPECT_EQ(bucklesShown(rack), std::vector<std::string>{"plosionrageSuperRB"});
                EXPECT_NE(rack.childAs<PlosionRageSuperFace>("plosionrageSuperRB"), nullptr);
            } else {
                ASSERT_EQ(bucklesShown(rack), std::vector<std::string>{std::string(page.clip)});
                const Clip* onPage = rack.child(page.clip);
                app.steps("page " + side(left) + " " + std::string(page.label) + "Indriver");
                EXPECT_EQ(rack.child(page.clip), onPage) << "the buckle must stay the same clip object";
            }
            // Passing through none gives the next page an empty rack, so a leftover buckle shows
            // up here and not in a later page's check.
            app.steps("page " + side(left) + " none");
            EXPECT_TRUE(bucklesShown(rack).empty());
        }
    }
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

// The clip's name cannot be built from the label by adding "RB": here that would give boost2RB.
TEST(RackPages, TheBoostTwoPageShowsBoostTwoRB)
{
    RackApp app;
    app.steps("page left boost2");
    EXPECT_NE(app.rack(true).child("boostTwoRB"), nullptr);
}

// Slot name as placed, the page the menu shows it on, and where the insert takes the rack.
struct PageCase {
    const char* key;
    const char* page;
    const char* clip;
    const char* indriver;
};

// Several slot names share a page. fanmade7 and boost3sp both stand on boost3 and end at
// boost3Indriver, so the label has to come from the page and never from the name.
const PageCase kPageCases[] = {
    {"magnum", "magnum", "magnumRB", "magnumIndriver"},
    {"magnumSP", "magnum", "magnumRB", "magnumIndriver"},
    {"zombieSP", "zombie", "zombieRB", "zombieIndriver"},
    {"ninjaSP", "ninja", "ninjaRB", "ninjaIndriver"},
    {"fantasySP", "fantasy", "fantasyRB", "fantasyIndriver"},
    {"monsterSP", "monster", "monsterRB", "monsterIndriver"},
    {"beatSP", "beat", "beatRB", "beatIndriver"},
    {"boost", "boost", "boostRB", "boostIndriver"},
    {"boost2", "boost2", "boostTwoRB", "boost2Indriver"},
    {"boost3sp", "boost3", "boost3RB", "boost3Indriver"},
    {"fanmade7", "boost3", "boost3RB", "boost3Indriver"},
    {"fanmade9", "boostX3", "boostX3RB", "boostX3Indriver"},
    {"fanmade11", "boostGold3", "boostGold3RB", "boostGold3Indriver"},
    {"boost9sp", "boost9", "boost9RB", "boost9Indriver"},
    {"fanmade10", "boostX9", "boostX9RB", "boostX9Indriver"},
    {"fanmade12", "boostGold9", "boostGold9RB", "boostGold9Indriver"},
    {"gigantMagnum", "gigantMagnum", "gigantMagnumRB", "gigantMagnumIndriver"},
    {"gigantBeataxe", "gigantBeataxe", "gigantBeataxeRB", "gigantBeataxeIndriver"},
    {"chainArray", "chainArray", "chainArrayRB", "chainArrayIndriver"},
    {"oneness", "oneness", "onenessRB", "onenessIndriver"},
    {"kuuga", "kuuga", "kuugaRB", "kuugaIndriver"},
    {"gotchard", "gotchard", "gotchardRB", "gotchardIndriver"},
    {"shinobi", "shinobi", "shinobiRB", "shinobiIndriver"},
    {"jet", "jet", "jetRB", "jetIndriver"},
    {"feverslot", "feverslot", "feverslotRB", "feverslotIndriver"},
};

// 25 cases on two racks make 50 runs, each in a new app, so the check that the other slot stays
// out of the belt is not disturbed by earlier inserts.
TEST(RackPages, SlotNamePageAndInDriverLabel)
{
    for (bool left : {true, false}) {
        for (const PageCase& c : kPageCases) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + c.key);
            RackApp app;
            app.steps("show " + side(left) + " " + std::string(c.key) + " " + std::string(c.page) + "\ntap " +
                      RackApp::rackName(left) + "." + std::string(c.clip));
            EXPECT_EQ(app.label(left), c.indriver);
            EXPECT_TRUE(app.slot(left).indriver);
            EXPECT_FALSE(app.slot(!left).indriver);
            EXPECT_TRUE(app.noErrors()) << app.trace().str();
        }
    }
}

// Wiring must be tied to the clip's life. If handlers piled up with each visit, one tap would
// insert twice.
TEST(RackPages, LeavingAPageAndComingBackShowsAFreshBuckleWiredOnce)
{
    RackApp app;
    app.steps("show left magnum magnum\ntap buckleListLeft.magnumRB");
    Clip* first = app.find(true, "magnumRB");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->at("lightBuckle").frameLabel(), "green");
    // A weak handle on the clip's life, taken while it exists. The raw pointer dangles once the
    // page is left and must not be used after that.
    std::weak_ptr<void> firstLife = first->lifetime();

    app.steps("page left none");
    EXPECT_TRUE(firstLife.expired());
    app.steps("show left magnum");
    Clip* again = app.find(true, "magnumRB");
    ASSERT_NE(again, nullptr);
    // The green lamp belonged to the old clip; the new one starts dark even though the slot's
    // buckle has the same name.
    EXPECT_EQ(again->at("lightBuckle").frameLabel(), "none");

    app.clearTrace();
    app.run("tap buckleListLeft.magnumRB");
    app.run("tap buckleListLeft.magnumRB");
    // Two taps, one set sound: the first inserts and the second finds the buckle already in.
    EXPECT_EQ(app.trace().count("sound magnumSetSound"), 1u) << app.trace().str();
    EXPECT_EQ(app.trace().count("goto areaDesireDriver.buckleListLeft magnumIndriver"), 1u);
}

// Here the rack goes back without passing none, which must renew the clip all the same; an opened
// buckle would otherwise reappear beside the belt.
TEST(RackPages, ComingBackFromTheInDriverFrameToThePageAlsoShowsAFreshBuckle)
{
    RackApp app;
    app.steps("show left zombie zombie\ntap buckleListLeft.zombieRB");
    // This second tap is a press, as the buckle is in the belt by now, and it makes
    // openZombieBuckle visible on the old clip.
    app.run("tap buckleListLeft.activeZombieButton");
    std::weak_ptr<void> inBelt = app.find(true, "zombieRB")->lifetime();

    app.steps("show left zombie");
    EXPECT_TRUE(inBelt.expired());
    EXPECT_EQ(app.label(true), "zombie");
    Clip* fresh = app.find(true, "zombieRB");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->at("openZombieBuckle").visible());
    app.clearTrace();
    // The same button as before, but on the fresh clip it has to insert again instead of pressing.
    app.run("tap buckleListLeft.activeZombieButton");
    EXPECT_EQ(app.trace().count("sound zombieSetSound"), 1u) << app.trace().str();
    EXPECT_FALSE(app.trace().has("playfrom areaDesireDriver.buckleListLeft.zombieRB.activeZombieButton"));
}

TEST(RackPages, BothRacksShowTheSameBuckleIndependently)
{
    RackApp app;
    app.steps("show left kuuga");
    app.steps("show right kuuga");
    Clip* leftClip = app.find(true, "kuugaRB");
    Clip* rightClip = app.find(false, "kuugaRB");
    ASSERT_NE(leftClip, nullptr);
    ASSERT_NE(rightClip, nullptr);
    // Equal names do not mean a shared object: each rack builds its own clip, so a tap on one
    // cannot reach the other.
    EXPECT_NE(leftClip, rightClip);

    app.run("tap buckleListRight.kuugaRB");
    EXPECT_EQ(app.label(false), "kuugaIndriver");
    EXPECT_EQ(app.label(true), "kuuga");
    EXPECT_TRUE(app.slot(false).indriver);
    EXPECT_FALSE(app.slot(true).indriver);

    app.run("tap buckleListLeft.kuugaRB");
    EXPECT_EQ(app.label(true), "kuugaIndriver");
    EXPECT_TRUE(app.slot(true).indriver);
}

// The turned belt must not swap the slots: a tap on the right rack still marks the right slot and
// moves the right rack.
TEST(RackPages, EachRackServesItsOwnSlotAlsoWhileTheBeltIsTurned)
{
    RackApp app;
    app.shell().desireMember.isRevolveon = true;
    app.steps("show right ninja ninja\ntap buckleListRight.ninjaRB");
    EXPECT_TRUE(app.slot(false).indriver);
    EXPECT_FALSE(app.slot(true).indriver);
    EXPECT_TRUE(app.trace().has("goto areaDesireDriver.buckleListRight ninjaIndriver"));
}

// Going to none is a matter of drawing only. Code that needs the slot emptied has to clear the
// record as well, since name and flag both remain.
TEST(RackPages, SendingNoneWhileInTheBeltDropsTheBuckleAndLeavesTheRecord)
{
    RackApp app;
    app.steps("show left kuuga kuuga\ntap buckleListLeft.kuugaRB");
    app.steps("page left none");
    EXPECT_EQ(app.find(true, "kuugaRB"), nullptr);
    EXPECT_EQ(app.slot(true).name, "kuuga");
    EXPECT_TRUE(app.slot(true).indriver);
}

// A finger on a wired control must land on it (or inside it), beside the belt and in it; and a
// finger on the buckle's caption lands on the buckle.
TEST(RackPages, WiredControlsAndBucklesCanBeReachedByAFinger)
{
    RackApp app;
    Stage& stage = app.stage();
    // Accepts a hit on the target or on something inside it, and fails when nothing is hit or an
    // unrelated clip lies on top.
    auto reaches = [&](const Clip& target, Point p) {
        const Clip* hit = stage.hitTest(p);
        return hit && (hit == &target || target.isAncestorOf(*hit));
    };
    for (bool left : {true, false}) {
        for (const RackPage& page : rackPages()) {
            // Its clips change names between the two frames, so page.clip cannot be looked up on
            // both; the halves are tested after this loop.
            if (page.kind == RackPageKind::PlosionRage)
                continue;
            // The suffix is added to the label: an empty one gives the page, the other its
            // in-driver frame, where the layout may differ.
            for (const char* frame : {"", "Indriver"}) {
                SCOPED_TRACE(std::string(left ? "left " : "right ") + std::string(page.label) + frame);
                app.steps("page " + side(left) + " " + std::string(page.label) + frame);
                Clip& rb = app.rack(left).at(page.clip);
                Point caption = stage.stagePointOf(rb);
                // Stricter than reaches: no child may cover this point, or a tap meant for the
                // buckle would go to a control.
                EXPECT_EQ(stage.hitTest(caption), &rb);
                // Children without a pointer handler are decoration and may be covered, so they
                // are passed over.
                for (const auto& c : rb.children())
                    if (c->handlesPointer()) {
                        EXPECT_TRUE(reaches(*c, stage.stagePointOf(*c))) << c->name();
                    }
            }
            app.steps("page " + side(left) + " none");
        }
        for (const char* half : {"plosionrageLeftRB", "plosionrageRightRB"}) {
            app.steps("page " + side(left) + " plosionrage");
            Clip& rb = app.rack(left).at(half);
            EXPECT_TRUE(reaches(rb, stage.stagePointOf(rb))) << half;
        }
        app.steps("page " + side(left) + " none");
    }
}

}  // namespace
}  // namespace bs::test
