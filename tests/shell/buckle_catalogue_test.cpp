/*
 * Builds the buckle table and the twelve-row combination table from a sound lookup that needs no
 * mixer, then checks their order, cells, sharing and row search. Names go into a bank first; the
 * builders then draw Sound objects from it through a counting lookup, so a test can see both which
 * sound a cell holds and how often a name was requested. The fixture builds fresh rows and counts
 * for each of its tests. Cells are read through one helper that fixes their order, and the
 * expected rows rely on that same order.
 */
#include "shell/buckle_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bs {
namespace {

// Named sounds without a mixer: one asset per catalogue or combination sound name.
class NamedSounds {
public:
    // Both name lists are added before a lookup can be handed out, so one instance serves the
    // catalogue builder and the combination builder alike. The bank is not added to afterwards,
    // while Sound objects hold what was found in it.
    NamedSounds()
    {
        for (const auto& n : catalogueSoundNames())
            m_bank.add({n});
        for (const auto& n : combinationSoundNames())
            m_bank.add({n});
    }
    // A lookup that counts how often each name is asked for.
    SoundLookup lookup()
    {
        // The lambda captures this, so the lookup must not be called after its NamedSounds is
        // gone. The asset is sought under the name with "Class" appended, but the Sound is given
        // the bare name, which is what the tests compare: "magnumSetSound" is searched as
        // "magnumSetSoundClass" and still reads back as "magnumSetSound".
        return [this](std::string_view name) {
            // Counted before the search, so a name that has no asset leaves an entry too and shows
            // up in the size check on this map.
            ++asked[std::string(name)];
            const SoundAsset* asset = m_bank.find(std::string(name) + "Class");
            EXPECT_NE(asset, nullptr) << "lookup of an unlisted sound name " << name;
            return Sound(nullptr, asset, std::string(name));
        };
    }
    std::map<std::string, int> asked;

private:
    SoundBank m_bank;
};

// Returns pointers into the given entry, valid only as long as that entry lives and is not moved.
// The order here must match the cells of ExpectedRow one for one; swapping two fields would make
// the sample rows fail even if the catalogue were right.
std::vector<const Sound*> cellsOf(const BuckleEntry& e)
{
    return {&e.activeSound,     &e.specialSound,   &e.setSound,      &e.henshinSound,
            &e.readyFightSound, &e.loopSoundBuckle, &e.finishNameSound, &e.finishSound,
            &e.infinitySound,   &e.infinityHenshinSound, &e.remoteSetSound, &e.remoteSound};
}

// Turns the cells into text for comparison. A cell without a sound is not dropped but comes out as
// "none", so the result keeps twelve entries and the positions stay aligned.
std::vector<std::string> cellNames(const BuckleEntry& e)
{
    std::vector<std::string> out;
    for (const Sound* s : cellsOf(e))
        out.emplace_back(s->name());
    return out;
}

class BuckleCatalogueTest : public ::testing::Test {
protected:
    // Must stay declared above rows: members are initialised in declaration order, and building
    // the rows already calls the lookup on this object. It is also destroyed after them.
    NamedSounds sounds;
    std::vector<BuckleEntry> rows = buildBuckleCatalogue(sounds.lookup());

