// Each call says what it is for: a buckle's own calls name the buckle, and a combination call
// names both buckles. The texts come from the sound manifest, so a call given another buckle's
// words fails here even while every text stays unique.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/sound_manifest.h"

namespace bs::test {
namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A catalogue key, the word its calls say, and the stem of the names of its own calls (shared
// calls, such as the belt's generic finish, are named otherwise and not checked here).
struct Named {
    const char* key;
    const char* word;
    const char* stem;
};

const Named kNamed[] = {
    {"magnum", "Magnum", "magnum"},       {"zombie", "Zombie", "zombie"},
    {"ninja", "Ninja", "ninja"},          {"beat", "Beat", "beat"},
    {"monster", "Monster", "monster"},    {"fantasy", "Fantasy", "fantasy"},
    {"boost", "Boost", "boost"},          {"boost2", "Mark Two", "boost2"},
    {"boost3", "Mark Three", "boost3"},   {"boost9", "Mark Nine", "boost9"},
    {"boostX9", "X Mark Nine", "boostX9"}, {"boostGold9", "Doom Torvis", "doomtorvi"},
    {"arrow", "Arrow", "arrow"},          {"chainArray", "Chain Array", "chainArray"},
    {"jyamato", "Jyamato", "jyamato"},    {"bujin2", "Bujin", "bujin"},
    {"kuuga", "Kuuga", "kuuga"},          {"zeroone", "Zero One", "zeroone"},
    {"hammer", "Hammer", "hammer"},       {"cannon", "Cannon", "commandCannon"},
};

class CallWords : public ::testing::Test {
protected:
    CallWords() : sounds(readSoundManifest(std::filesystem::path(BELTSIM_ASSET_DIR) / "sounds" / "manifest.json"))
    {
        for (const ManifestSound& s : sounds)
            m_text[s.name] = s.text;
        app.run("wait 3000\ntap playButton");
    }
    // The spoken text of a call, or "" for an effect.
    std::string text(std::string_view sound) const
    {
        auto it = m_text.find(std::string(sound));
        return it == m_text.end() ? "" : it->second;
    }

    const std::vector<ManifestSound> sounds;
    Harness app;

private:
    std::map<std::string, std::string> m_text;
};

TEST_F(CallWords, ABucklesOwnCallsNameTheBuckle)
{
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.key);
        const BuckleEntry* row = findBuckleRow(app.shell().BUCKLE, n.key);
        ASSERT_NE(row, nullptr);
        int checked = 0;
        for (const Sound* role : {&row->activeSound, &row->setSound, &row->henshinSound, &row->readyFightSound,
                                  &row->finishNameSound, &row->finishSound, &row->infinitySound}) {
            const std::string name(role->name());
            const std::string said = text(name);
            if (name.rfind(n.stem, 0) != 0 || said.empty())
                continue;
            ++checked;
            EXPECT_NE(lower(said).find(lower(n.word)), std::string::npos) << name << " says \"" << said << "\"";
        }
        EXPECT_GE(checked, 2) << "too few of its calls speak";
    }
}

// Every spoken call of a weapon or of the fever slot's reel names it, whatever else it says.
TEST_F(CallWords, AWeaponsCallsNameTheWeapon)
{
    const std::pair<const char*, const char*> kStems[] = {
        {"magnumShooter", "Magnum Shooter"}, {"beatAxe", "Beat Axe"}, {"feverslot", "Fever"}};
    for (const auto& [stem, word] : kStems) {
        SCOPED_TRACE(stem);
        int checked = 0;
        for (const ManifestSound& s : sounds) {
            if (s.name.rfind(stem, 0) != 0 || s.text.empty())
                continue;
            ++checked;
            EXPECT_NE(lower(s.text).find(lower(word)), std::string::npos) << s.name << " says \"" << s.text << "\"";
        }
        EXPECT_GE(checked, 3);
    }
}

TEST_F(CallWords, ACombinationCallNamesBothBuckles)
{
    ASSERT_FALSE(app.shell().BUCKLEMATCH.empty());
    for (const BuckleMatch& m : app.shell().BUCKLEMATCH) {
        SCOPED_TRACE(m.name);
        const std::string said = lower(text(m.henshinSound.name()));
        ASSERT_FALSE(said.empty()) << m.henshinSound.name() << " has no words";
        // "boost_magnumSP": the boost buckle and the other, whose twin is named as it is.
        std::string other = m.name.substr(m.name.find('_') + 1);
        if (other.size() > 2 && other.compare(other.size() - 2, 2, "SP") == 0)
            other.resize(other.size() - 2);
        EXPECT_NE(said.find("boost"), std::string::npos) << said;
        EXPECT_NE(said.find(lower(other)), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace bs::test
