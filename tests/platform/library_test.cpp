/*
 * Feeds JSON clip definitions to a ClipLibrary and checks either the error it raises or the
 * classes and looks it then holds. Definitions arrive by two routes: as text through loadText,
 * followed by validate, or as a folder through loadDirectory alone. Faults surface as a
 * LibraryError, whose message is searched for an expected fragment. Tests build their own library,
 * so classes named A in different tests do not meet.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/clip_library.h"

namespace bs {
namespace {

struct BadLibrary {
    const char* what;
    const char* json;
    const char* expected;  // part of the one error message
};

// A row may fail in loadText or in validate; the table does not say which. A frames pair is an
// inclusive range: [1, 2] and [2, 3] both cover frame 2, which is the frame the duplicate message
// names.
const BadLibrary kBad[] = {
    {"malformed file", R"({"classes": [ {"class": "A",)", "lib.json: malformed JSON"},
    {"unknown class", R"({"classes": [{"class": "A", "children": [{"name": "x", "class": "Nope", "frames": 1, "rect": [0,0,1,1]}]}]})",
     "lib.json: clip A: child x has unknown class Nope"},
    {"duplicate instance on a frame",
     R"({"classes": [{"class": "B"}, {"class": "A", "frames": 3, "children": [
        {"name": "x", "class": "B", "frames": [1, 2], "rect": [0,0,1,1]},
        {"name": "x", "class": "B", "frames": [2, 3], "rect": [0,0,1,1]}]}]})",
     "lib.json: clip A: instance x is placed twice on frame 2"},
    {"child outside the timeline",
     R"({"classes": [{"class": "B"}, {"class": "A", "frames": 2, "children": [
        {"name": "x", "class": "B", "frames": [2, 5], "rect": [0,0,1,1]}]}]})",
     "lib.json: clip A: child x spans frames 2-5, outside the timeline of 2 frames"},
    {"label outside the timeline", R"({"classes": [{"class": "A", "frames": 2, "labels": {"z": 9}}]})",
     "lib.json: clip A: label \"z\" is on frame 9"},
    {"two labels on one frame", R"({"classes": [{"class": "A", "frames": 3, "labels": {"on": 2, "off": 2}}]})",
     "lib.json: clip A: frame 2 has two labels, \"off\" and \"on\""},
    {"class defined twice", R"({"classes": [{"class": "A"}, {"class": "A"}]})", "clip A: already defined"},
    {"no classes list", R"({"clips": []})", "lib.json: expected an object"},
    {"unknown top-level key", R"({"classes": [], "clases": []})", "lib.json: unknown key \"clases\""},
    {"generated marker not a text", R"({"generated": true, "classes": []})", "lib.json: \"generated\" must be a text"},
    {"bad shape", R"({"classes": [{"class": "A", "look": {"shape": "star"}}]})", "clip A: unknown shape"},
    {"missing art", R"({"classes": [{"class": "A", "frames": 2, "labels": {"on": 2},
        "look": {"labels": {"on": {"art": "art/no-such-picture.svg"}}}}]})",
     "lib.json: clip A: art file art/no-such-picture.svg is missing"},
    {"bad motion", R"({"classes": [{"class": "A", "look": {"motion": "wobble"}}]})", "clip A: unknown motion"},
};

TEST(ClipLibraryValidation, EachFaultGivesOneErrorNamingFileAndClip)
{
    // The library is new for each row because nearly every row defines a class A, and a second A
    // in the same library is itself an error.
    for (const auto& c : kBad) {
        ClipLibrary lib;
        try {
            lib.loadText(c.json, "lib.json");
            lib.validate();
            // Reached only if neither call threw. ADD_FAILURE records the failure without leaving
            // the test, so the remaining rows still run.
            ADD_FAILURE() << c.what << ": loaded without error";
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// The marker is accepted as a text; the table above holds the refused case, where it is true.
TEST(ClipLibraryValidation, TheGeneratedMarkerIsIgnored)
{
    ClipLibrary lib;
    lib.loadText(R"({"generated": "by scripts/gen_x.py", "classes": [{"class": "A"}]})", "lib.json");
    lib.validate();
    EXPECT_NE(lib.find("A"), nullptr);
}

// The files of a folder are read side by side; the fault reported is still the first one in name
// order, whichever file finished first.
TEST(ClipLibraryValidation, AFolderReportsItsFirstFaultInNameOrder)
{
    // Two files holding the ok text clash, as both define A; the broken text stops inside its list
    // and cannot be parsed.
    const std::string ok = R"({"classes": [{"class": "A"}]})", broken = R"({"classes": [)";
    struct Case {
        std::map<std::string, std::string> files;
        const char* expected;
    } cases[] = {
        {{{"a.json", ok}, {"b.json", ok}, {"c.json", broken}, {"d.json", broken}}, "b.json: clip A: already defined in a.json"},
        {{{"a.json", ok}, {"c.json", broken}, {"d.json", broken}, {"e.json", R"({"clips": []})"}}, "c.json: malformed JSON"},
        {{{"a.json", broken}, {"b.json", ok}, {"z.json", broken}}, "a.json: malformed JSON"},
    };
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("beltsim_lib_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Files of the previous case must go: the first case's b.json, left behind, would clash
        // with a.json in the second and hide the expected c.json error.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Each stream is a temporary, closed at the end of its statement, so the text is on disk
        // before the folder is loaded.
        for (const auto& [name, text] : c.files)
            std::ofstream(dir / name) << text;
        ClipLibrary lib;
        try {
            lib.loadDirectory(dir);
            ADD_FAILURE() << c.expected << ": loaded without error";
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(ClipLibraryValidation, TheShippedLibraryLoads)
{
    ClipLibrary lib;
    EXPECT_NO_THROW(lib.loadDirectory(BELTSIM_ASSET_DIR "/library"));
    EXPECT_NE(lib.find("AppShell"), nullptr);
}

TEST(ClipLibraryLooks, LabelStyleOverlaysTheBase)
{
    ClipLibrary lib;
    lib.loadText(R"({"classes": [{"class": "A", "frames": 3, "labels": {"none": 1, "active": 2},
        "look": {"shape": "rect", "fill": "#111111", "text": "X", "labels": {"active": {"fill": "#222222"}}}}]})",
                 "l.json");
    const ClipClassDef& a = *lib.find("A");
    LookStyle active = a.look.resolve(a.latestLabel(3));  // frame 3 shows the latest label, "active"
    EXPECT_EQ(active.fill, "#222222");
    // The active style sets only a fill, so the text comes through from the base look.
    EXPECT_EQ(active.text, "X");
    // Frame 1 carries the label "none", which has no style of its own, so the base fill stands.
    EXPECT_EQ(a.look.resolve(a.latestLabel(1)).fill, "#111111");
}

}  // namespace
}  // namespace bs