    // Throws for a missing key because a reference cannot stand for "not found"; the test then
    // fails with the key in the message instead of reading through a null pointer. The search goes
    // through findBuckleRow, so its alias applies here as well.
    const BuckleEntry& row(std::string_view key)
    {
        const BuckleEntry* r = findBuckleRow(rows, key);
        if (!r)
            throw std::runtime_error("no row " + std::string(key));
        return *r;
    }
};

// Compares the complete list of 84 names, so a missing, extra, repeated or moved row fails. A new
// buckle has to be entered here at its place in the table.
TEST_F(BuckleCatalogueTest, RowsComeInCatalogueOrder)
{
    const std::vector<std::string> expected = {
        "magnum", "magnumSP", "boost", "zombie", "zombieSP", "ninja", "ninjaSP", "beat", "beatSP", "monster",
        "monsterSP", "fantasy", "fantasySP", "shinobi", "arrow", "hammer", "water", "shield", "claw", "drill",
        "propeller", "chainArray", "gigantMagnum", "gigantBreaker", "gigantDueler", "gigantBeataxe",
        "poweredBuilder", "feverslot", "jyamato", "jet", "cannon", "boost3", "fanmade1", "fanmade7", "fanmade2",
        "boost9", "fanmade8", "boost9sp", "fanmade3", "fanmade4", "fanmade9", "boostX3", "boostX9", "fanmade10",
        "boostGold3", "fanmade5", "fanmade11", "fanmade6", "boostGold9", "fanmade12", "plosionrage", "oneness",
        "bujin", "bujin2", "boost2", "lazer", "gotchard", "revice", "saber", "zeroone", "zio", "build", "exaid",
        "ghost", "drive", "gaim", "wizard", "fourze", "ozu", "double", "decade", "kiva", "deno", "kabuto",
        "hibiki", "blade", "faiz", "ryuki", "agito", "kuuga", "demon", "libera", "live", "ouja"};
    std::vector<std::string> names;
    for (const auto& r : rows)
        names.push_back(r.name);
    EXPECT_EQ(names, expected);
}

// Cells in field order: active, special, set, henshin, readyFight, loopSoundBuckle, finishName,
// finish, infinity, infinityHenshin, remoteSet, remote.
struct ExpectedRow {
    const char* key;
    // The expected originName, the family key. It is independent of the sounds: fanmade9 belongs
    // to boostX3, yet its cells name boost3 sounds.
    const char* origin;
    // Every row has to spell out all twelve cells, with "none" for an absent sound. A shorter list
    // would still compile, but leave null pointers at the end, from which no std::string may be
    // built.
    std::array<const char*, 12> cells;
};

// A sample covering the different shapes of row rather than the whole table: variants with a sound
// of their own (magnumSP's henshin), rows that borrow another buckle's sounds (ouja from ryuki),
// one sound in two cells (jyamato's active and set) and rows with several cells empty (feverslot).
const ExpectedRow kExpectedRows[] = {
    {"magnum", "magnum",
     {"magnumActiveSound", "magnumRotateSound", "magnumSetSound", "magnumHenshinSound", "magnumReadyFightSound",
      "none", "magnumFinishNameSound", "magnumFinishSound", "infinityMagnumSound", "magnumActiveSound",
      "remoteMagnumSetSound", "remoteMagnumSound"}},
    {"magnumSP", "magnumSP",
     {"magnumActiveSound", "magnumRotateSound", "magnumSetSound", "magnumSPHenshinSound", "magnumReadyFightSound",
      "none", "magnumFinishNameSound", "magnumFinishSound", "infinityMagnumSound", "magnumActiveSound",
      "remoteMagnumSetSound", "remoteMagnumSound"}},
    {"zombieSP", "zombieSP",
     {"zombieActiveSound", "none", "zombieSetSound", "zombieHenshinSound", "zombieReadyFightSound", "none",
      "zombieFinishNameSound", "zombieFinishSound", "infinityZombieSound", "zombieActiveSound",
      "remoteZombieSetSound", "remoteZombieSound"}},
    {"monsterSP", "monsterSP",
     {"monsterActiveSound", "none", "monsterSetSound", "monsterHenshinSound", "monsterReadyFightSound",
      "monsterLoopSound", "monsterFinishNameSound", "monsterFinishSound", "infinityMonsterSound",
      "monsterActiveSound", "remoteMonsterSetSound", "remoteMonsterSound"}},
    {"gigantBreaker", "zombie",
     {"zombieActiveSound", "none", "zombieSetSound", "zombieHenshinSound", "zombieReadyFightSound", "none",
      "zombieFinishNameSound", "zombieFinishSound", "infinityZombieSound", "zombieActiveSound",
      "remoteSmallBuckleSetSound", "remoteZombieSound"}},
    {"boost2", "boost2",
     {"boost2ActiveSound", "none", "boost2SetSound", "boost2HenshinSound", "boost2ReadyFightSound", "none",
      "boostFinishNameSound", "boostFinishSound", "infinityBoost2Sound", "boost2ActiveSound",
      "remoteBoost2SetSound", "remoteBoost2Sound"}},
    {"fanmade9", "boostX3",
     {"boost3ActiveSound", "none", "boost3SetSound", "boost3HenshinSound", "boost3ReadyFightSound", "none",
      "boostFinishNameSound", "boostFinishSound", "infinityBoost3Sound", "boost3ActiveSound",
      "remoteBoost3SetSound", "remoteBoost3Sound"}},
    {"hammer", "hammer",
     {"hammerActiveSound", "none", "otherSetSound", "hammerHenshinSound", "otherReadyFightSound", "none",
      "hammerFinishNameSound", "hammerFinishSound", "infinityHammerSound", "hammerActiveSound",
      "remoteSmallBuckleSetSound", "remoteHammerSound"}},
    {"chainArray", "chainArray",
     {"chainArrayActiveSound", "none", "otherSetSound", "chainArrayHenshinSound", "otherReadyFightSound", "none",
      "chainArrayFinishNameSound", "chainArrayFinishSound", "infinityChainarraySound", "chainArrayActiveSound",
      "remoteSmallBuckleSetSound", "remoteChainarraySound"}},
    {"kuuga", "",
     {"legendActiveSound", "none", "kuugaSetSound", "kuugaHenshinSound", "otherReadyFightSound", "none",
      "kuugaFinishNameSound", "legendFinishSound", "infinityKuugaSound", "infinityKuugaHenshinSound",
      "remoteSmallBuckleSetSound", "remoteKuugaSound"}},
    {"ozu", "",
     {"legendActiveSound", "none", "oooSetSound", "oooHenshinSound", "otherReadyFightSound", "none",
      "oooFinishNameSound", "legendFinishSound", "infinityOzuSound", "infinityOzuHenshinSound",
      "remoteSmallBuckleSetSound", "remoteOzuSound"}},
    {"ouja", "",
     {"legendActiveSound", "none", "ryukiSetSound", "ryukiHenshinSound", "otherReadyFightSound", "none",
      "ryukiFinishNameSound", "legendFinishSound", "infinityRyukiSound", "infinityRyukiHenshinSound",
      "remoteSmallBuckleSetSound", "remoteRyukiSound"}},
    {"libera", "",
     {"legendActiveSound", "none", "liberaSetSound", "liberaHenshinSound", "otherReadyFightSound", "none",
      "liberaFinishNameSound", "legendFinishSound", "infinityJeanneSound", "infinityJeanneHenshinSound",
      "remoteSmallBuckleSetSound", "remoteJeanneSound"}},
    {"demon", "",
     {"legendActiveSound", "none", "demonSetSound", "demonHenshinSound", "otherReadyFightSound", "none",
      "demonFinishNameSound", "legendFinishSound", "infinityDemonSound", "infinityDemonHenshinSound",
      "remoteSmallBuckleSetSound", "remoteDemonsSound"}},
    {"gotchard", "",
     {"legendActiveSound", "none", "gotchardSetSound", "gotchardHenshinSound", "otherReadyFightSound", "none",
      "riderGenericFinishNameSound", "legendFinishSound", "infinityRiderGenericSound", "legendActiveSound",
      "remoteSmallBuckleSetSound", "remoteRiderGenericSound"}},
    {"jet", "jet",
     {"specialActiveSound", "none", "otherSetSound", "specialHenshinSound", "otherReadyFightSound", "none",
      "specialHyperSound", "specialFinishSound", "infinityGreatSound", "infinityGreatMelodySound",
      "remoteGreatSetSound", "remoteGreatSound"}},
    {"jyamato", "jyamato",
     {"jyamatoActiveSound", "none", "jyamatoActiveSound", "jyamatoHenshinSound", "none", "none",
      "specialHyperSound", "jyamatoFinishSound", "infinityGreatSound", "infinityGreatMelodySound",
      "remoteGreatSetSound", "remoteGreatSound"}},
    {"feverslot", "feverslot",
     {"feverslotSelectedSound", "none", "feverslotSetSound", "none", "none", "feverslotLoopSound",
      "specialHyperSound", "none", "infinityGreatSound", "infinityGreatMelodySound", "remoteSmallBuckleSetSound",
      "remoteSpecialSound"}},
    {"shinobi", "",
     {"shinobiActiveSound", "none", "shinobiSetSound", "shinobiHenshinSound", "none", "shinobiLoopSound",
      "specialHyperSound", "none", "infinitySpecialSound", "shinobiActiveSound", "remoteNinjaSetSound",
      "remoteNinjaSound"}},
    {"boost9sp", "boost9",
     {"boost9SPActiveSound", "none", "boost9SPSetSound", "boost9SPHenshinSound", "none", "boost9LoopSound",
      "specialHyperSound", "boostFinishSound", "infinityGreatSound", "infinityGreatMelodySound",
      "remoteSmallBuckleSetSound", "remoteSpecialSound"}},
    {"fanmade12", "boostGold9",
     {"doomtorviActiveSound", "none", "doomtorviSetSound", "doomtorviHenshinSound", "none", "doomtorviLoopSound",
      "specialHyperSound", "boostFinishSound", "infinityGreatSound", "infinityGreatMelodySound",
      "remoteSmallBuckleSetSound", "remoteSpecialSound"}},
    {"bujin", "bujin",
     {"bujinActiveSound", "none", "buckleInsertSound", "specialHenshinSound", "none", "none", "specialHyperSound",
      "bujinFinishSound", "infinityGreatSound", "infinityGreatMelodySound", "remoteSmallBuckleSetSound",
      "remoteSpecialSound"}},
    {"cannon", "cannon",
     {"commandCannonActiveSound", "none", "commandTwinSetSound", "commandCannonHenshinSound", "none",
      "commandCannonLoopSound", "specialHyperSound", "commandCannonFinishSound", "infinityGreatSound",
      "infinityGreatMelodySound", "remoteGreatSetSound", "remoteGreatSound"}},
    {"lazer", "lazer",
     {"lazerActiveSound", "none", "lazerSetSound", "none", "none", "lazerLoopSound", "specialHyperSound",
      "boostFinishSound", "infinityGreatSound", "infinityGreatMelodySound", "remoteGreatSetSound",
      "remoteGreatSound"}},
};

TEST_F(BuckleCatalogueTest, SampleRowsHoldTheirCellsExactly)
{
    for (const ExpectedRow& e : kExpectedRows) {
        SCOPED_TRACE(e.key);
        const BuckleEntry& r = row(e.key);
        // Checks that the row found really bears the key asked for, since the search can answer an
        // alias with a row of another name.
        EXPECT_EQ(r.name, e.key);
        EXPECT_EQ(r.originName, e.origin);
        EXPECT_EQ(cellNames(r), std::vector<std::string>(e.cells.begin(), e.cells.end()));
    }
}

// Shared sounds and family keys are tested apart, because a row may take its sounds from one
// buckle and its family from another.
TEST_F(BuckleCatalogueTest, VariantsShareTheirBaseBuckleSounds)
{
    auto soundsOf = [](const BuckleEntry& e) {
        // Copies the Sound objects so that the vectors compare the sounds themselves and not the
        // addresses of the cells, which differ between any two rows.
        std::vector<Sound> out;
        for (const Sound* s : cellsOf(e))
            out.push_back(*s);
        return out;
    };
    // magnumSP is left out on purpose of the SP pairs: its henshin cell is magnumSPHenshinSound
    // where magnum has magnumHenshinSound, so the two rows are not equal.
    const std::pair<const char*, const char*> sameSounds[] = {
        {"fanmade8", "boost9"},    {"fanmade10", "boostX9"},  {"fanmade12", "boostGold9"},
        {"fanmade1", "boost3"},    {"fanmade7", "boost3"},    {"fanmade2", "boost3"},
        {"fanmade3", "boost3"},    {"fanmade4", "boost3"},    {"fanmade9", "boost3"},
        {"boostX3", "boost3"},     {"boostGold3", "boost3"},  {"fanmade5", "boost3"},
        {"fanmade11", "boost3"},   {"fanmade6", "boost3"},    {"ouja", "ryuki"},
        {"ninjaSP", "ninja"},      {"beatSP", "beat"},        {"fantasySP", "fantasy"},
        {"zombieSP", "zombie"},    {"monsterSP", "monster"},
    };
    for (auto [variant, base] : sameSounds) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(soundsOf(row(variant)), soundsOf(row(base)));
    }
    // Fan-made buckles carry the family key of their Mark III or IX buckle.
    const std::pair<const char*, const char*> families[] = {
        {"fanmade8", "boost9"}, {"fanmade10", "boostX9"}, {"fanmade12", "boostGold9"}, {"fanmade7", "boost3"},
        {"fanmade4", "boostX3"}, {"fanmade11", "boostGold3"}, {"boost9sp", "boost9"}, {"gigantDueler", "ninja"},
        {"gigantBeataxe", "beat"}, {"gigantMagnum", "magnum"}};
    // fanmade4 shows why this is a separate check: its twelve sounds equal those of boost3, but
    // its family is boostX3.
    for (auto [key, family] : families)
        EXPECT_EQ(row(key).originName, family) << key;
    // A gigant buckle differs from its base only in the small remote set call and the rotate control.
    const BuckleEntry& gigant = row("gigantMagnum");
    const BuckleEntry& magnum = row("magnum");
    EXPECT_EQ(gigant.henshinSound, magnum.henshinSound);
    EXPECT_EQ(gigant.remoteSound, magnum.remoteSound);
    EXPECT_EQ(gigant.remoteSetSound.name(), "remoteSmallBuckleSetSound");
    EXPECT_TRUE(gigant.specialSound.isNone());
}

