#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry.h"

namespace bs {

// How a clip is drawn. Every field is optional so a per-label style only says what changes.
struct LookStyle {
    std::optional<std::string> shape;      // "rect", "round", "circle", "none" (not drawn, not hit)
    std::optional<std::string> fill;       // "#rrggbb" or "#rrggbbaa"
    std::optional<std::string> stroke;     // outline colour
    std::optional<std::string> text;       // caption
    std::optional<std::string> textColor;
    std::optional<double> textSize;        // in stage pixels
    std::optional<std::string> art;        // drawn picture: the SVG file's full path, drawn instead of the shape
    std::optional<std::string> motion;     // how the art moves over the frames of its label (see kMotions)
    void overlay(const LookStyle& over);
};

// The ways art may move across the frames of a label: a button pressed in and let go, a dial
// turned and back, a flash bursting and fading, a lamp blinking, a part growing open, a glow
// breathing.
inline constexpr const char* kMotions[] = {"press", "spin", "burst", "blink", "grow", "pulse"};

struct Look {
    LookStyle base;
    std::map<std::string, LookStyle, std::less<>> byLabel;
    // The style for a clip whose latest label (at or before its frame) is `label`.
    LookStyle resolve(const std::string& label) const;
};

// One stretch of frames on which a child is placed, with its box there.
struct Span {
    int from = 1;
    int to = 1;
    Rect rect;
    double rotation = 0;
};

// A child instance on a parent's timeline. One placement is one clip object: it lives while
// the playhead stays on any of its spans, also across spans that are not adjacent.
struct Placement {
    std::string name;
    std::string className;
    std::vector<Span> spans;
    const Span* spanAt(int frame) const;
};

struct ClipClassDef {
    std::string name;
    std::string file;  // where it was defined, for error messages
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<std::string> frameLabel;  // index frame-1; "" where the frame has no label
    std::vector<bool> stopFrame;          // index frame-1; the artwork stops the playhead here
    bool autoplay = false;                // plays from frame 1 when created
    double width = 0;
    double height = 0;
    Look look;
    std::vector<Placement> children;

    int frameOf(std::string_view label) const;  // 0 when unknown
    // Latest label at or before the frame (what the artwork shows on an unlabelled frame).
    const std::string& latestLabel(int frame) const;
};

class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The clip classes of the asset library, loaded from JSON files. Loading validates everything
// and throws one LibraryError naming the file and the clip, so the app never runs half-loaded.
class ClipLibrary {
public:
    // Art paths in looks are relative to the folder above the library folder (assets/); every
    // picture named is checked as well.
    void loadDirectory(const std::filesystem::path& dir);
    void setArtRoot(const std::filesystem::path& root) { m_artRoot = root; }
    void loadFile(const std::filesystem::path& file);
    void loadText(const std::string& text, const std::string& fileName);
    // Cross-file checks: every child class exists. Call once after loading every file.
    void validate() const;

    const ClipClassDef* find(std::string_view className) const;
    const std::map<std::string, ClipClassDef, std::less<>>& classes() const { return m_classes; }

private:
    void add(std::vector<ClipClassDef> defs);

    std::map<std::string, ClipClassDef, std::less<>> m_classes;
    std::filesystem::path m_artRoot;
};

}  // namespace bs
