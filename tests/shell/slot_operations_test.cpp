/*
 * Checks how the shell copies buckle rows into the two Desire slots and the vision record, empties
 * them again, and answers questions about the pair in the belt. A fill looks up a key in BUCKLE
 * and overwrites the whole record, while the combination sound comes from BUCKLEMATCH. The fixture
 * swaps both tables for ones built over its own bank, and the last two tests use the tables the
 * shell built itself. Fills always leave indriver false, so a test that needs a buckle in the belt
 * sets the flag afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "shell/app_shell.h"

namespace bs {
namespace {

// The app on the Desire screen. The shell's tables are rebuilt over a bank of named sounds so
// that every catalogue sound is a distinct object whatever assets the build packages.
class SlotOperationsTest : public ::testing::Test {
protected:
    SlotOperationsTest()
    {
        // The bank is filled completely before the first lookup, as the records keep pointers into
        // it.
        for (const auto& n : catalogueSoundNames())
            bank.add({n});
        for (const auto& n : combinationSoundNames())
            bank.add({n});
        bank.add({"boostTwoAndLazerSound"});
        // The shell builds its own tables on the way to this screen, so the replacements below
        // have to come after the tap.
        app.run("wait 3000\ntap playButton");
        auto lookup = [this](std::string_view n) {
            // The bank is asked for the name with "Class" added, so magnumSetSound is looked up as
            // magnumSetSoundClass. The Sound keeps the plain name, which the tests compare.
            return Sound(nullptr, bank.find(std::string(n) + "Class"), std::string(n));
        };
        shell().BUCKLE = buildBuckleCatalogue(lookup);
        shell().BUCKLEMATCH = buildBuckleMatch(lookup);
        marker = lookup("boostTwoAndLazerSound");
    }

    AppShell& shell() { return app.shell(); }
    BuckleSlot& left() { return shell().desireMember.buckleLeft; }
    BuckleSlot& right() { return shell().desireMember.buckleRight; }
    // The key must have a row, since the pointer found is dereferenced directly.
    const BuckleEntry& row(std::string_view key) { return *findBuckleRow(shell().BUCKLE, key); }

    // Both slots filled and, as asked, pushed into the belt.
    void place(std::string_view l, bool lIn, std::string_view r, bool rIn)
    {
        // An empty key skips the fill and leaves the slot as it was. Tests that go through several
        // pairs must clear both slots first.
        if (!l.empty()) {
            ASSERT_TRUE(shell().findInArray(l, true)) << l;
        }
        if (!r.empty()) {
            ASSERT_TRUE(shell().findInArray(r, false)) << r;
        }
        // Set last, because a fill puts indriver back to false.
        left().indriver = lIn;
        right().indriver = rIn;
    }

    // The name is compared with the key asked for and the sounds with the row, because the two can
    // differ: boost3sp keeps its own name over the boost3 row.
    static void expectSlotHoldsRow(const BuckleSlot& slot, std::string_view key, const BuckleEntry& r)
    {
        EXPECT_EQ(slot.name, key);
        EXPECT_EQ(slot.originName, r.originName);
        EXPECT_FALSE(slot.indriver);
        EXPECT_FALSE(slot.active);
        EXPECT_EQ(slot.activeSound, r.activeSound);
        EXPECT_EQ(slot.specialSound, r.specialSound);
        EXPECT_EQ(slot.setSound, r.setSound);
        EXPECT_EQ(slot.henshinSound, r.henshinSound);
        EXPECT_EQ(slot.readyFightSound, r.readyFightSound);
        EXPECT_EQ(slot.loopSoundBuckle, r.loopSoundBuckle);
        EXPECT_EQ(slot.finishNameSound, r.finishNameSound);
        EXPECT_EQ(slot.finishSound, r.finishSound);
        EXPECT_EQ(slot.remoteSetSound, r.remoteSetSound);
        EXPECT_EQ(slot.remoteSound, r.remoteSound);
    }

    // Covers the flags and all ten sounds, so a clear that only resets the name would fail.
    static void expectEmpty(const BuckleSlot& slot)
    {
        EXPECT_TRUE(slot.empty());
        EXPECT_TRUE(slot.originName.empty());
        EXPECT_FALSE(slot.indriver);
        EXPECT_FALSE(slot.active);
        for (const Sound* s : {&slot.activeSound, &slot.specialSound, &slot.setSound, &slot.henshinSound,
                               &slot.readyFightSound, &slot.loopSoundBuckle, &slot.finishNameSound,
                               &slot.finishSound, &slot.remoteSetSound, &slot.remoteSound})
            EXPECT_TRUE(s->isNone());
    }

    SoundBank bank;  // outlives the app, whose records point into it
    test::Harness app;
    Sound marker;  // a bank sound of its own, for a row put at the head of the combination table
};

TEST_F(SlotOperationsTest, FillCopiesTheRowOverWhatTheSlotHeld)
{
    struct Case {
        const char* key;
        bool isLeft;
        const char* rowKey;
        const char* setSound;
    };
    // boost3sp has no row of its own and reads boost3. fanmade8 does have its own row, but that
    // row's set sound is the boost9 one.
    const Case cases[] = {{"magnum", true, "magnum", "magnumSetSound"},
                          {"boost3sp", false, "boost3", "boost3SetSound"},
                          {"fanmade8", true, "fanmade8", "boost9SetSound"},
                          {"gotchard", false, "gotchard", "gotchardSetSound"},
                          {"feverslot", true, "feverslot", "feverslotSetSound"},
                          {"shinobi", false, "shinobi", "shinobiSetSound"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The slot was in and active with another buckle.
        place("zombie", true, "ninja", true);
        // Both slots start with both flags set, so the filled slot must lose them and the other
        // one must keep them.
        left().active = right().active = true;
        ASSERT_TRUE(shell().findInArray(c.key, c.isLeft));
        expectSlotHoldsRow(c.isLeft ? left() : right(), c.key, row(c.rowKey));
        EXPECT_EQ((c.isLeft ? left() : right()).setSound.name(), c.setSound);
        const BuckleSlot& other = c.isLeft ? right() : left();
        EXPECT_EQ(other.name, c.isLeft ? "ninja" : "zombie");
        EXPECT_TRUE(other.indriver);
        EXPECT_TRUE(other.active);
    }
    // The last case put shinobi into the right slot, and that row shares ninja's remote sound.
    EXPECT_EQ(right().remoteSound.name(), "remoteNinjaSound");
}

TEST_F(SlotOperationsTest, Boost3spKeepsItsKeyButTakesTheBoost3Row)
{
    ASSERT_TRUE(shell().findInArray("boost3sp", true));
    EXPECT_EQ(left().name, "boost3sp");
    EXPECT_EQ(left().originName, "boost3");
    EXPECT_EQ(left().henshinSound.name(), "boost3HenshinSound");
    // The question is answered from the slot's name and not from originName, so boost3 is not
    // found although the slot was filled from its row.
    EXPECT_TRUE(shell().isExistBuckle("boost3sp"));
    EXPECT_FALSE(shell().isExistBuckle("boost3"));
}

TEST_F(SlotOperationsTest, KeyWithoutARowChangesNothing)
{
    shell().desireMember.isHenshin = true;
    place("magnum", true, "", false);
    // Set so that a fill which reset the slot before finding its row would be noticed.
    left().active = true;
    // "Magnum" differs from a real key only in its capital, so the search is case sensitive. The
    // empty key finds no row either.
    for (const char* key : {"bujinSpecial", "boost9SP", "Magnum", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(shell().findInArray(key, true));
        EXPECT_FALSE(shell().findInArray(key, false));
        EXPECT_EQ(left().name, "magnum");
        EXPECT_TRUE(left().indriver);
        EXPECT_TRUE(left().active);
        EXPECT_EQ(left().setSound, row("magnum").setSound);
        expectEmpty(right());
    }
    EXPECT_TRUE(shell().desireMember.isHenshin);
}

TEST_F(SlotOperationsTest, ClearEmptiesOneSlotAndLeavesTheBeltFlags)
{
    auto& member = shell().desireMember;
    member.isHenshin = true;
    member.isBoostTime = true;
    place("magnum", true, "boost", true);
    left().active = right().active = true;

    shell().clearBuckleDataLeft();
    expectEmpty(left());
    EXPECT_EQ(right().name, "boost");
    EXPECT_TRUE(right().indriver);
    EXPECT_TRUE(right().active);
    EXPECT_EQ(right().setSound, row("boost").setSound);

    shell().clearBuckleDataRight();
    expectEmpty(right());
    // These flags belong to the belt as a whole and stay set even with both slots empty.
    EXPECT_TRUE(member.isHenshin);
    EXPECT_TRUE(member.isBoostTime);
}

TEST_F(SlotOperationsTest, ExistAndFanmadeIXTestsReadTheKeysOnly)
{
    struct Case {
        const char* left;
        const char* right;
        const char* asked;
        bool exists;
        bool fanmadeIX;
    };
    // fanmade8, fanmade10 and fanmade12 give true, while fanmade7, fanmade11 and the boost9 kinds
    // do not. One such slot is enough, as fanmade12 beside magnum shows. isExistBuckle wants the
    // exact key: gigantMagnum is not magnum, the case of letters counts, and an empty key does not
    // match an empty slot.
    const Case cases[] = {
        {"fanmade8", "", "boost9", false, true},    {"", "boost9sp", "boost9", false, false},
        {"", "fanmade10", "fanmade10", true, true}, {"fanmade12", "magnum", "magnum", true, true},
        {"fanmade7", "boost9", "boost9", true, false}, {"fanmade11", "boostX9", "fanmade7", false, false},
        {"gigantMagnum", "", "magnum", false, false}, {"", "", "", false, false},
        {"magnumSP", "", "magnumsp", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "|" + c.right + " asked " + c.asked);
        // Needed because place() skips empty keys, which would leave the previous row's buckle in
        // the slot.
        shell().clearBuckleDataLeft();
        shell().clearBuckleDataRight();
        place(c.left, false, c.right, false);
        EXPECT_EQ(shell().isExistBuckle(c.asked), c.exists);
        EXPECT_EQ(shell().isAllFanmadeBoost9(), c.fanmadeIX);
        // Being in the belt changes neither answer.
        left().indriver = right().indriver = true;
        // Asked again with both flags set, so each row is checked out of the belt and in it.
        EXPECT_EQ(shell().isExistBuckle(c.asked), c.exists);
        EXPECT_EQ(shell().isAllFanmadeBoost9(), c.fanmadeIX);
    }
}

TEST_F(SlotOperationsTest, CombinationSoundForThePairInTheBelt)
{
    struct Case {
        const char* left;
        bool leftIn;
        const char* right;
        bool rightIn;
        const char* sound;  // "none" for no combination
    };
    // The sides don't matter, and both buckles must be in the belt. Some variants count as their
    // base: gigantMagnum with boost gives the same sound as magnum with boost. Others have a sound
    // of their own, such as magnumSP. boost2 pairs with lazer, but boost with boost2 gives
    // nothing.
    const Case cases[] = {
        {"boost", true, "magnum", true, "magnumAndBoostSound"},
        {"magnum", true, "boost", true, "magnumAndBoostSound"},
        {"gigantMagnum", true, "boost", true, "magnumAndBoostSound"},
        {"boost", true, "magnumSP", true, "magnumSPAndBoostHenshinSound"},
        {"zombieSP", true, "boost", true, "zombieAndBoost2Sound"},
        {"boost", true, "gigantBreaker", true, "zombieAndBoostSound"},
        {"gigantDueler", true, "boost", true, "ninjaAndBoostSound"},
        {"boost", true, "gigantBeataxe", true, "beatAndboostSound"},
        {"boost2", true, "lazer", true, "boostTwoAndLazerSound"},
        {"lazer", true, "boost2", true, "boostTwoAndLazerSound"},
        {"boost", true, "boost2", true, "none"},
        {"boost", true, "boost", true, "none"},
        {"boost", true, "boost3", true, "none"},
        {"fanmade8", true, "boost", true, "none"},
        {"boost", true, "kuuga", true, "none"},
        {"shinobi", true, "boost", true, "none"},
        {"kuuga", true, "ryuki", true, "none"},
        {"boost", false, "magnum", true, "none"},
        {"boost", true, "magnum", false, "none"},
        {"boost2", true, "lazer", false, "none"},
        {"boost", true, "", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + (c.leftIn ? " in" : " named") + " | " + c.right +
                     (c.rightIn ? " in" : " named"));
        // Both slots are emptied first, so the row with an empty right key is not tested with the
        // previous row's buckle.
        shell().clearBuckleDataLeft();
        shell().clearBuckleDataRight();
        place(c.left, c.leftIn, c.right, c.rightIn);
        EXPECT_EQ(shell().getSoundBestMatch().name(), c.sound);
    }
}

TEST_F(SlotOperationsTest, CombinationSoundIsTheTablesOwnObject)
{
    place("boost", true, "zombie", true);
    const BuckleMatch* zombieRow = nullptr;
    // Keeps the address of the row inside the table, which is good only until the insert below
    // moves the rows.
    for (const auto& m : shell().BUCKLEMATCH)
        if (m.name == "boost_zombie")
            zombieRow = &m;
    ASSERT_NE(zombieRow, nullptr);
    // Compares the Sound itself and not just its name, so a new Sound made under the same name
    // would not do.
    EXPECT_EQ(shell().getSoundBestMatch(), zombieRow->henshinSound);

    // The first row naming either combo key wins.
    shell().BUCKLEMATCH.insert(shell().BUCKLEMATCH.begin(), BuckleMatch{"zombie_boost", marker});
    // The new row names the pair in the opposite order to the slots, boost left and zombie right,
    // and still wins because it comes first.
    EXPECT_EQ(shell().getSoundBestMatch(), marker);
}

TEST_F(SlotOperationsTest, VisionFillStoresTheRowNameAndKeepsTheRider)
{
    auto& v = shell().visionMember;
    // Both values are set before the fill to show the difference: riderMode stays and indriver
    // goes back to false.
    v.riderMode = "gazerZero";
    v.indriver = true;
    ASSERT_TRUE(shell().findMemberVision("boost3sp"));
    const BuckleEntry& r = row("boost3");
    // Unlike a Desire slot, which would keep "boost3sp", the vision record takes the name from the
    // row.
    EXPECT_EQ(v.name, "boost3");
    EXPECT_EQ(v.originName, "boost3");
    EXPECT_FALSE(v.indriver);
    EXPECT_EQ(v.riderMode, "gazerZero");
    EXPECT_EQ(v.activeSound, r.activeSound);
    EXPECT_EQ(v.specialSound, r.specialSound);
    EXPECT_EQ(v.remoteSetSound, r.remoteSetSound);
    EXPECT_EQ(v.remoteSound, r.remoteSound);
    EXPECT_EQ(v.infinitySound, r.infinitySound);
    EXPECT_EQ(v.infinityHenshinSound, r.infinityHenshinSound);

    // A later fill replaces every cell, the empty ones too.
    ASSERT_TRUE(shell().findMemberVision("magnum"));
    // Gives the cell a real sound, so that the empty cell of the kuuga row has something to
    // overwrite.
    EXPECT_EQ(v.specialSound.name(), "magnumRotateSound");
    ASSERT_TRUE(shell().findMemberVision("kuuga"));
    EXPECT_TRUE(v.specialSound.isNone());
    EXPECT_TRUE(v.originName.empty());
    EXPECT_EQ(v.infinityHenshinSound.name(), "infinityKuugaHenshinSound");

    EXPECT_FALSE(shell().findMemberVision("bujinSpecial"));
    // A key without a row returns false and leaves the record from the kuuga fill whole.
    EXPECT_EQ(v.name, "kuuga");
    EXPECT_EQ(v.remoteSound, row("kuuga").remoteSound);
    // The Desire slots are not touched.
    expectEmpty(left());
    expectEmpty(right());
}

TEST_F(SlotOperationsTest, VisionAndZillionClearsKeepTheRider)
{
    auto& v = shell().visionMember;
    using Clear = void (AppShell::*)();
    // Both clears are held to the same result, so they run through the same checks by member
    // pointer.
    for (Clear clear : {&AppShell::clearMemberVision, &AppShell::clearMemberZillion}) {
        v.riderMode = "gazerZero";
        // Filled again in each round, or the second clear would only meet what the first had
        // already emptied.
        ASSERT_TRUE(shell().findMemberVision("magnum"));
        v.indriver = true;
        (shell().*clear)();
        EXPECT_EQ(v.riderMode, "gazerZero");
        EXPECT_FALSE(v.indriver);
        EXPECT_TRUE(v.name.empty());
        EXPECT_TRUE(v.originName.empty());
        for (const Sound* s : {&v.activeSound, &v.specialSound, &v.remoteSetSound, &v.remoteSound,
                               &v.infinitySound, &v.infinityHenshinSound})
            EXPECT_TRUE(s->isNone());
    }
}

// The shell's own tables, as built on the start and Desire screens, feed the slot operations.
TEST(SlotOperationsOnShellTables, FillUsesTheCatalogueTheShellBuilt)
{
    test::Harness app;
    app.run("wait 3000\ntap playButton");
    AppShell& shell = app.shell();
    // Fixed row counts: adding or removing a row in either table means changing the number here
    // and in any other test that checks it.
    ASSERT_EQ(shell.BUCKLE.size(), 84u);
    ASSERT_EQ(shell.BUCKLEMATCH.size(), 12u);
    ASSERT_TRUE(shell.findInArray("magnum", true));
    ASSERT_TRUE(shell.findInArray("boost", false));
    const BuckleEntry& magnum = *findBuckleRow(shell.BUCKLE, "magnum");
    EXPECT_EQ(shell.desireMember.buckleLeft.setSound, magnum.setSound);
    EXPECT_EQ(shell.desireMember.buckleLeft.setSound.name(), "magnumSetSound");
    EXPECT_EQ(shell.desireMember.buckleLeft.originName, "magnum");
    // The fills left both flags false, and without them the pair has no combination sound.
    shell.desireMember.buckleLeft.indriver = shell.desireMember.buckleRight.indriver = true;
    // Depends on the row order, with magnum and boost in the fourth row. Moving rows in the
    // combination table breaks this line even if the sounds are right.
    EXPECT_EQ(shell.getSoundBestMatch(), shell.BUCKLEMATCH[3].henshinSound);
    EXPECT_EQ(shell.getSoundBestMatch().name(), "magnumAndBoostSound");

    ASSERT_TRUE(shell.findInArray("boost2", true));
    ASSERT_TRUE(shell.findInArray("lazer", false));
    // The two new fills cleared the flags, so they have to be set again.
    shell.desireMember.buckleLeft.indriver = shell.desireMember.buckleRight.indriver = true;
    EXPECT_EQ(shell.getSoundBestMatch().name(), "boostTwoAndLazerSound");
}

// Every sound the catalogue names is packaged: the shell's rows hold no none where a cell
// names an asset.
TEST(SlotOperationsOnShellTables, EveryCatalogueCellIsAPackagedSound)
{
    test::Harness app;
    app.run("wait 3000\ntap playButton");
    // A bank that holds every catalogue name, so a cell that names a sound is filled in the
    // expected table. The same cell in the shell's table would be none if its asset were not
    // packaged.
    SoundBank names;
    for (const auto& n : catalogueSoundNames())
        names.add({n});
    const auto expected = buildBuckleCatalogue(
        [&](std::string_view n) { return Sound(nullptr, names.find(std::string(n) + "Class"), std::string(n)); });
    const auto& built = app.shell().BUCKLE;
    ASSERT_EQ(built.size(), expected.size());
    // Reduces a row to the names of its twelve sounds. The two tables are built over different
    // banks, so the Sound objects themselves can't be compared.
    auto cellNames = [](const BuckleEntry& e) {
        std::vector<std::string> out;
        for (const Sound* s : {&e.activeSound, &e.specialSound, &e.setSound, &e.henshinSound, &e.readyFightSound,
                               &e.loopSoundBuckle, &e.finishNameSound, &e.finishSound, &e.infinitySound,
                               &e.infinityHenshinSound, &e.remoteSetSound, &e.remoteSound})
            out.emplace_back(s->name());
        return out;
    };
    // Rows are paired by position, and the size check above keeps the index inside both tables.
    for (std::size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(cellNames(built[i]), cellNames(expected[i])) << built[i].name;
}

}  // namespace
}  // namespace bs