TEST_F(BuckleCatalogueTest, CountsThatFollowFromTheTable)
{
    // These four lists gather the rows by optional cell. Together with the special sound, tested
    // inside the loop, they cover the five cells that may be empty; the other seven must be filled
    // in every row.
    std::vector<std::string> withLoop, withoutReadyFight, withoutHenshin, withoutFinish;
    int withFamily = 0;
    for (const auto& r : rows) {
        // A Sound converts to false when its cell is "none", so these tests need no comparison of
        // names.
        if (r.loopSoundBuckle)
            withLoop.push_back(r.name);
        if (!r.readyFightSound)
            withoutReadyFight.push_back(r.name);
        if (!r.henshinSound)
            withoutHenshin.push_back(r.name);
        if (!r.finishSound)
            withoutFinish.push_back(r.name);
        // Adds 1 for a row with a family key and 0 otherwise. Of the 84 rows 55 have one, which
        // leaves 29 without.
        withFamily += !r.originName.empty();
        SCOPED_TRACE(r.name);
        for (const Sound* always : {&r.activeSound, &r.setSound, &r.finishNameSound, &r.infinitySound,
                                    &r.infinityHenshinSound, &r.remoteSetSound, &r.remoteSound})
            EXPECT_TRUE(*always);
        // The rotate sound belongs to these two rows alone. The gigantMagnum row shares magnum's
        // family but must not have it.
        EXPECT_EQ(bool(r.specialSound), r.name == "magnum" || r.name == "magnumSP");
    }
    EXPECT_EQ(withLoop, (std::vector<std::string>{"monster", "monsterSP", "shinobi", "poweredBuilder", "feverslot",
                                                  "cannon", "boost9", "fanmade8", "boost9sp", "boostX9",
                                                  "fanmade10", "boostGold9", "fanmade12", "plosionrage", "oneness",
                                                  "bujin2", "lazer"}));
    // The same number as the rows with a loop sound, but not the same rows: monsterSP has both a
    // loop and a ready-fight sound, while jyamato has neither.
    EXPECT_EQ(withoutReadyFight.size(), 17u);
    // jet is singled out because it shares specialHyperSound with many rows that have no
    // ready-fight sound, yet it keeps otherReadyFightSound.
    EXPECT_TRUE(std::find(withoutReadyFight.begin(), withoutReadyFight.end(), "jet") == withoutReadyFight.end());
    EXPECT_EQ(withoutHenshin, (std::vector<std::string>{"feverslot", "lazer"}));
    EXPECT_EQ(withoutFinish, (std::vector<std::string>{"shinobi", "feverslot"}));
    EXPECT_EQ(withFamily, 55);

    const auto& names = catalogueSoundNames();
    EXPECT_EQ(names.size(), 356u);
    // A set drops duplicates, so equal sizes prove that no name is listed twice. The once-only
    // lookup count depends on this.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    auto startingWith = [&](std::string_view prefix) {
        return std::count_if(names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(prefix); });
    };
    EXPECT_EQ(startingWith("remote"), 57);
    EXPECT_EQ(startingWith("infinity"), 73);
    EXPECT_EQ(names.front(), "magnumActiveSound");
    // The list does not end with a sound of the last row: ouja takes all its cells from ryuki and
    // so adds no name.
    EXPECT_EQ(names.back(), "remoteLiveSound");
}

