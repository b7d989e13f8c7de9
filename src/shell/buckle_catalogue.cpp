/*
 * Holds the buckle catalogue as rows of sound names and turns them into entries of Sound objects.
 * Shape helpers build each row from a key and a name stem, chained modifiers replace single cells,
 * and buckleRows keeps the finished table for the whole run. The name lists tell a caller which
 * sounds to make, and the build functions then ask the caller's lookup for those same names, so
 * both sides read one table and cannot drift apart. A second, smaller table does the same for the
 * combination calls. An empty name means no sound all the way through.
 */
#include "shell/buckle_catalogue.h"

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

namespace bs {

namespace {

// The cells of a row, in the field order of BuckleEntry.
enum Cell : std::size_t {
    // The values index BuckleRow::cell, and the shape helpers fill that array by position. A cell
    // moved or inserted here has to move in the braced lists of ownSound, legend and special too;
    // as every cell is a string, a slip there still compiles and puts sounds under the wrong call.
    Active,
    Special,
    Set,
    Henshin,
    ReadyFight,
    Loop,
    FinishName,
    Finish,
    Infinity,
    InfinityHenshin,
    RemoteSet,
    Remote,
    // Stays last, because its value is the number of cells and so sizes the array: 12 with the
    // cells above.
    CellCount
};

// An empty cell: the buckle has no such sound.
const std::string none;

// One catalogue row by sound name. The shape helpers below fill every cell the way the row's
// shape does; the modifiers spell out where a row departs from its shape.
struct BuckleRow {
    std::string name;
    // Empty for the legend rows and for shinobi, which have no family key.
    std::string originName;
    std::array<std::string, CellCount> cell;

