// A copy of the packaged assets, corrupted one way at a time: the app refuses to start with one
// message naming the file and the entry, and never starts half-loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/engine.h"

namespace bs::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both folders are fixed by the build. The packaged assets and the generated sound files live in
// separate places, so each copy is put together from the two.
const fs::path kAssets = BELTSIM_ASSET_DIR;
const fs::path kSounds = BELTSIM_SOUND_DIR;

// The library and the manifest copied, each picture a file of the copy's own art folder (hard
// linked where it can be), each sound file linked to the built one, until a case writes its own
// in its place (removing the old name first, so the packaged file is never written).
class AssetCopy {
public:
    explicit AssetCopy(const std::string&)
    {
        std::string pattern = (fs::temp_directory_path() / "beltsim-assets-XXXXXX").string();
        // mkdtemp fills in the X's inside the string's own buffer, so afterwards `pattern` holds
        // the name of a new folder that no other copy shares. A null result means that no folder
        // was made.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        m_root = pattern;
        fs::create_directories(m_root / "sounds");
        // Without the recursive option this copies the files directly inside the folder. They are
        // real copies, so editJson can replace them without touching the packaged library.
        fs::copy(kAssets / "library", m_root / "library");
        fs::create_directories(m_root / "art");
        // Pictures are not symlinked the way the sounds are: a link would resolve outside the
        // copy's art folder, which is a fault that one of the cases expects to be refused.
        for (const auto& f : fs::directory_iterator(kAssets / "art")) {
            std::error_code ec;
            // A hard link cannot cross file systems, and the temporary folder may be on another
            // one. The error code overload reports that without throwing, so the loop can fall
            // back to a plain copy.
            fs::create_hard_link(f.path(), m_root / "art" / f.path().filename(), ec);
            if (ec)
                fs::copy_file(f.path(), m_root / "art" / f.path().filename());
        }
        // The manifest moves up to the root of the copy, beside `sounds` and not inside it, so a
        // case can remove the whole sound folder and still leave the manifest readable.
        fs::copy_file(kAssets / "sounds" / "manifest.json", m_root / "manifest.json");
        // Symlinks are enough here, because a start with links to regular sound files succeeds, as
        // the untouched copy in the test shows. Files with other extensions are left behind.
        for (const auto& f : fs::directory_iterator(kSounds))
            if (f.path().extension() == ".wav")
                fs::create_symlink(f.path(), m_root / "sounds" / f.path().filename());
    }
    // remove_all deletes a symlink itself and does not follow it, so the built sound files,
    // /dev/zero and the other link targets outlive the copy.
    ~AssetCopy() { fs::remove_all(m_root); }

