// The words a user meets: every caption of the clip library and every spoken call. Each
// word must be in the word list beside this test, so a new word is a deliberate choice, and a
// call says its own words rather than reading out its sound's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sound_manifest.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLibraryDir = fs::path(BELTSIM_ASSET_DIR) / "library";
const fs::path kManifest = fs::path(BELTSIM_ASSET_DIR) / "sounds" / "manifest.json";
const fs::path kWordList = fs::path(BELTSIM_SOURCE_DIR) / "tests" / "app" / "caption_words.txt";

std::string lower(std::string s)
{
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The words of a text, lower case: runs of letters and digits.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> out;
    std::string w;
    for (const char c : text + ' ') {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            w += c;
        } else if (!w.empty()) {
            out.push_back(lower(w));
            w.clear();
        }
    }
    return out;
}

bool isNumber(const std::string& w)
{
    return std::ranges::all_of(w, [](unsigned char c) { return std::isdigit(c); });
}

// Words that only the naming of sounds uses: said aloud they read out the identifier.
const std::set<std::string> kIdentifierWords = {"sound", "name", "loop", "before", "other", "generic",
                                                "rider", "none", "item", "desrire"};

// What is wrong with a call's text, or empty.
std::string identifierFault(const std::string& text)
{
    for (const auto& w : wordsOf(text)) {
        if (kIdentifierWords.contains(w))
            return "says \"" + w + "\"";
        if (std::ranges::any_of(w, [](unsigned char c) { return std::isdigit(c); }))
            return "says the number \"" + w + "\"";
    }
    return {};
}

struct Spoken {
    std::string name, text;
};

std::vector<Spoken> spokenCalls()
{
    std::vector<Spoken> out;
    for (const auto& s : bs::readSoundManifest(kManifest))
        if (s.voice == "speak")
            out.push_back({s.name, s.text});
    return out;
}

TEST(SpokenTexts, IdentifierReadingsAreCaught)
{
    struct Case {
        const char* text;
        bool bad;
    };
    const std::array<Case, 8> cases{{
        {"ninja finish name", true},
        {"beat axe before loop 1", true},
        {"Beat Axe, Loop!", true},
        {"ready fight other", true},
        {"desrire driver", true},
        {"Boost Mark 2, set!", true},
        {"Beat Axe! Ready! One beat!", false},
        {"Magnum, set!", false},
    }};
    for (const Case& c : cases)
        EXPECT_EQ(!identifierFault(c.text).empty(), c.bad) << c.text;
}

TEST(SpokenTexts, EveryCallSaysItsOwnWordsNotItsName)
{
    const auto calls = spokenCalls();
    ASSERT_GT(calls.size(), 100u);
    std::map<std::string, std::string> byText;
    std::string faults;
    for (const auto& c : calls) {
        if (const auto f = identifierFault(c.text); !f.empty())
            faults += "\n  " + c.name + " " + f + ": " + c.text;
        const auto [at, fresh] = byText.emplace(lower(c.text), c.name);
        if (!fresh)
            faults += "\n  " + c.name + " says the same as " + at->second + ": " + c.text;
    }
    EXPECT_TRUE(faults.empty()) << "in " << kManifest << ":" << faults;
}

TEST(SpokenTexts, TheCallAfterPlayNamesTheDesireDriver)
{
    const auto calls = spokenCalls();
    const auto it = std::ranges::find(calls, std::string("desrireDriverSound"), &Spoken::name);
    ASSERT_NE(it, calls.end());
    EXPECT_EQ(wordsOf(it->text), (std::vector<std::string>{"desire", "driver"})) << it->text;
}

std::set<std::string> wordList()
{
    std::ifstream in(kWordList);
    std::set<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with('#'))
            continue;
        for (const auto& w : wordsOf(line))
            out.insert(w);
    }
    return out;
}

void collectTexts(const nlohmann::json& j, std::vector<std::string>& out)
{
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "text" && value.is_string())
                out.push_back(value.get<std::string>());
            else
                collectTexts(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j)
            collectTexts(v, out);
    }
}