    // Callable on temporaries only, so a row is changed while it is being built and then moved
    // along the chain. The modifiers run left to right after the shape helper, so the last one to
    // write a cell decides its value.
    BuckleRow with(Cell c, std::string sound) &&
    {
        cell[c] = std::move(sound);
        return std::move(*this);
    }
    BuckleRow special(std::string s) && { return std::move(*this).with(Special, std::move(s)); }
    BuckleRow henshin(std::string s) && { return std::move(*this).with(Henshin, std::move(s)); }
    BuckleRow readyFight(std::string s) && { return std::move(*this).with(ReadyFight, std::move(s)); }
    BuckleRow loop(std::string s) && { return std::move(*this).with(Loop, std::move(s)); }
    BuckleRow finishName(std::string s) && { return std::move(*this).with(FinishName, std::move(s)); }
    BuckleRow infinity(std::string s) && { return std::move(*this).with(Infinity, std::move(s)); }
    BuckleRow infinityHenshin(std::string s) && { return std::move(*this).with(InfinityHenshin, std::move(s)); }
    BuckleRow remoteSet(std::string s) && { return std::move(*this).with(RemoteSet, std::move(s)); }
    BuckleRow remote(std::string s) && { return std::move(*this).with(Remote, std::move(s)); }
    // The Mark III and boost2 rows end on the boost buckle's finish calls.
    BuckleRow boostFinish() &&
    {
        return std::move(*this).finishName("boostFinishNameSound").with(Finish, "boostFinishSound");
    }
};

// Capitalises a stem for use inside a longer name, as in "magnum" to "Magnum" for
// "infinityMagnumSound". Only a to z are changed; an empty string comes back as it is.
std::string upperFirst(std::string s)
{
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// A buckle with a full set of calls of its own, all named after the stem s.
BuckleRow ownSound(std::string key, std::string family, const std::string& s)
{
    const std::string S = upperFirst(s);
    // The stem may differ from the key, which lets variants share sounds: "zombieSP" with stem
    // "zombie" names "zombieSetSound", just as the "zombie" row does. The activation name fills
    // two cells, Active and InfinityHenshin. Special and Loop stay empty unless a modifier sets
    // them.
    return {std::move(key),
            std::move(family),
            {s + "ActiveSound", none, s + "SetSound", s + "HenshinSound", s + "ReadyFightSound", none,
             s + "FinishNameSound", s + "FinishSound", "infinity" + S + "Sound", s + "ActiveSound",
             "remote" + S + "SetSound", "remote" + S + "Sound"}};
}

// Small buckles share the set, ready-fight and remote set calls.
BuckleRow small(const std::string& key)
{
    // Starts as a full row of its own and then has three cells replaced. For "arrow" the set call
    // becomes "otherSetSound", while "arrowHenshinSound" and "infinityArrowSound" keep the stem.
    return ownSound(key, key, key)
        .with(Set, "otherSetSound")
        .readyFight("otherReadyFightSound")
        .remoteSet("remoteSmallBuckleSetSound");
}

// Legend buckles: no family key, the shared legend activation and finish. s names the
// Desire calls, S the remote and infinity calls.
BuckleRow legend(std::string key, std::string s = {}, std::string S = {})
{
    // The defaults build on each other, so s has to be settled before S. With "revice" alone they
    // become "revice" and "Revice"; with "ouja" and "ryuki", S becomes "Ryuki" and the row names
    // the same sounds as the ryuki row. This also has to come before key is moved from below.
    if (s.empty())
        s = key;
    if (S.empty())
        S = upperFirst(s);
    return {std::move(key),
            none,
            {"legendActiveSound", none, s + "SetSound", s + "HenshinSound", "otherReadyFightSound", none,
             s + "FinishNameSound", "legendFinishSound", "infinity" + S + "Sound",
             "infinity" + S + "HenshinSound", "remoteSmallBuckleSetSound", "remote" + S + "Sound"}};
}

// Picks the last two cells of a special row together, so that a set call and a remote call of
// different pairs are not mixed by accident.
enum class RemotePair { SmallPair, GreatPair };
constexpr RemotePair smallRemote = RemotePair::SmallPair;
constexpr RemotePair greatRemote = RemotePair::GreatPair;

// Special buckles: hyper finish name, the great infinity calls, no ready-fight call.
BuckleRow special(std::string key, std::string family, std::string active, std::string set,
                  std::string henshin, std::string loop, std::string finish, RemotePair pair)
{
    // The caller passes the activation, set, henshin, loop and finish names, with none for a call
    // the buckle lacks; the other cells are fixed by the shape. A great pair gives
    // "remoteGreatSetSound" and "remoteGreatSound", a small one "remoteSmallBuckleSetSound" and
    // "remoteSpecialSound".
    const bool great = pair == RemotePair::GreatPair;
    return {std::move(key),
            std::move(family),
            {std::move(active), none, std::move(set), std::move(henshin), none, std::move(loop),
             "specialHyperSound", std::move(finish), "infinityGreatSound", "infinityGreatMelodySound",
             great ? "remoteGreatSetSound" : "remoteSmallBuckleSetSound",
             great ? "remoteGreatSound" : "remoteSpecialSound"}};
}

const std::vector<BuckleRow>& buckleRows()
{
    // Built on the first call and then kept, so the references handed out stay valid while the
    // program runs. Row order matters: it sets the order of the catalogue and of the sound name
    // list.
    static const std::vector<BuckleRow> rows = [] {
        std::vector<BuckleRow> r;
        // Matches the number of rows added below. It only saves reallocation, so a different count
        // would still give a correct table.
        r.reserve(84);
        auto add = [&r](BuckleRow row) { r.push_back(std::move(row)); };
        // key, family key, stem
        add(ownSound("magnum", "magnum", "magnum").special("magnumRotateSound"));
        // Same stem as the magnum row, so the two differ in their keys and in the henshin call
        // alone.
        add(ownSound("magnumSP", "magnumSP", "magnum").special("magnumRotateSound").henshin("magnumSPHenshinSound"));
        add(ownSound("boost", "boost", "boost"));
        add(ownSound("zombie", "zombie", "zombie"));
        add(ownSound("zombieSP", "zombieSP", "zombie"));
        add(ownSound("ninja", "ninja", "ninja"));
        add(ownSound("ninjaSP", "ninjaSP", "ninja"));
        add(ownSound("beat", "beat", "beat"));
        add(ownSound("beatSP", "beatSP", "beat"));
        add(ownSound("monster", "monster", "monster").loop("monsterLoopSound"));
        add(ownSound("monsterSP", "monsterSP", "monster").loop("monsterLoopSound"));
        add(ownSound("fantasy", "fantasy", "fantasy"));
        add(ownSound("fantasySP", "fantasySP", "fantasy"));
        // The four modifiers replace all the cells that special fills with shared infinity and
        // remote calls, so the smallRemote argument leaves no trace in this row.
        add(special("shinobi", none, "shinobiActiveSound", "shinobiSetSound", "shinobiHenshinSound",
                    "shinobiLoopSound", none, smallRemote)
                .infinity("infinitySpecialSound")
                .infinityHenshin("shinobiActiveSound")
                .remoteSet("remoteNinjaSetSound")
                .remote("remoteNinjaSound"));
        add(small("arrow"));
        add(small("hammer"));
        add(small("water"));
        add(small("shield"));
        add(small("claw"));
        add(small("drill"));
        add(small("propeller"));
        // The stem would give "infinityChainArraySound" and "remoteChainArraySound"; these two
        // names are spelled with a small "a" after "Chain", so they are written out.
        add(small("chainArray").infinity("infinityChainarraySound").remote("remoteChainarraySound"));
        // The gigant rows borrow the family and stem of a larger buckle and differ from its shape
        // only in the shared remote set call.
        add(ownSound("gigantMagnum", "magnum", "magnum").remoteSet("remoteSmallBuckleSetSound"));
        add(ownSound("gigantBreaker", "zombie", "zombie").remoteSet("remoteSmallBuckleSetSound"));
        add(ownSound("gigantDueler", "ninja", "ninja").remoteSet("remoteSmallBuckleSetSound"));
        add(ownSound("gigantBeataxe", "beat", "beat").remoteSet("remoteSmallBuckleSetSound"));
        // key, family key, active, set, henshin, standby loop, finish, remote pair
        add(special("poweredBuilder", "poweredBuilder", "poweredBuilderLeverSound", "poweredBuilderSetSound",
                    "poweredBuilderHenshinSound", "poweredBuilderLoopSound", "poweredBuilderFinishSound", greatRemote));
        add(special("feverslot", "feverslot", "feverslotSelectedSound", "feverslotSetSound", none,
                    "feverslotLoopSound", none, smallRemote));
        add(special("jyamato", "jyamato", "jyamatoActiveSound", "jyamatoActiveSound", "jyamatoHenshinSound", none,
                    "jyamatoFinishSound", greatRemote));
        // The special shape leaves the ready-fight cell empty, so this row puts the shared call
        // back.
        add(special("jet", "jet", "specialActiveSound", "otherSetSound", "specialHenshinSound", none,
                    "specialFinishSound", greatRemote)
                .readyFight("otherReadyFightSound"));
        add(special("cannon", "cannon", "commandCannonActiveSound", "commandTwinSetSound",
                    "commandCannonHenshinSound", "commandCannonLoopSound", "commandCannonFinishSound", greatRemote));
        // The rows with stem "boost3", here and further down under the boostX3 and boostGold3
        // families, name exactly the same sounds. Only their keys and family keys tell them apart.
        add(ownSound("boost3", "boost3", "boost3").boostFinish());
        add(ownSound("fanmade1", "boost3", "boost3").boostFinish());
        add(ownSound("fanmade7", "boost3", "boost3").boostFinish());
        add(ownSound("fanmade2", "boost3", "boost3").boostFinish());
        add(special("boost9", "boost9", "boost9ActiveSound", "boost9SetSound", "boost9HenshinSound",
                    "boost9LoopSound", "boostFinishSound", smallRemote));
        add(special("fanmade8", "boost9", "boost9ActiveSound", "boost9SetSound", "boost9HenshinSound",
                    "boost9LoopSound", "boostFinishSound", smallRemote));
        add(special("boost9sp", "boost9", "boost9SPActiveSound", "boost9SPSetSound", "boost9SPHenshinSound",
                    "boost9LoopSound", "boostFinishSound", smallRemote));
        add(ownSound("fanmade3", "boostX3", "boost3").boostFinish());
        add(ownSound("fanmade4", "boostX3", "boost3").boostFinish());
        add(ownSound("fanmade9", "boostX3", "boost3").boostFinish());
        add(ownSound("boostX3", "boostX3", "boost3").boostFinish());
        add(special("boostX9", "boostX9", "boostX9ActiveSound", "boostX9SetSound", "boostX9HenshinSound",
                    "boostX9LoopSound", "boostFinishSound", smallRemote));
        add(special("fanmade10", "boostX9", "boostX9ActiveSound", "boostX9SetSound", "boostX9HenshinSound",
                    "boostX9LoopSound", "boostFinishSound", smallRemote));
        add(ownSound("boostGold3", "boostGold3", "boost3").boostFinish());
        add(ownSound("fanmade5", "boostGold3", "boost3").boostFinish());
        add(ownSound("fanmade11", "boostGold3", "boost3").boostFinish());
        add(ownSound("fanmade6", "boostGold3", "boost3").boostFinish());
        add(special("boostGold9", "boostGold9", "doomtorviActiveSound", "doomtorviSetSound", "doomtorviHenshinSound",
                    "doomtorviLoopSound", "boostFinishSound", smallRemote));
        add(special("fanmade12", "boostGold9", "doomtorviActiveSound", "doomtorviSetSound", "doomtorviHenshinSound",
                    "doomtorviLoopSound", "boostFinishSound", smallRemote));
        add(special("plosionrage", "plosionrage", "plosionrageActiveSound", "plosionrageSetSound",
                    "plosionrageHenshinSound", "plosionrageLoopSound", "boostFinishSound", smallRemote));
        add(special("oneness", "oneness", "onenessActiveSound", "onenessSetSound", "onenessHenshinSound",
                    "onenessLoopSound", "boostFinishSound", smallRemote));
        add(special("bujin", "bujin", "bujinActiveSound", "buckleInsertSound", "specialHenshinSound", none,
                    "bujinFinishSound", smallRemote));
        add(special("bujin2", "bujin2", "bujinActiveSound", "bujinSetSound", "bujinHenshinSound", "bujinLoopSound",
                    "bujinFinishSound", smallRemote));
        add(ownSound("boost2", "boost2", "boost2").boostFinish());
        add(special("lazer", "lazer", "lazerActiveSound", "lazerSetSound", none, "lazerLoopSound",
                    "boostFinishSound", greatRemote));
        // key, Desire stem, remote and infinity stem
        add(legend("gotchard")
                .finishName("riderGenericFinishNameSound")
                .infinity("infinityRiderGenericSound")
                .infinityHenshin("legendActiveSound")
                .remote("remoteRiderGenericSound"));
        add(legend("revice"));
        add(legend("saber"));
        add(legend("zeroone"));
        add(legend("zio"));
        add(legend("build"));
        add(legend("exaid"));
        add(legend("ghost"));
        add(legend("drive"));
        add(legend("gaim"));
        add(legend("wizard"));
        add(legend("fourze"));
        // The stems differ here: the Desire calls start with "ooo", as in "oooSetSound", while the
        // others use "Ozu", as in "infinityOzuSound".
        add(legend("ozu", "ooo", "Ozu"));
        add(legend("double"));
        add(legend("decade"));
        add(legend("kiva"));
        add(legend("deno"));
        add(legend("kabuto"));
        add(legend("hibiki"));
        add(legend("blade"));
        add(legend("faiz"));
        add(legend("ryuki"));
        add(legend("agito"));
        add(legend("kuuga"));
        add(legend("demon").remote("remoteDemonsSound"));
        add(legend("libera", "libera", "Jeanne"));
        add(legend("live"));
        add(legend("ouja", "ryuki"));
        return r;
    }();
    return rows;
}

struct MatchRow {
    const char* name;
    const char* henshinSound;
};

// Each key is "boost_" followed by the other buckle's key, SP variants included, so "boost_magnum"
// and "boost_magnumSP" are separate rows with separate calls.
constexpr std::array<MatchRow, 12> kMatchRows = {{
    {"boost_zombieSP", "zombieAndBoost2Sound"},
    {"boost_zombie", "zombieAndBoostSound"},
    {"boost_magnumSP", "magnumSPAndBoostHenshinSound"},
    {"boost_magnum", "magnumAndBoostSound"},
    {"boost_ninjaSP", "ninjaAndBoost2Sound"},
    {"boost_ninja", "ninjaAndBoostSound"},
    {"boost_monsterSP", "monsterAndBoost2Sound"},
    {"boost_monster", "monsterAndBoostSound"},
    {"boost_fantasySP", "fantasyAndBoost2Sound"},
    {"boost_fantasy", "fantasyAndBoostSound"},
    {"boost_beatSP", "beatAndboost2Sound"},
    {"boost_beat", "beatAndboostSound"},
}};

}  // namespace

// Walks the rows cell by cell, skips empty names and keeps a name only when the set accepts it as
// new. The magnum row gives 10 names from its 12 cells, since Loop is empty and the activation
// name comes twice; magnumSP then adds only "magnumSPHenshinSound".
const std::vector<std::string>& catalogueSoundNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::set<std::string, std::less<>> seen;
        for (const BuckleRow& row : buckleRows())
            for (const std::string& sound : row.cell)
                if (!sound.empty() && seen.insert(sound).second)
                    out.push_back(sound);
        return out;
    }();
    return names;
}