TEST_F(BuckleCatalogueTest, EachSoundNameIsLookedUpOnceAndSharedByItsCells)
{
    // Every listed name is looked up, exactly once, and nothing else is.
    EXPECT_EQ(sounds.asked.size(), catalogueSoundNames().size());
    for (const auto& n : catalogueSoundNames())
        EXPECT_EQ(sounds.asked[n], 1) << n;

    // Within and across rows, cells naming the same asset hold the same object.
    std::map<std::string, Sound> first;
    for (const auto& r : rows)
        for (const Sound* s : cellsOf(r))
            if (*s) {
                // The first cell with a given name puts its Sound in the map; emplace leaves that
                // entry alone for later cells, which are compared with it instead.
                auto [it, inserted] = first.emplace(std::string(s->name()), *s);
                if (!inserted) {
                    EXPECT_EQ(it->second, *s) << s->name();
                }
            }
    // Equals the length of the name list, so no listed name goes without a cell. Empty cells are
    // skipped above; otherwise "none" would count as one more key.
    EXPECT_EQ(first.size(), 356u);
    // The pairs below pick out sharing of different kinds: two cells of one row, then cells of
    // different rows, even in different columns, as with gotchard's infinityHenshin and kuuga's
    // active, both legendActiveSound.
    EXPECT_EQ(row("jyamato").setSound, row("jyamato").activeSound);
    EXPECT_EQ(row("shinobi").infinityHenshinSound, row("shinobi").activeSound);
    EXPECT_EQ(row("shinobi").remoteSound, row("ninja").remoteSound);
    EXPECT_EQ(row("gotchard").infinityHenshinSound, row("kuuga").activeSound);
    EXPECT_EQ(row("jet").setSound, row("arrow").setSound);
}

