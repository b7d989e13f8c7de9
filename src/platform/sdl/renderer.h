#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/geometry.h"
#include "platform/stage.h"

namespace bs {

inline constexpr const char* kCaptionFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr double kBannerWidth = 320;
inline constexpr double kBannerHeight = 50;
// The smallest a caption is drawn, in stage points, however long it is.
inline constexpr double kMinCaptionSize = 14;

// Where the stage lands in an output of some pixel size: scaled to fit, keeping its aspect,
// centred between bars.
struct StageView {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    static StageView fit(double stageW, double stageH, int outW, int outH);
    Point toStage(Point out) const { return {(out.x - offsetX) / scale, (out.y - offsetY) / scale}; }
    Point toOutput(Point stage) const { return {stage.x * scale + offsetX, stage.y * scale + offsetY}; }
};

// "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<SDL_Color> parseColor(const std::string& text);

// Keeps TTF initialised while it lives (TTF counts nested sessions).
class TtfSession {
public:
    TtfSession();
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// Draws the clip tree of a stage, then the advertising banner, onto an SDL renderer. A shape
// that stands upright on the output is filled as rectangles, any other as a triangle list in
// output pixels, so turned clips (at any depth) come out turned. Captions are cached as white
// textures and tinted as they are copied. Art (SVG) is rasterised at the pixel size it is drawn
// at, turned art turned already (SDL's software triangle blitter fails on large pictures), and
// cached per file, size and angle for this renderer, the least recently drawn let go first.
class StageRenderer {
public:
    using Warn = std::function<void(const std::string&)>;

    // The art cache holds four outputs' worth of pixels, and never less than `artFloor`.
    StageRenderer(SDL_Renderer* renderer, Warn warn, std::size_t artFloor = std::size_t{16} << 20);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears the whole output and draws the stage fitted into it; returns where it went. On a
    // retained target only the places that changed since the last draw are drawn again.
    StageView draw(Stage& stage, int outW, int outH);
    // The target keeps its pixels from one draw to the next (a software renderer's window or
    // surface), so a draw may redraw only what changed.
    void setRetained(bool retained) { m_retained = retained; }
    // The next draw is drawn whole (the target lost its pixels).
    void invalidate();
    // Where the last draw drew: the whole output, or the places that changed (none when nothing
    // did).
    bool drewWhole() const { return m_whole; }
    const std::vector<SDL_Rect>& damage() const { return m_damage; }

    // Makes the pictures of these clip classes and of every clip they may show, at the size an
    // output of outW x outH draws them, on helper threads of low priority: a popup's first frame
    // then finds its art made. The draws that follow take them in as they are done. A new call
    // (for a new output size) drops what the last one had not done yet, and what it made that
    // this one does not want.
    void prepare(const Stage& stage, const std::set<std::string, std::less<>>& classes, int outW, int outH);
    // Waits until what prepare() set going is done.
    void awaitPrepared();
    // How many pictures the drawing thread has had to make itself, not finding them made.
    std::size_t picturesMadeWhileDrawing() const { return m_madeWhileDrawing; }

private:
    // Local clip coordinates to output pixels: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        SDL_FPoint apply(Point p) const
        {
            return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
        }
        Affine then(const Affine& inner) const;  // this after inner
        double scale() const;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };

    void drawClip(const Clip& clip, const Affine& toOutput);
    void drawLook(const Clip& clip, const LookStyle& style, double w, double h, const Affine& m);
    void drawShape(const LookStyle& style, double w, double h, const Affine& m);
    // Rasterised at the size `m` gives the box, drawn through `posed` (m with the motion applied),
    // so a moving part reuses one texture; art its motion turns is made turned, once per angle.
    void drawArt(const std::string& file, double w, double h, const Affine& m, const Affine& posed, SDL_Color tint);
    void drawCaption(const std::string& text, SDL_Color color, double size, double w, double h, const Affine& m);
    // A caption set for a w x h box at an output scale: its texture and the size it is drawn at,
    // in box units. It breaks at spaces to the box's width, may take up to roomW x roomH (a strip
    // that can grow), shrinks only as far as it must to fit there, and no smaller than
    // kMinCaptionSize (or its own size, if that is smaller): set so, it may overrun the room.
    struct CaptionSet {
        const Text* text = nullptr;
        double w = 0;
        double h = 0;
    };
    CaptionSet setCaption(const std::string& caption, double size, double w, double h, double scale, double roomW = 0,
                          double roomH = 0);
    void drawCaptionSet(const CaptionSet& set, SDL_Color color, double w, double h, const Affine& m);
    void drawBanner(const StageView& view, double stageW);
    // A texture stretched over a box of local coordinates, tinted.
    void copyTexture(SDL_Texture* texture, const Rect& box, const Affine& m, SDL_Color tint);
    void fillPolygon(const std::vector<Point>& outline, SDL_Color color, const Affine& m);
    // The output pixels of an outline that is an upright rectangle under `m`; nothing otherwise.
    static std::optional<SDL_Rect> uprightRect(const std::vector<Point>& outline, const Affine& m);
    void fillRing(const std::vector<Point>& outer, const std::vector<Point>& inner, SDL_Color color,
                  const Affine& m);
    TTF_Font* font(int pixels);
    const Text* text(const std::string& caption, int pixels, int wrapPixels);
    // A picture at a pixel size; a turned one is that size before it is turned by `turn`
    // hundredths of a degree.
    struct ArtJob {
        std::string file;
        int pw = 0;
        int ph = 0;
        int turn = 0;
    };
    SDL_Texture* art(const ArtJob& job);
    // One SVG read and rasterised; touches no renderer, so pictures can be made side by side.
    struct Raster {
        SDL_Surface* surface = nullptr;
        std::string reason;
    };
    static Raster rasterise(const std::string& file, int pw, int ph);
    static Raster rasterise(const ArtJob& job);
    SDL_Texture* keep(const ArtJob& job, Raster&& raster);
    void makeRoom(std::size_t pixels);
    void rasteriseMissing(std::vector<ArtJob> jobs);

