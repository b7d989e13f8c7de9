// A copy of the packaged assets, corrupted one way at a time: the app refuses to start with one
// message naming the file and the entry, and never starts half-loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/engine.h"

namespace bs::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both paths come from build macros, so the target must define them. The library and manifest are
// read from the first folder, the WAV files from the second.
const fs::path kAssets = BELTSIM_ASSET_DIR;
const fs::path kSounds = BELTSIM_SOUND_DIR;

// The library and the manifest copied, each sound file linked to the built one until a case
// writes its own in its place.
class AssetCopy {
public:
    // The process id and the case name together keep test runs going on at the same time out of
    // each other's folders.
    explicit AssetCopy(const std::string& name)
        : m_root(fs::temp_directory_path() / ("beltsim-assets-" + std::to_string(::getpid()) + "-" + name))
    {
        // A run that died may have left a folder under a reused process id, and copy_file throws
        // when its target exists.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "sounds");
        // With default options this copies the files directly in the folder, not what lies in its
        // subfolders.
        fs::copy(kAssets / "library", m_root / "library");
        fs::copy_file(kAssets / "sounds" / "manifest.json", m_root / "manifest.json");
        for (const auto& f : fs::directory_iterator(kSounds))
            if (f.path().extension() == ".wav")
                fs::create_symlink(f.path(), m_root / "sounds" / f.path().filename());
    }
    // remove_all deletes the links themselves and does not follow them, so the built sounds stay.
    ~AssetCopy() { fs::remove_all(m_root); }

    // The three paths are matched by position, so they must keep the order AssetPaths expects.
    AssetPaths paths() const { return {m_root / "library", m_root / "manifest.json", m_root / "sounds"}; }
    fs::path sound(const std::string& name) const { return m_root / "sounds" / (name + ".wav"); }
    fs::path soundDir() const { return m_root / "sounds"; }