TEST_F(BuckleCatalogueTest, RowLookupIsExactWithTheBoost3spAlias)
{
    // Compares addresses, so the alias must lead to the very element in rows and not to an equal
    // copy.
    EXPECT_EQ(findBuckleRow(rows, "boost3sp"), &row("boost3"));
    // boost9sp looks like the alias but is a row of its own, with its own active, set and henshin
    // sounds; it must not fall back to boost9.
    EXPECT_EQ(findBuckleRow(rows, "boost9sp")->name, "boost9sp");
    // Case counts: "boost9SP" is no key, although the sound names of that row are spelled with a
    // capital SP.
    for (const char* missing : {"bujinSpecial", "boost9SP", "Magnum", "boost3SP", "", "fever1"})
        EXPECT_EQ(findBuckleRow(rows, missing), nullptr) << missing;
    EXPECT_EQ(findBuckleRow({}, "magnum"), nullptr);
}

TEST(BuckleMatchTest, TwelveCombinationRowsInTableOrder)
{
    // Declared before the match table, so the bank outlives the Sound objects drawn from it.
    NamedSounds sounds;
    const auto match = buildBuckleMatch(sounds.lookup());
    // Each SP row stands before its plain counterpart, and the order is part of the check. The
    // names follow no strict pattern, so they are written out: magnumSP has "AndBoostHenshinSound"
    // where the others have "AndBoost2Sound", and the beat pair spells "boost" in lower case.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"boost_zombieSP", "zombieAndBoost2Sound"},      {"boost_zombie", "zombieAndBoostSound"},
        {"boost_magnumSP", "magnumSPAndBoostHenshinSound"}, {"boost_magnum", "magnumAndBoostSound"},
        {"boost_ninjaSP", "ninjaAndBoost2Sound"},        {"boost_ninja", "ninjaAndBoostSound"},
        {"boost_monsterSP", "monsterAndBoost2Sound"},    {"boost_monster", "monsterAndBoostSound"},
        {"boost_fantasySP", "fantasyAndBoost2Sound"},    {"boost_fantasy", "fantasyAndBoostSound"},
        {"boost_beatSP", "beatAndboost2Sound"},          {"boost_beat", "beatAndboostSound"}};
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& m : match)
        got.emplace_back(m.name, std::string(m.henshinSound.name()));
    EXPECT_EQ(got, expected);

    // The name list must follow the rows one for one, so the expected calls are taken from the
    // same table instead of being written a second time.
    std::vector<std::string> calls;
    for (const auto& e : expected)
        calls.push_back(e.second);
    EXPECT_EQ(combinationSoundNames(), calls);
}

}  // namespace
}  // namespace bs