TEST(CaptionWords, EveryCaptionAndCallUsesListedWords)
{
    const auto allowed = wordList();
    ASSERT_GT(allowed.size(), 100u) << "no word list at " << kWordList;

    // Where each text comes from, for the failure message.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& f : fs::directory_iterator(kLibraryDir)) {
        if (f.path().extension() != ".json")
            continue;
        std::ifstream in(f.path());
        std::vector<std::string> found;
        collectTexts(nlohmann::json::parse(in), found);
        for (auto& t : found)
            texts.emplace_back(f.path().filename().string(), std::move(t));
    }
    const std::size_t captions = texts.size();
    for (const auto& c : spokenCalls())
        texts.emplace_back(c.name, c.text);
    ASSERT_GT(captions, 100u) << "no captions found under " << kLibraryDir;

    std::map<std::string, std::string> unknown;
    for (const auto& [from, text] : texts)
        for (const auto& w : wordsOf(text))
            if (!isNumber(w) && !allowed.contains(w))
                unknown.emplace(w, from + ": \"" + text + "\"");
    std::string faults;
    for (const auto& [w, where] : unknown)
        faults += "\n  " + w + " (" + where + ")";
    EXPECT_TRUE(faults.empty()) << "words missing from " << kWordList << ":" << faults;
}

// A caption is a text on a clear look: nothing of its own marks where its box ends, so a box
// that runs into its frame's edge or round corner lays the letters over the frame's line.
bool isCaption(const nlohmann::json& cls)
{
    const auto look = cls.value("look", nlohmann::json::object());
    if (!look.contains("text"))
        return false;
    const std::string shape = look.value("shape", "none");
    const std::string fill = look.value("fill", "");
    return shape == "none" || (fill.size() == 9 && fill.ends_with("00"));
}

// The inside of a frame of size w x h: within its line, which a plain shape draws 2 pixels in
// from its edge and the moulded art draws round its face, 6% of the shorter side in (5% more at
// the bottom, where its shadow sits). Round corners are left to the centring of the text.
bool withinFrame(double x, double y, double w, double h, bool art)
{
    const double side = std::min(w, h);
    const double in = art ? std::max(2.0, side * 0.06) : 2.0;
    const double below = art ? in + std::max(1.5, side * 0.05) : in;
    return x >= in && y >= in && x <= w - in && y <= h - below;
}

// The belts carry their names on a plate that their art draws across the rim.
const std::set<std::string> kNamePlateFrames = {"DesireDriverArea", "LaserDriver", "VisionDriver", "ZillionDriver"};

TEST(CaptionPlaces, EveryCaptionStaysInsideTheLineOfItsFrame)
{
    std::map<std::string, nlohmann::json> classes;
    for (const auto& f : fs::directory_iterator(kLibraryDir)) {
        if (f.path().extension() != ".json")
            continue;
        std::ifstream in(f.path());
        const auto file = nlohmann::json::parse(in);
        for (const auto& c : file["classes"])
            classes[c["class"].get<std::string>()] = c;
    }
    std::string faults;
    std::size_t checked = 0;
    for (const auto& [name, frame] : classes) {
        const auto look = frame.value("look", nlohmann::json::object());
        const std::string shape = look.value("shape", "none");
        if ((shape != "round" && shape != "rect") || !look.contains("stroke") || !frame.contains("size") ||
            kNamePlateFrames.contains(name))
            continue;
        const double w = frame["size"][0], h = frame["size"][1];
        for (const auto& child : frame.value("children", nlohmann::json::array())) {
            const auto it = classes.find(child["class"].get<std::string>());
            if (it == classes.end() || !isCaption(it->second))
                continue;
            ++checked;
            const auto& r = child["rect"];
            const double x = r[0], y = r[1], cw = r[2], ch = r[3];
            for (const auto& [px, py] : {std::pair{x, y}, {x + cw, y}, {x + cw, y + ch}, {x, y + ch}})
                if (!withinFrame(px, py, w, h, look.contains("art"))) {
                    faults += "\n  " + name + "." + child["name"].get<std::string>() + " " + r.dump();
                    break;
                }
        }
    }
    ASSERT_GT(checked, 10u) << "no captions in frames found under " << kLibraryDir;
    EXPECT_TRUE(faults.empty()) << "captions over the line of their frame:" << faults;
}

}  // namespace