    SDL_Color shaded(SDL_Color c) const;
    bool sinks(const Clip& clip) const;  // drawn as held: the held control, or the part beneath it

    // One drawing step of a frame, kept until the next frame to tell what changed.
    struct Op {
        enum Kind : std::uint8_t { Fill, Shape, Copy, Turned } kind = Fill;
        SDL_Texture* texture = nullptr;
        SDL_Color color{};  // fill colour or tint
        SDL_Rect rect{};    // a fill's pixels
        SDL_FRect dst{};    // a copy's
        double angle = 0;   // a turned copy's, degrees
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // a shape's triangles
        SDL_Rect bounds{};      // the output pixels it may touch
        bool stretched = false;  // a copy not pixel for pixel
    };
    void recordFill(const SDL_Rect& rect, SDL_Color color);
    // The triangles appended to m_opVertices and m_opIndices from these places on, as one step;
    // the indices count from the step's first vertex.
    void recordShape(std::size_t firstVertex, std::size_t firstIndex);
    void recordCopy(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color tint, double angle = 0);
    bool sameOp(std::size_t i) const;
    void present(int outW, int outH);
    void play(const Op& op);
    void stopPreparing();
    void adoptPrepared();

    SDL_Renderer* m_renderer;
    Warn m_warn;
    const Clip* m_held = nullptr;  // the control the pointer holds down, drawn sunk in
    bool m_heldClear = false;      // it is a clear tap target over a drawn part
    double m_shade = 1;            // below 1 while drawing it: its colours darkened
    TtfSession m_ttf;
    bool m_fontMissing = false;
    std::map<int, TTF_Font*> m_fonts;
    std::map<std::string, Text> m_texts;
    struct ArtEntry {
        SDL_Texture* texture = nullptr;  // null where it failed
        std::size_t pixels = 0;
        std::uint64_t used = 0;  // the frame that last drew it
    };
    std::map<std::string, ArtEntry> m_art;  // by file, pixel size and turn
    std::size_t m_artPixels = 0;
    std::size_t m_artFloor;
    std::size_t m_preparedPixels = 0;  // of the popups' art made ahead
    std::size_t m_artBudget = 0;
    std::size_t m_madeWhileDrawing = 0;
    std::uint64_t m_frame = 0;
    std::vector<ArtJob>* m_wanted = nullptr;  // set while listing the pictures a frame needs
    // Pictures made ahead by prepare(), waiting for the drawing thread.
    std::thread m_preparer;
    std::atomic<bool> m_preparing{false};
    std::mutex m_preparedLock;
    std::vector<std::pair<ArtJob, Raster>> m_prepared;
    std::vector<Op> m_ops, m_lastOps;
    std::vector<SDL_Vertex> m_opVertices, m_lastOpVertices;
    std::vector<int> m_opIndices, m_lastOpIndices;
    SDL_Rect m_stageClip{}, m_lastClip{};
    int m_lastW = 0, m_lastH = 0;
    bool m_retained = false;
    bool m_forceWhole = true;
    bool m_whole = true;
    std::vector<SDL_Rect> m_damage;
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The stage drawn by the software renderer into a new RGBA surface of w x h pixels; needs no
// display. Nothing (and error set) when the surface cannot be made.
SurfacePtr renderStage(Stage& stage, int w, int h, std::string& error, const StageRenderer::Warn& warn = {});

// Where a clip's art stands at its current frame: the motion of its label applied over the
// frames the label spans. Scale and turn are about the box centre; `shade` darkens (1 = as
// drawn), `alpha` fades.
struct ArtPose {
    double scaleX = 1;
    double scaleY = 1;
    double turn = 0;  // degrees
    double shade = 1;
    double alpha = 1;
};
// Where a clip's frame stands among the frames its current label spans.
struct LabelSpot {
    int in = 0;    // frames of the label before it
    int left = 0;  // frames of the label after it
    double progress() const { return in + left > 0 ? static_cast<double>(in) / (in + left) : 0.0; }  // 0..1
};
LabelSpot labelSpot(const Clip& clip);
ArtPose artPose(const std::string& motion, const LabelSpot& spot);

// Writes an RGBA32 picture as a PNG, quickly compressed (a screenshot is written far more often
// than it is stored). False, with the reason in `error`, when it cannot be written.
bool savePng(const SDL_Surface& rgba, const std::string& file, std::string& error);

// The outline of a look's shape in a w x h box, shrunk by `inset` on every side.
std::vector<Point> shapeOutline(const std::string& shape, double w, double h, double inset);

}  // namespace bs