    // Edits one manifest entry (or the whole list, for a removal) as JSON.
    void editManifest(const std::function<void(json& sounds)>& edit) const { editJson(m_root / "manifest.json", "sounds", edit); }
    void editSound(const std::string& name, const std::function<void(json& entry)>& edit) const
    {
        // A name that matches no entry changes nothing and raises no error; the case then shows up
        // as an app that started.
        editManifest([&](json& sounds) {
            for (json& s : sounds)
                if (s["name"] == name)
                    edit(s);
        });
    }
    void editClip(const std::string& file, const std::string& clip, const std::function<void(json& def)>& edit) const
    {
        // As with sounds, a misspelt clip name leaves the file's content as it was. A wrong file
        // name instead fails when the JSON is parsed.
        editJson(m_root / "library" / file, "classes", [&](json& classes) {
            for (json& c : classes)
                if (c["class"] == clip)
                    edit(c);
        });
    }
    // Replaces a sound file by the built one's bytes, changed.
    void rewriteSound(const std::string& name, const std::function<void(std::string& bytes)>& change) const
    {
        // Reads the built file, not the copy, so each change starts from intact bytes.
        std::ifstream in(kSounds / (name + ".wav"), std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        std::string bytes = buf.str();
        change(bytes);
        // The entry is still a link at this point. Opening it for writing would follow the link
        // and overwrite the built sound for every later test.
        fs::remove(sound(name));
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before an engine reads them.
        std::ofstream(sound(name), std::ios::binary) << bytes;
    }

private:
    static void editJson(const fs::path& p, const char* list, const std::function<void(json&)>& edit)
    {
        // The input stream is a temporary and is closed before the same path is opened again for
        // writing, which truncates it.
        json doc = json::parse(std::ifstream(p));
        // Passed by reference, so the edit lands in doc, which is then written back whole.
        edit(doc[list]);
        std::ofstream(p) << doc.dump(1);
    }
    fs::path m_root;
};

// One row of the table. The copy is passed as const because the edits touch the files on disk and
// not the object.
struct Corruption {
    const char* what;
    std::function<void(const AssetCopy&)> apply;
    std::vector<std::string> says;  // parts of the one message: the file, the entry, the fault
};

void setField(const AssetCopy& a, const std::string& sound, const char* key, json value)
{
    // Assignment replaces a value of any type or adds a missing key, which lets a case put a
    // number where a text belongs.
    a.editSound(sound, [&](json& s) { s[key] = value; });
}

// Writes the lowest byte first, the order WAV headers use: 0xfffffff0 becomes f0 ff ff ff. Nothing
// checks the range, so the string must hold at least four bytes from `at`.
void putLe32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Several numbers are chosen for what a narrowing conversion would make of them.
// 18446744073709551615 is 2^64 - 1 and turns into -1 as a signed 64-bit value, which would slip
// under an upper limit. 4294967297 is 2^32 + 1 and turns into 1 in 32 bits, a valid frame. The
// loader must therefore check the range before it narrows.
const std::vector<Corruption>& corruptions()
{
    // The byte edits assume the plain 44-byte WAV header: the format tag at byte 20, the data size
    // at byte 40 and the samples from 44. Cutting to 30 bytes ends inside the format chunk. The
    // case of another length drops 22050 bytes and then writes size - 44 at byte 40, so the file
    // agrees with itself and only the manifest disagrees; without that second step it would be
    // reported as cut short.
    static const std::vector<Corruption> cases = {
        // The manifest: types, ranges and names.
        {"a voice that is a number", [](const AssetCopy& a) { setField(a, "magnumSetSound", "voice", 5); },
         {"manifest.json", "sound magnumSetSound", "\"voice\" must be a text"}},
        {"a text that is a list", [](const AssetCopy& a) { setField(a, "magnumSetSound", "text", json::array({"a"})); },
         {"manifest.json", "sound magnumSetSound", "\"text\" must be a text"}},
        {"an unknown voice", [](const AssetCopy& a) { setField(a, "magnumSetSound", "voice", "hum"); },
         {"manifest.json", "sound magnumSetSound", "unknown voice \"hum\""}},
        {"a length past 64 bits signed",
         [](const AssetCopy& a) { setField(a, "magnumSetSound", "ms", 9223372036854775807LL); },
         {"manifest.json", "sound magnumSetSound", "lasts over 600000 ms"}},
        {"a length that wraps to a small one",
         [](const AssetCopy& a) { setField(a, "magnumSetSound", "ms", 18446744073709551615ULL); },
         {"manifest.json", "sound magnumSetSound", "lasts over 600000 ms"}},
        {"a name outside the sound folder", [](const AssetCopy& a) { setField(a, "magnumSetSound", "name", "../../x"); },
         {"manifest.json", "\"../../x\" is not a plain name"}},
        {"a catalogue sound left out",
         [](const AssetCopy& a) {
             // remove_if moves the kept entries forward and erase cuts off the rest, so every
             // entry of that name goes.
             a.editManifest([](json& sounds) { sounds.erase(std::remove_if(sounds.begin(), sounds.end(), [](const json& s) { return s["name"] == "magnumSetSound"; }), sounds.end()); });
         },
         {"manifest.json", "no entry for sound magnumSetSound, which the app plays"}},
        {"a sound the code names left out",
         [](const AssetCopy& a) {
             // The raising sword's sound list asks for this name, so the case covers a sound
             // requested from C++.
             a.editManifest([](json& sounds) { sounds.erase(std::remove_if(sounds.begin(), sounds.end(), [](const json& s) { return s["name"] == "buckleOutSound"; }), sounds.end()); });
         },
         {"manifest.json", "no entry for sound buckleOutSound, which the app plays"}},
        // The clip library: numbers that would exhaust memory or wrap, and malformed spans.
        {"two billion frames", [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["frames"] = 2000000000; }); },
         {"shell.json", "clip AppShell", "frames must be a whole number from 1 to 10000"}},
        {"thirty million frames", [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["frames"] = 30000000; }); },
         {"shell.json", "clip AppShell", "frames must be a whole number from 1 to 10000"}},
        {"a span that is a number",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["children"][0]["spans"] = json::array({7}); }); },
         {"shell.json", "clip AppShell", "child playButton: every span must be an object"}},
        {"a child frame that wraps into range",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["children"][0]["frames"] = 4294967297ULL; }); },
         {"shell.json", "clip AppShell", "child playButton: frames must be [from, to] or one frame number"}},
        {"a label frame that wraps into range",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["labels"]["x"] = 4294967297ULL; }); },
         {"shell.json", "clip AppShell", "label \"x\" is on frame 4294967297, outside the timeline"}},
        // The generated sound files and their folder.
        {"a missing sound file", [](const AssetCopy& a) { fs::remove(a.sound("magnumSetSound")); },
         {"magnumSetSound.wav", "sound magnumSetSound", "missing or cannot be read"}},
        {"an empty sound file", [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { b.clear(); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "not a WAV file"}},
        {"a truncated sound file",
         [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { b.resize(b.size() / 2); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "cut short"}},
        {"a bad header", [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { b.replace(0, 4, "RIFX"); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "not a WAV file"}},
        {"a header cut before its data",
         [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { b.resize(30); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "format header is cut short"}},
        {"a format other than PCM",
         [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { b[20] = 3; }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "not 8- or 16-bit PCM"}},
        {"a data chunk longer than the file",
         [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { putLe32(b, 40, 0xfffffff0u); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "cut short"}},
        {"a file of another length than its entry",
         [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { b.resize(b.size() - 22050); putLe32(b, 40, static_cast<std::uint32_t>(b.size() - 44)); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "the manifest says"}},
        {"a missing sound folder", [](const AssetCopy& a) { fs::remove_all(a.soundDir()); },
         {"sounds", "the sound folder is missing"}},
    };
    return cases;
}

TEST(AssetChecks, EachCorruptionStopsTheStartWithOneMessage)
{
    {
        // The untouched copy starts: the cases below fail for their corruption alone.
        AssetCopy clean("clean");
        EXPECT_NO_THROW(Engine{clean.paths()});
    }
    int n = 0;
    for (const Corruption& c : corruptions()) {
        // Adds the case's description to any failure reported in this pass of the loop.
        SCOPED_TRACE(c.what);
        // Each case gets a fresh copy under its own number, so no corruption carries over to the
        // next.
        AssetCopy copy(std::to_string(n++));
        c.apply(copy);
        try {
            Engine engine(copy.paths());
            // Reached only if the constructor returned. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "started";
        } catch (const LibraryError& e) {
            const std::string message = e.what();
            // A line break would mean more than one message line, for instance several faults
            // reported together.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            // Each part may stand anywhere in the message; their order is not checked.
            for (const std::string& part : c.says)
                EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
        }
    }
}

}  // namespace
}  // namespace bs::test