    // The art folder is not among the three paths handed to the engine. The copy keeps it beside
    // `library`, as it stands in the packaged tree, and the library's art entries refer to it from
    // there.
    AssetPaths paths() const { return {m_root / "library", m_root / "manifest.json", m_root / "sounds"}; }
    // This one takes the bare sound name as the manifest has it and adds the extension, while
    // `art` and `library` expect the full file name.
    fs::path sound(const std::string& name) const { return m_root / "sounds" / (name + ".wav"); }
    fs::path soundDir() const { return m_root / "sounds"; }
    fs::path art(const std::string& file) const { return m_root / "art" / file; }
    fs::path library(const std::string& file) const { return m_root / "library" / file; }
    fs::path manifest() const { return m_root / "manifest.json"; }
    fs::path root() const { return m_root; }
    // Puts `text` where the path was (whatever stood there is removed first).
    static void write(const fs::path& p, const std::string& text)
    {
        // remove_all copes with a file, a link, a folder or nothing at all in the way. Opening the
        // old name directly would write through a symlink or into the file shared by a hard link.
        fs::remove_all(p);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before an engine reads it. The string is written by its length, which lets a NUL byte
        // inside it reach the file.
        std::ofstream(p, std::ios::binary) << text;
    }
    // Something other than a file where the path was.
    static void link(const fs::path& p, const fs::path& to)
    {
        fs::remove_all(p);
        // create_symlink takes the target first and the new name second, the reverse of this
        // helper's own order. The target is not opened, so linking to a device such as /dev/zero
        // is harmless here.
        fs::create_symlink(to, p);
    }
    static void fifo(const fs::path& p)
    {
        // mkfifo fails on a name that exists, so the old file has to go first. Opening a FIFO for
        // reading blocks until a writer comes, so a loader that opened it before checking its type
        // would hang the test rather than fail it.
        fs::remove_all(p);
        ::mkfifo(p.c_str(), 0644);
    }
    static void folder(const fs::path& p)
    {
        fs::remove_all(p);
        // The folder is left empty and keeps the file's name, extension included, so what is wrong
        // with the path is its type and not its spelling.
        fs::create_directory(p);
    }
    std::string packagedArt(const std::string& file) const
    {
        // The text is read from the packaged folder and not from the copy, so a case gets the
        // intact picture even after it has replaced its own.
        std::ifstream in(kAssets / "art" / file, std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        return buf.str();
    }

    // Edits one manifest entry (or the whole list, for a removal) as JSON.
    void editManifest(const std::function<void(json& sounds)>& edit) const { editJson(m_root / "manifest.json", "sounds", edit); }
    void editSound(const std::string& name, const std::function<void(json& entry)>& edit) const
    {
        // Entries are matched by their "name" field and changed in place through the reference. If
        // none matches, the manifest keeps its content, the engine starts, and the test reports
        // the case as "started".
        editManifest([&](json& sounds) {
            for (json& s : sounds)
                if (s["name"] == name)
                    edit(s);
        });
    }
    void editClip(const std::string& file, const std::string& clip, const std::function<void(json& def)>& edit) const
    {
        // The same scheme for the clip library, where the list is called "classes" and an entry is
        // found by its "class" field. The file has to be the one that defines the clip, or nothing
        // is changed.
        editJson(m_root / "library" / file, "classes", [&](json& classes) {
            for (json& c : classes)
                if (c["class"] == clip)
                    edit(c);
        });
    }
    // Replaces a sound file by the built one's bytes, changed.
    void rewriteSound(const std::string& name, const std::function<void(std::string& bytes)>& change) const
    {
        // The bytes come from the built file, so `change` starts from a well-formed sound whatever
        // the copy holds at that name.
        std::ifstream in(kSounds / (name + ".wav"), std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        std::string bytes = buf.str();
        // The callback may shorten the bytes as well as patch them. The case about another length
        // drops 22050 bytes and then sets the size at offset 40 to the new total less the 44
        // header bytes, so the file agrees with itself and disagrees with the manifest alone.
        change(bytes);
        // The name is a symlink to the built file at this point. Removing it first makes the
        // stream below create a new file instead of writing through the link.
        fs::remove(sound(name));
        std::ofstream(sound(name), std::ios::binary) << bytes;
    }

private:
    static void editJson(const fs::path& p, const char* list, const std::function<void(json&)>& edit)
    {
        // The whole document is parsed, edited and written back, so everything outside the chosen
        // list keeps its values. The result is still valid JSON, which means these cases test the
        // checks on content and not the parser.
        json doc = json::parse(std::ifstream(p));
        edit(doc[list]);
        // As in `write`, the old name is removed before a new file is created under it.
        fs::remove(p);
        std::ofstream(p) << doc.dump(1);
    }
    fs::path m_root;
};

// One row of the table: a way to spoil a fresh copy, and what the refusal must then say.
struct Corruption {
    // Shown by SCOPED_TRACE beside a failure, so it has to tell the cases apart by itself.
    const char* what;
    // Taking the copy as const works because the helpers change files on disk and not the object,
    // whose one member is the root path.
    std::function<void(const AssetCopy&)> apply;
    // Each part must occur somewhere in the message; their order and the words between them are
    // not checked.
    std::vector<std::string> says;  // parts of the one message: the file, the entry, the fault
};

void setField(const AssetCopy& a, const std::string& sound, const char* key, json value)
{
    // Capturing `value` by reference is fine because the edit runs before editSound returns. The
    // key may be "name" itself: the entry is found by its old name and leaves with the new one.
    a.editSound(sound, [&](json& s) { s[key] = value; });
}

// WAV headers store numbers with the lowest byte first, whatever the machine's own order. The
// value 12345 is 0x3039 and goes in as 39 30 00 00. The cases use offset 28 for the byte rate and
// offset 40 for the length of the data chunk, and `at` + 4 must lie within the string.
void putLe32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}

void putLe16(std::string& b, std::size_t at, std::uint16_t v)
{
    // The 16-bit counterpart, used at offset 32 for the block align. It overwrites two bytes and
    // does not lengthen the string.
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>(v >> 8);
}

// The main screen's belt picture, which every start draws, replaced by `svg`.
void belt(const AssetCopy& a, const std::string& svg) { AssetCopy::write(a.art("DesireDriverArea.svg"), svg); }
// The parts shared by the faults in the belt picture: the library file, the clip that uses the
// picture, and the picture itself.
const std::vector<std::string> kBelt = {"desire_belt.json", "clip DesireDriverArea", "DesireDriverArea.svg"};
std::vector<std::string> beltSays(const std::string& fault)
{
    // A copy is extended, so the shared list stays at three parts for the next case.
    std::vector<std::string> says = kBelt;
    says.push_back(fault);
    return says;
}
// `size` replaces the whole default, viewBox included. The cases with a width of 100000 or of 0
// therefore have no viewBox that could supply usable dimensions.
std::string svgOf(const std::string& inside, const std::string& size = "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"")
{
    // Joining std::string values keeps embedded NUL bytes. The NUL case passes its length of 8
    // explicitly, since a plain literal would end after "<g>".
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + inside + "</svg>\n";
}
std::string repeat(const std::string& s, int n)
{
    // The counts are chosen to pass one limit and stay under the others. 15000 times "L1 2" makes
    // 30000 numbers in 60000 bytes, over the 20000 numbers but well below 1048576 bytes; a million
    // times " L1 2" makes 5000000 bytes and meets the size limit. A hundred nested groups pass the
    // depth of 64 with far fewer than 5000 elements.
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}
void beltArt(const AssetCopy& a, const std::string& art)
{
    // This changes the path written in the library and leaves the picture file alone, so the
    // refusal comes from the path and not from the picture's content.
    a.editClip("desire_belt.json", "DesireDriverArea", [&](json& c) { c["look"]["art"] = art; });
}

const std::vector<Corruption>& corruptions()
{
    // The table is built on the first call and kept. Its large numbers are picked to look harmless
    // once narrowed: 4294967297 is 2^32 + 1 and becomes 1 in 32 bits, a valid frame, while
    // 18446744073709551615 is 2^64 - 1 and becomes -1 in 64 bits signed, which a check against the
    // upper limit alone would let through. The expected messages show that the range is judged on
    // the full value.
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
             // remove_if moves the entries to keep to the front and erase cuts off the rest, so
             // the list gets shorter and no null is left where the entry was.
             a.editManifest([](json& sounds) { sounds.erase(std::remove_if(sounds.begin(), sounds.end(), [](const json& s) { return s["name"] == "magnumSetSound"; }), sounds.end()); });
         },
         {"manifest.json", "no entry for sound magnumSetSound, which the app plays"}},
        {"a sound the code names left out",
         [](const AssetCopy& a) {
             // The same removal for a name that comes from a literal in the code. Together the two
             // cases cover both sources of required names, the catalogue and the code.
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
        {"a missing picture", [](const AssetCopy& a) { fs::remove(a.art("DesireDriverArea.svg")); },
         {"desire_belt.json", "clip DesireDriverArea", "art file", "DesireDriverArea.svg is missing"}},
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
        {"block align 0", [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { putLe16(b, 32, 0); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "block align 0"}},
        {"a byte rate that disagrees",
         [](const AssetCopy& a) { a.rewriteSound("magnumSetSound", [](std::string& b) { putLe32(b, 28, 12345); }); },
         {"magnumSetSound.wav", "sound magnumSetSound", "byte rate 12345"}},
        // Pictures that would not draw, or would freeze the window while they are drawn.
        {"a truncated SVG",
         [](const AssetCopy& a) { std::string svg = a.packagedArt("DesireDriverArea.svg"); belt(a, svg.substr(0, svg.size() / 2)); },
         beltSays("cut short")},
        {"an empty SVG", [](const AssetCopy& a) { belt(a, ""); }, beltSays("no <svg> element")},
        {"text, not a picture", [](const AssetCopy& a) { belt(a, "not a picture\n"); }, beltSays("text outside the <svg> element")},
        {"another root element", [](const AssetCopy& a) { belt(a, "<html><svg/></html>"); }, beltSays("not <svg>")},
        {"an attribute without quotes", [](const AssetCopy& a) { belt(a, svgOf("<rect width=10 height=\"10\"/>")); },
         beltSays("without quotes")},
        {"a tag closed by another", [](const AssetCopy& a) { belt(a, svgOf("<g><rect></g></rect>")); }, beltSays("</g> closes <rect>")},
        {"an entity declaration",
         [](const AssetCopy& a) { belt(a, "<!DOCTYPE svg [<!ENTITY a \"aaaa\">]>" + svgOf("")); }, beltSays("entity declaration")},
        {"a NUL byte", [](const AssetCopy& a) { belt(a, svgOf(std::string("<g>\0</g>", 8))); }, beltSays("NUL byte")},
        {"a path of a million points",
         [](const AssetCopy& a) { belt(a, svgOf("<path d=\"M0 0" + repeat(" L1 2", 1000000) + "\"/>")); },
         beltSays("over 1048576 bytes")},
        {"a path of thirty thousand numbers",
         [](const AssetCopy& a) { belt(a, svgOf("<path d=\"M0 0" + repeat("L1 2", 15000) + "\"/>")); },
         beltSays("paths with over 20000 numbers")},
        {"a polygon of thirty thousand numbers",
         [](const AssetCopy& a) { belt(a, svgOf("<polygon points=\"" + repeat("1,2 ", 15000) + "\"/>")); },
         beltSays("paths with over 20000 numbers")},
        {"twenty thousand elements", [](const AssetCopy& a) { belt(a, svgOf(repeat("<rect/>", 20000))); },
         beltSays("over 5000 elements")},
        {"elements nested a hundred deep", [](const AssetCopy& a) { belt(a, svgOf(repeat("<g>", 100) + repeat("</g>", 100))); },
         beltSays("nested over 64 deep")},
        {"a tiny dash pattern",
         [](const AssetCopy& a) { belt(a, svgOf("<path d=\"M0 0 L100 100\" stroke=\"#fff\" stroke-dasharray=\"0.001\"/>")); },
         beltSays("too fine")},
        {"a tiny dash pattern in a style",
         [](const AssetCopy& a) { belt(a, svgOf("<path d=\"M0 0 L100 100\" style=\"stroke:#fff;stroke-dasharray: 0.01 0.01\"/>")); },
         beltSays("too fine")},
        {"a negative dash", [](const AssetCopy& a) { belt(a, svgOf("<path d=\"M0 0\" stroke-dasharray=\"4,-2\"/>")); },
         beltSays("negative length")},
        {"a picture 100000 pixels wide",
         [](const AssetCopy& a) { belt(a, svgOf("", "width=\"100000\" height=\"100\"")); }, beltSays("width and height")},
        {"a picture of zero size", [](const AssetCopy& a) { belt(a, svgOf("", "width=\"0\" height=\"0\"")); }, beltSays("width and height")},
        {"a picture over a megabyte", [](const AssetCopy& a) { belt(a, svgOf("<!--" + std::string(1100000, 'x') + "-->")); },
         beltSays("over 1048576 bytes")},
        // Pictures from elsewhere, and things that are not files.
        {"an absolute art path", [](const AssetCopy& a) { beltArt(a, "/etc/passwd"); },
         {"desire_belt.json", "clip DesireDriverArea", "\"/etc/passwd\" is not a path inside art/"}},
        {"an art path up and out", [](const AssetCopy& a) { beltArt(a, "../../../etc/passwd"); },
         {"desire_belt.json", "clip DesireDriverArea", "is not a path inside art/"}},
        {"an art path through the art folder and out", [](const AssetCopy& a) { beltArt(a, "art/../library/shell.svg"); },
         {"desire_belt.json", "clip DesireDriverArea", "is not a plain path inside art/"}},
        {"an art path that is not an SVG", [](const AssetCopy& a) { beltArt(a, "art/DesireDriverArea.png"); },
         {"desire_belt.json", "clip DesireDriverArea", "is not an SVG picture"}},
        {"a picture linked to a file outside",
         [](const AssetCopy& a) {
             // The target is a valid picture inside the copy's root, so its place outside `art` is
             // the one thing left to object to.
             AssetCopy::write(a.root() / "outside.svg", a.packagedArt("DesireDriverArea.svg"));
             AssetCopy::link(a.art("DesireDriverArea.svg"), a.root() / "outside.svg");
         },
         beltSays("outside the art folder")},
        {"a picture in a folder linked to one outside",
         [](const AssetCopy& a) {
             // Here the picture is a regular file and its folder is the link, so looking at the
             // last part of the path alone would not reveal that it lies elsewhere.
             fs::create_directory(a.root() / "elsewhere");
             AssetCopy::write(a.root() / "elsewhere" / "DesireDriverArea.svg", a.packagedArt("DesireDriverArea.svg"));
             AssetCopy::link(a.art("sub"), a.root() / "elsewhere");
             // The path reads as a plain one inside art/, unlike those with ".." above. The
             // refusal has to come from where the path leads once its links are resolved.
             beltArt(a, "art/sub/DesireDriverArea.svg");
         },
         {"desire_belt.json", "clip DesireDriverArea", "sub/DesireDriverArea.svg", "outside the art folder"}},
        {"a picture linked to /dev/zero", [](const AssetCopy& a) { AssetCopy::link(a.art("DesireDriverArea.svg"), "/dev/zero"); },
         beltSays("is not a regular file")},
        {"a picture that is a folder", [](const AssetCopy& a) { AssetCopy::folder(a.art("DesireDriverArea.svg")); },
         beltSays("is not a regular file")},
        {"a picture that is a FIFO", [](const AssetCopy& a) { AssetCopy::fifo(a.art("DesireDriverArea.svg")); },
         beltSays("is not a regular file")},
        {"a library file linked to /dev/zero", [](const AssetCopy& a) { AssetCopy::link(a.library("shell.json"), "/dev/zero"); },
         {"shell.json", "cannot be read", "not a regular file"}},
        {"a library file linked to /dev/urandom", [](const AssetCopy& a) { AssetCopy::link(a.library("shell.json"), "/dev/urandom"); },
         {"shell.json", "cannot be read", "not a regular file"}},
        {"a library file that is a FIFO", [](const AssetCopy& a) { AssetCopy::fifo(a.library("shell.json")); },
         {"shell.json", "cannot be read", "not a regular file"}},
        {"a library file that is a folder", [](const AssetCopy& a) { AssetCopy::folder(a.library("shell.json")); },
         {"shell.json", "cannot be read", "it is a folder"}},
        {"a textSize of 5000",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["look"]["textSize"] = 5000; }); },
         {"shell.json", "clip AppShell", "\"textSize\" must be a number from 1 to 200"}},
        {"a textSize of 0",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["look"]["textSize"] = 0; }); },
         {"shell.json", "clip AppShell", "\"textSize\" must be a number from 1 to 200"}},
        {"a caption of a thousand letters",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["look"]["text"] = std::string(1000, 'W'); }); },
         {"shell.json", "clip AppShell", "\"text\" is over 256 bytes"}},
        {"a child a million pixels wide",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["children"][0]["rect"] = json::array({0, 0, 1000000, 10}); }); },
         {"shell.json", "clip AppShell", "child playButton: rect must be [x, y, w, h]"}},
        {"a clip fifty thousand pixels high",
         [](const AssetCopy& a) { a.editClip("shell.json", "AppShell", [](json& c) { c["size"] = json::array({1280, 50000}); }); },
         {"shell.json", "clip AppShell", "size must be [w, h]"}},
        {"a manifest that is a folder", [](const AssetCopy& a) { AssetCopy::folder(a.manifest()); },
         {"manifest.json", "cannot be read", "it is a folder"}},
        {"a manifest that is a FIFO", [](const AssetCopy& a) { AssetCopy::fifo(a.manifest()); },
         {"manifest.json", "cannot be read", "not a regular file"}},
        {"a manifest linked to /dev/zero", [](const AssetCopy& a) { AssetCopy::link(a.manifest(), "/dev/zero"); },
         {"manifest.json", "cannot be read", "not a regular file"}},
        {"a sound file that is a FIFO", [](const AssetCopy& a) { AssetCopy::fifo(a.sound("magnumSetSound")); },
         {"magnumSetSound.wav", "sound magnumSetSound", "not a regular file"}},
        {"a sound file linked to /dev/zero", [](const AssetCopy& a) { AssetCopy::link(a.sound("magnumSetSound"), "/dev/zero"); },
         {"magnumSetSound.wav", "sound magnumSetSound", "not a regular file"}},
        {"a sound file that is a folder", [](const AssetCopy& a) { AssetCopy::folder(a.sound("magnumSetSound")); },
         {"magnumSetSound.wav", "sound magnumSetSound", "not a regular file"}},
    };
    // The reference stays valid after the return because the table is static.
    return cases;
}

