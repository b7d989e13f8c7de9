/*
 * Turns JSON clip descriptions into checked class definitions and answers the lookups made on them
 * while clips run. Text passes through parseClasses, which hands each entry to readClass; the
 * finished definitions then go into the library's map through add. Faults found on the way are
 * thrown as LibraryError with the file and, where it is known, the clip. loadDirectory also opens
 * the pictures and checks child classes across files, while loadFile and loadText leave that
 * cross-file check to a later validate(). The small readers share a Context that carries the names
 * for messages and the root for art paths.
 */
#include "clip_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <set>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/asset_files.h"

namespace bs {

using nlohmann::json;

// A field that is set in `over` wins and an unset one leaves the present value alone. An empty
// text counts as set, so a label can blank a caption it would otherwise inherit, but it cannot
// turn an inherited field back to unset.
void LookStyle::overlay(const LookStyle& over)
{
    if (over.shape) shape = over.shape;
    if (over.fill) fill = over.fill;
    if (over.stroke) stroke = over.stroke;
    if (over.text) text = over.text;
    if (over.textColor) textColor = over.textColor;
    if (over.textSize) textSize = over.textSize;
    if (over.art) art = over.art;
    if (over.motion) motion = over.motion;
}

// Works on a copy of the base, so the stored styles stay as loaded. A label without a style of its
// own, or "", gives the plain base look: with a base of fill and text and a "down" style holding
// only fill, "down" keeps the base text.
LookStyle Look::resolve(const std::string& label) const
{
    LookStyle style = base;
    if (auto it = byLabel.find(label); it != byLabel.end())
        style.overlay(it->second);
    return style;
}

// Both ends of a span are included. Where spans of one placement overlap, the first in written
// order decides the box, so their order in the JSON matters.
const Span* Placement::spanAt(int frame) const
{
    for (const Span& s : spans)
        if (frame >= s.from && frame <= s.to)
            return &s;
    return nullptr;
}

// Zero can stand for "unknown" because readClass accepts labels on frames from 1 up only.
int ClipClassDef::frameOf(std::string_view label) const
{
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

const std::string& ClipClassDef::latestLabel(int frame) const
{
    // The result is a reference, so the "no label" case needs a string that outlives the call.
    static const std::string empty;
    // Walks back from the frame, which is first cut to the timeline's length so the index stays
    // inside frameLabel. With labels on frames 1 and 5 of 8, frame 4 gives the label of frame 1,
    // and frame 20 starts at 8 and gives that of frame 5. A frame below 1 skips the loop.
    for (int f = std::min(frame, frames); f >= 1; --f)
        if (!frameLabel[f - 1].empty())
            return frameLabel[f - 1];
    return empty;
}

namespace {

// Holds references to the file name and the art root, so it must not outlive the readClass call
// that builds it; the clip name is its own copy, filled in once it is known.
struct Context {
    const std::string& file;
    std::string clip;
    const std::filesystem::path& artRoot;
    // Never returns, and the readers rely on it: the code after a failed check reads the value as
    // if the check had passed.
    [[noreturn]] void fail(const std::string& what) const
    {
        std::string where = file + ": ";
        if (!clip.empty())
            where += "clip " + clip + ": ";
        throw LibraryError(where + what);
    }
};

// Far beyond the longest timeline of the artwork, and small enough to hold in memory.
constexpr int kMostFrames = 10000;

// A whole number within [lo, hi], compared as written: a huge value must not wrap into range.
bool wholeIn(const json& j, long long lo, long long hi)
{
    if (j.is_number_unsigned()) {
        // Compared in 64 bits before anyone narrows it: 4294967297 could become 1 as a 32-bit int,
        // but here it is simply above hi. The test of hi >= 0 comes first because a negative hi
        // would turn into a huge number in the cast.
        const auto v = j.get<std::uint64_t>();
        return hi >= 0 && v <= static_cast<std::uint64_t>(hi) && static_cast<long long>(v) >= lo;
    }
    return j.is_number_integer() && j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
}

// A measure in pixels or degrees: a number a stage of 1280x720 can draw with, some eight stage
// widths either way (1e999 reads as infinite).
constexpr double kMostReach = 10000;
bool measure(const json& j)
{
    // The type test has to come first, since get<double> on a text would throw the JSON library's
    // own error and not a LibraryError. The bound is inclusive on both sides: -10000 passes and
    // 10000.5 does not.
    return j.is_number() && std::isfinite(j.get<double>()) && std::abs(j.get<double>()) <= kMostReach;
}

// A caption is drawn whole, as one picture: its size and length bound that picture's memory.
constexpr double kLargestText = 200;
constexpr std::size_t kLongestText = 256;

// Why an art path as written may not be used: it must name an SVG inside the art folder, so
// no entry draws a file from elsewhere.
std::string artPathFault(const std::string& art)
{
    // Returns an empty string for a usable path, otherwise the end of a sentence that readStyle
    // puts after the path.
    std::filesystem::path p(art);
    if (p.is_absolute() || art.find('\\') != std::string::npos)
        return "is not a path inside art/";
    auto part = p.begin();
    // Needs "art" and at least one part after it, so "art" alone stops here. "art/" gets through
    // with an empty second part, which the loop below refuses, as it does the ".." of
    // "art/../x.svg".
    if (part == p.end() || *part != "art" || ++part == p.end())
        return "is not a path inside art/";
    for (; part != p.end(); ++part)
        if (part->empty() || *part == "." || *part == "..")
            return "is not a plain path inside art/";
    // The comparison is case-sensitive, and a file called just ".svg" has no extension by the path
    // rules, so both "a.SVG" and "art/.svg" are refused.
    if (p.extension() != ".svg")
        return "is not an SVG picture (.svg)";
    return {};
}

Rect readRect(const Context& ctx, const json& j, const std::string& child)
{
    // The length is tested before the four reads by index below, which need those elements to
    // exist.
    if (!j.is_array() || j.size() != 4 || !std::all_of(j.begin(), j.end(), [](const json& v) { return measure(v); }))
        ctx.fail("child " + child + ": rect must be [x, y, w, h]");
    return Rect{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
}

// One number means a stretch of a single frame: 7 gives {7, 7}, and [3, 7] gives {3, 7}. The order
// is not looked at here, so [7, 3] is returned as it stands and refused in addSpan.
std::pair<int, int> readFrames(const Context& ctx, const json& j, const std::string& child)
{
    // Out-of-range numbers fail here; the caller checks them against the timeline.
    if (wholeIn(j, 1, kMostFrames))
        return {j.get<int>(), j.get<int>()};
    if (!j.is_array() || j.size() != 2 || !wholeIn(j[0], 1, kMostFrames) || !wholeIn(j[1], 1, kMostFrames))
        ctx.fail("child " + child + ": frames must be [from, to] or one frame number from 1 to " +
                 std::to_string(kMostFrames));
    return {j[0].get<int>(), j[1].get<int>()};
}

std::optional<std::string> optString(const Context& ctx, const json& j, const char* key)
{
    // The key must be known to exist before it is read, because operator[] on a const object does
    // not allow a missing key. A key written as null does exist, so it fails as not being a text.
    if (!j.contains(key))
        return std::nullopt;
    if (!j[key].is_string())
        ctx.fail(std::string("look field \"") + key + "\" must be a text");
    return j[key].get<std::string>();
}

// Reads the base look and the per-label styles alike. Fields that are not written stay unset,
// which is what LookStyle::overlay needs to tell a change from an inherited value. The "labels"
// key of a base look is left to readClass.
LookStyle readStyle(const Context& ctx, const json& j)
{
    if (!j.is_object())
        ctx.fail("look must be an object");
    LookStyle s;
    s.shape = optString(ctx, j, "shape");
    if (s.shape && *s.shape != "rect" && *s.shape != "round" && *s.shape != "circle" && *s.shape != "none")
        ctx.fail("unknown shape \"" + *s.shape + "\"");
    s.fill = optString(ctx, j, "fill");
    s.stroke = optString(ctx, j, "stroke");
    s.text = optString(ctx, j, "text");
    // The length is in bytes, not characters, so a caption with accented or non-Latin letters
    // reaches the limit sooner.
    if (s.text && s.text->size() > kLongestText)
        ctx.fail("look field \"text\" is over " + std::to_string(kLongestText) + " bytes");
    s.textColor = optString(ctx, j, "textColor");
    if (j.contains("textSize")) {
        const json& size = j["textSize"];
        if (!size.is_number() || !std::isfinite(size.get<double>()) || size.get<double>() < 1 ||
            size.get<double>() > kLargestText)
            ctx.fail("look field \"textSize\" must be a number from 1 to " + std::to_string(int(kLargestText)));
        s.textSize = size.get<double>();
    }
    if (auto art = optString(ctx, j, "art")) {
        if (std::string why = artPathFault(*art); !why.empty())
            ctx.fail("art " + json(*art).dump() + " " + why);
        // An empty art root makes this a path relative to the working directory, which is the case
        // for loadText and loadFile when no root has been set.
        std::filesystem::path file = ctx.artRoot / *art;
        struct stat st {};
        // stat follows links, so a link to a regular file passes here; where it leads is judged in
        // checkArt. Keeping the full path in the style lets later code open the picture without
        // knowing the root.
        if (::stat(file.c_str(), &st) != 0)
            ctx.fail("art file " + file.string() + " is missing");
        if (!S_ISREG(st.st_mode))
            ctx.fail("art file " + file.string() + " is not a regular file");
        s.art = file.string();
    }
    s.motion = optString(ctx, j, "motion");
    if (s.motion && std::find_if(std::begin(kMotions), std::end(kMotions),
                                 [&](const char* m) { return *s.motion == m; }) == std::end(kMotions))
        ctx.fail("unknown motion \"" + *s.motion + "\"");
    return s;
}

ClipClassDef readClass(const std::string& file, const json& j, const std::filesystem::path& artRoot)
{
    Context ctx{file, {}, artRoot};
    if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
        ctx.fail("every entry of \"classes\" needs a \"class\" name");
    ClipClassDef def;
    def.name = j["class"].get<std::string>();
    def.file = file;
    // Messages from here on name the clip as well as the file.
    ctx.clip = def.name;

    if (j.contains("frames")) {
        if (!wholeIn(j["frames"], 1, kMostFrames))
            ctx.fail("frames must be a whole number from 1 to " + std::to_string(kMostFrames));
        def.frames = j["frames"].get<int>();
    }
    // The frame count must be settled before this point: both lists are sized by it, and the
    // labels, stops and spans below are checked against it and used as indexes. Every frame starts
    // as a stop, which is what a clip without "stops" keeps.
    def.frameLabel.assign(def.frames, "");
    def.stopFrame.assign(def.frames, true);

    if (j.contains("size")) {
        const json& s = j["size"];
        if (!s.is_array() || s.size() != 2 || !measure(s[0]) || !measure(s[1]))
            ctx.fail("size must be [w, h]");
        def.width = s[0].get<double>();
        def.height = s[1].get<double>();
    }
    if (j.contains("labels")) {
        if (!j["labels"].is_object())
            ctx.fail("labels must map names to frames");
        for (auto& [label, frame] : j["labels"].items()) {
            if (!frame.is_number_integer())
                ctx.fail("label \"" + label + "\" needs a frame number");
            if (!wholeIn(frame, 1, def.frames))
                ctx.fail("label \"" + label + "\" is on frame " + frame.dump() + ", outside the timeline of " +
                         std::to_string(def.frames) + " frames");
            int f = frame.get<int>();
            // A frame has room for one label in frameLabel, so a second would overwrite the first
            // there while both stayed in the labels map.
            if (!def.frameLabel[f - 1].empty())
                ctx.fail("frame " + std::to_string(f) + " has two labels, \"" + def.frameLabel[f - 1] + "\" and \"" +
                         label + "\"");
            def.frameLabel[f - 1] = label;
            def.labels[label] = f;
        }
    }
    if (j.contains("stops")) {
        const json& s = j["stops"];
        // Nothing to do for "all": the list was filled with stops above.
        if (s.is_string() && s.get<std::string>() == "all") {
        } else if (s.is_array()) {
            // A list replaces the default, so the stops are cleared first. On 5 frames, [3] leaves
            // frame 3 as the only stop, and an empty list leaves none.
            def.stopFrame.assign(def.frames, false);
            for (const json& f : s) {
                if (!wholeIn(f, 1, def.frames))
                    ctx.fail("stop frame " + f.dump() + " is outside the timeline");
                def.stopFrame[f.get<int>() - 1] = true;
            }
        } else {
            ctx.fail("stops must be \"all\" or a list of frames");
        }
    }
    if (j.contains("autoplay")) {
        if (!j["autoplay"].is_boolean())
            ctx.fail("autoplay must be true or false");
        def.autoplay = j["autoplay"].get<bool>();
    }
    if (j.contains("look")) {
        const json& l = j["look"];
        // readStyle also proves that the look is an object, so it runs before the labels in it are
        // read. The label styles are kept as bare differences and merged with the base only in
        // Look::resolve.
        def.look.base = readStyle(ctx, l);
        if (l.contains("labels")) {
            if (!l["labels"].is_object())
                ctx.fail("look labels must map labels to styles");
            for (auto& [label, style] : l["labels"].items())
                def.look.byLabel[label] = readStyle(ctx, style);
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array())
            ctx.fail("children must be a list");
        for (const json& c : j["children"]) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || !c.contains("class") ||
                !c["class"].is_string())
                ctx.fail("every child needs a \"name\" and a \"class\"");
            Placement p;
            p.name = c["name"].get<std::string>();
            p.className = c["class"].get<std::string>();
            // Adds one span to `p`, for both ways of writing a child. The fallbacks are the
            // child's own rect and rotation, used by spans that give none: with a child rect of
            // [0, 0, 50, 20] and the spans {"frames": [1, 3]} and {"frames": 5, "rect": [9, 0, 50,
            // 20]}, frames 1 to 3 get the first box and frame 5 the second.
            auto addSpan = [&](const json& entry, const json* rectFallback, const json* rotFallback) {
                Span span;
                // Without "frames" the child stands on frame 1 alone, not on the whole timeline.
                auto [from, to] = readFrames(ctx, entry.contains("frames") ? entry["frames"] : json(1), p.name);
                if (from > to || from < 1 || to > def.frames)
                    ctx.fail("child " + p.name + " spans frames " + std::to_string(from) + "-" + std::to_string(to) +
                             ", outside the timeline of " + std::to_string(def.frames) + " frames");
                span.from = from;
                span.to = to;
                const json* r = entry.contains("rect") ? &entry["rect"] : rectFallback;
                if (!r)
                    ctx.fail("child " + p.name + " needs a rect");
                span.rect = readRect(ctx, *r, p.name);
                const json* rot = entry.contains("rotation") ? &entry["rotation"] : rotFallback;
                if (rot) {
                    if (!measure(*rot))
                        ctx.fail("child " + p.name + ": rotation must be a number");
                    span.rotation = rot->get<double>();
                }
                p.spans.push_back(span);
            };
            if (c.contains("spans")) {
                if (!c["spans"].is_array() || c["spans"].empty())
                    ctx.fail("child " + p.name + ": spans must be a non-empty list");
                for (const json& s : c["spans"]) {
                    if (!s.is_object())
                        ctx.fail("child " + p.name + ": every span must be an object with its \"frames\"");
                    addSpan(s, c.contains("rect") ? &c["rect"] : nullptr,
                            c.contains("rotation") ? &c["rotation"] : nullptr);
                }
            } else {
                // The child is its own single span here, so there is nothing to fall back on and a
                // missing rect is an error.
                addSpan(c, nullptr, nullptr);
            }
            def.children.push_back(std::move(p));
        }
    }
    // One instance name may stand once on a frame, or lookups by name would be ambiguous.
    for (int f = 1; f <= def.frames; ++f) {
        // A new set for each frame, so a name may return later as another placement: spans 1-3 and
        // 4-6 can share a name, while 1-4 and 4-6 clash on frame 4. Overlapping spans within one
        // placement count once.
        std::set<std::string_view> seen;
        for (const Placement& p : def.children) {
            if (!p.spanAt(f))
                continue;
            if (!seen.insert(p.name).second)
                ctx.fail("instance " + p.name + " is placed twice on frame " + std::to_string(f));
        }
    }
    return def;
}

}  // namespace

namespace {

// A file's clip classes, read and checked on their own; what they mean beside the other files is
// checked when they are added.
std::vector<ClipClassDef> parseClasses(const std::string& text, const std::string& fileName,
                                       const std::filesystem::path& artRoot)
{
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // Rethrown as a LibraryError so that callers meet malformed text the same way as the other
        // faults, with the file named.
        throw LibraryError(fileName + ": malformed JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_array())
        throw LibraryError(fileName + ": expected an object with a \"classes\" list");
    // "generated" names the script that writes the file; it says nothing to the app. Any other
    // key is a mistake that would otherwise be dropped without a word.
    for (const auto& [key, value] : doc.items()) {
        if (key == "generated" && !value.is_string())
            throw LibraryError(fileName + ": \"generated\" must be a text");
        if (key != "classes" && key != "generated")
            throw LibraryError(fileName + ": unknown key \"" + key + "\"");
    }
    std::vector<ClipClassDef> defs;
    for (const json& c : doc["classes"])
        defs.push_back(readClass(fileName, c, artRoot));
    return defs;
}

std::vector<ClipClassDef> parseFile(const std::filesystem::path& file, const std::filesystem::path& artRoot)
{
    std::string text, why;
    if (!readAssetFile(file, kMostLibraryBytes, text, why))
        throw LibraryError(file.string() + ": cannot be read: " + why);
    // Only the bare file name goes on into the definitions and their messages; a file that cannot
    // be read is reported with its path.
    return parseClasses(text, file.filename().string(), artRoot);
}

// Every picture the clips name, each once and in their order: a file of the art folder (a link
// in it, or a folder below it, leads only inside it) and an SVG the renderer can draw in time.
// `artFolder` is the folder as the paths name it, `artDir` the same with its links resolved.
void checkArt(const std::vector<ClipClassDef>& defs, const std::filesystem::path& artFolder,
              const std::filesystem::path& artDir)
{
    // The views point into the art strings of `defs`, which stay unchanged during the call. The
    // set lasts for one call, so a picture named in two library files is checked once for each.
    std::set<std::string_view> seen;
    auto check = [&](const ClipClassDef& def, const LookStyle& style) {
        if (!style.art || !seen.insert(*style.art).second)
            return;
        const std::string& file = *style.art;
        auto fail = [&](const std::string& what) {
            throw LibraryError(def.file + ": clip " + def.name + ": art file " + file + " " + what);
        };
        std::string text, why;
        bool linked = false;
        if (!readAssetFile(file, kMostSvgBytes, text, why, &linked))
            fail("cannot be read: " + why);
        // A plain file lying directly in the art folder needs no resolving. The comparison is by
        // path text, which works because readStyle and loadDirectory both build their paths from
        // the same root.
        if (linked || std::filesystem::path(file).parent_path() != artFolder) {
            std::error_code e;
            std::filesystem::path real = std::filesystem::canonical(file, e);
            // The real path is inside when all parts of artDir match its beginning. Comparing part
            // by part tells "/a/art2/x.svg" from "/a/art", which a comparison of the bare text
            // would take as a prefix. If either path could not be resolved, the picture is
            // refused.
            auto [end, at] = std::mismatch(artDir.begin(), artDir.end(), real.begin(), real.end());
            if (e || artDir.empty() || end != artDir.end())
                fail("links to " + (e ? e.message() : real.string()) + ", outside the art folder");
        }
        if (std::string fault = svgFault(text); !fault.empty())
            fail("is not a picture the app can draw: " + fault);
    };
    for (const ClipClassDef& def : defs) {
        check(def, def.look.base);
        for (const auto& [label, style] : def.look.byLabel)
            check(def, style);
    }
}

}  // namespace

void ClipLibrary::add(std::vector<ClipClassDef> defs)
{
    for (ClipClassDef& def : defs) {
        // Names are unique across the whole library, within one file as well as between files.
        if (auto it = m_classes.find(def.name); it != m_classes.end())
            throw LibraryError(def.file + ": clip " + def.name + ": already defined in " + it->second.file);
        // The key is copied beforehand so that building the map entry does not depend on reading
        // the name before the definition is moved from.
        std::string name = def.name;
        m_classes.emplace(std::move(name), std::move(def));
    }
}

// Pictures named in the text are only checked to exist as regular files here; their contents and
// the targets of links are examined by loadDirectory alone.
void ClipLibrary::loadText(const std::string& text, const std::string& fileName)
{
    add(parseClasses(text, fileName, m_artRoot));
}

void ClipLibrary::loadFile(const std::filesystem::path& file) { add(parseFile(file, m_artRoot)); }

void ClipLibrary::loadDirectory(const std::filesystem::path& dir)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw LibraryError(dir.string() + ": the clip library folder is missing");
    std::filesystem::path library = std::filesystem::absolute(dir).lexically_normal();
    // A trailing slash leaves an empty last part: "/x/assets/clips/" becomes "/x/assets/clips"
    // here, and the root below is then "/x/assets". Without this step the root would be the
    // library folder itself.
    if (library.filename().empty())
        library = library.parent_path();
    // Set before the parsing starts, since the tasks below read it; it replaces any root given
    // through setArtRoot.
    m_artRoot = library.parent_path();
    std::vector<std::filesystem::path> files;
    // A .json that is not a file is refused when it is read, not passed over.
    std::filesystem::directory_iterator entries(dir, ec);
    // A failure to open the folder or to step through it ends the loop, and the test after it
    // tells that from a normal end.
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec))
        if (entries->path().extension() == ".json")
            files.push_back(entries->path());
    if (ec)
        throw LibraryError(dir.string() + ": the clip library folder cannot be read: " + ec.message());
    std::sort(files.begin(), files.end());
    // The files parse side by side (most of start-up is spent here), each with its pictures
    // checked; they are added in name order, so the first fault in that order is the one
    // reported, as if read one by one.
    const std::filesystem::path artFolder = m_artRoot / "art";
    // A failure is not reported at this point. It leaves artDir empty, and checkArt then refuses a
    // picture that is a link or lies in a subfolder.
    const std::filesystem::path artDir = std::filesystem::canonical(artFolder, ec);
    // Runs on several threads at once, so it only reads the shared paths; m_classes is touched
    // later, by the calling thread alone.
    auto parseAndCheck = [this, &artFolder, &artDir](const std::filesystem::path& f) {
        std::vector<ClipClassDef> defs = parseFile(f, m_artRoot);
        checkArt(defs, artFolder, artDir);
        return defs;
    };
    std::vector<std::future<std::vector<ClipClassDef>>> parsed;
    // The tasks use local paths by reference. Should a get() below throw, the remaining futures
    // from std::async wait for their tasks when `parsed` is destroyed, which happens before those
    // paths go, as they were declared earlier.
    for (const auto& f : files)
        parsed.push_back(std::async(std::launch::async, parseAndCheck, f));
    // get() rethrows what a task threw, here on the calling thread.
    for (auto& p : parsed)
        add(p.get());
    // Has to wait until all files are in, because a child's class may be defined in a file that
    // sorts later.
    validate();
}

// Goes through the classes in name order, so with several unknown children the one reported
// belongs to the first such clip by name, whatever file it is in.
void ClipLibrary::validate() const
{
    for (const auto& [name, def] : m_classes)
        for (const Placement& p : def.children)
            if (!m_classes.count(p.className))
                throw LibraryError(def.file + ": clip " + name + ": child " + p.name + " has unknown class " +
                                   p.className);
}

// The pointer goes to the definition inside the map. Entries of a std::map do not move when others
// are added, so it stays good while the library lives and the entry is kept.
const ClipClassDef* ClipLibrary::find(std::string_view className) const
{
    auto it = m_classes.find(className);
    return it == m_classes.end() ? nullptr : &it->second;
}

}  // namespace bs