std::vector<BuckleEntry> buildBuckleCatalogue(const SoundLookup& sound)
{
    // One lookup per sound name, so every cell naming an asset holds the same object.
    std::map<std::string, Sound, std::less<>> made;
    // Returns a default Sound for an empty name without calling the lookup. Whatever the lookup
    // returns is kept for later cells, so "boostFinishSound" is asked for once although many rows
    // name it. The map lives for one build, so another build asks again.
    auto cell = [&](const std::string& name) -> Sound {
        if (name.empty())
            return {};
        auto it = made.find(name);
        if (it == made.end())
            it = made.emplace(name, sound(name)).first;
        return it->second;
    };
    std::vector<BuckleEntry> out;
    out.reserve(buckleRows().size());
    for (const BuckleRow& row : buckleRows()) {
        const auto& c = row.cell;
        // Filled by position: the order has to follow the fields of BuckleEntry. Twelve of them
        // are Sounds, so two swapped cells would compile without complaint.
        out.push_back({row.name, row.originName, cell(c[Active]), cell(c[Special]), cell(c[Set]),
                       cell(c[Henshin]), cell(c[ReadyFight]), cell(c[Loop]), cell(c[FinishName]),
                       cell(c[Finish]), cell(c[Infinity]), cell(c[InfinityHenshin]), cell(c[RemoteSet]),
                       cell(c[Remote])});
    }
    return out;
}