// Runs each row against its own copy and expects the engine's constructor to throw a LibraryError
// whose text holds the parts listed in that row.
TEST(AssetChecks, EachCorruptionStopsTheStartWithOneMessage)
{
    {
        // The untouched copy starts: the cases below fail for their corruption alone.
        AssetCopy clean("clean");
        // The engine is a temporary and is gone at the end of the statement, before the copy's
        // folder is deleted at the end of the block.
        EXPECT_NO_THROW(Engine{clean.paths()});
    }
    int n = 0;
    for (const Corruption& c : corruptions()) {
        // The trace lasts for one pass of the loop and adds the row's description to whatever
        // fails in it.
        SCOPED_TRACE(c.what);
        // A fresh copy for each row keeps one corruption from hiding or causing the failure of the
        // next.
        AssetCopy copy(std::to_string(n++));
        c.apply(copy);
        try {
            Engine engine(copy.paths());
            // Reached when the constructor did not throw. ADD_FAILURE records the failure without
            // leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "started";
        } catch (const LibraryError& e) {
            // LibraryError is the one type caught here. An exception of another type leaves the
            // loop and fails the test at that row, so a file system or JSON error that escapes the
            // loader does not pass for a proper refusal.
            const std::string message = e.what();
            // One message means one line: a line break would point to several faults joined
            // together or to a raw multi-line error passed on.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            // EXPECT rather than ASSERT reports every part that is missing from the message, each
            // with the full text beside it.
            for (const std::string& part : c.says)
                EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
        }
    }
}

}  // namespace
}  // namespace bs::test