const std::vector<std::string>& combinationSoundNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // No duplicate check is needed, because the twelve rows name twelve different sounds.
        for (const MatchRow& row : kMatchRows)
            out.emplace_back(row.henshinSound);
        return out;
    }();
    return names;
}

// Asks the lookup once per row and keeps nothing between calls, so whether a rebuilt table gets
// new sound objects is up to the lookup passed in.
std::vector<BuckleMatch> buildBuckleMatch(const SoundLookup& sound)
{
    std::vector<BuckleMatch> out;
    out.reserve(kMatchRows.size());
    for (const MatchRow& row : kMatchRows)
        out.push_back({row.name, sound(row.henshinSound)});
    return out;
}

// Compares keys exactly, case included, in a linear scan. The result points into the caller's
// vector, so it must not be used after that vector is rebuilt or destroyed. Only "boost3sp" is
// redirected; "boost9sp" has a row of its own and is found directly.
const BuckleEntry* findBuckleRow(const std::vector<BuckleEntry>& rows, std::string_view key)
{
    // The boost3 SP pick has no row of its own; it takes the boost3 row.
    if (key == "boost3sp")
        key = "boost3";
    for (const BuckleEntry& row : rows)
        if (row.name == key)
            return &row;
    return nullptr;
}

}  // namespace bs
