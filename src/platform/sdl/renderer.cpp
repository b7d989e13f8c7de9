#include "platform/sdl/renderer.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <tuple>

#include "platform/sdl/turned_picture.h"

namespace bs {

namespace {

constexpr double kDefaultTextSize = 24;
constexpr double kRoundTextWidth = 0.72;  // of a circle's box, for its caption
constexpr double kStrokeWidth = 2;
constexpr int kCornerSteps = 8;
constexpr double kCornerRadius = 24;
constexpr int kEllipseSteps = 64;
constexpr std::size_t kTextCacheLimit = 512;
// Rasterised art kept per renderer: a few outputs' worth of pixels.
constexpr std::size_t kArtCacheScreens = 4;
constexpr int kArtMaxSide = 4096;
constexpr SDL_Color kLetterbox{0, 0, 0, 255};
constexpr SDL_Color kBannerFill{236, 236, 240, 255};
constexpr SDL_Color kBannerStroke{150, 150, 160, 255};
constexpr SDL_Color kBannerText{90, 90, 100, 255};
// Laid over everything drawn before an open popup, so what lies beneath it reads as set back.
constexpr SDL_Color kPopupScrim{0, 0, 0, 110};
// A held control sinks in: drawn a little down and right, darker, its parts with it.
constexpr double kHeldShade = 0.72;
constexpr double kHeldOffset = 3;

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

}  // namespace

// The smaller of the two ratios wins, so the whole stage fits and the slack on the other axis is
// halved into two bars. An 800x600 stage in 1920x1080 gives min(2.4, 1.8) = 1.8, offsetX (1920 -
// 1440) / 2 = 240 and offsetY 0.
StageView StageView::fit(double stageW, double stageH, int outW, int outH)
{
    StageView v;
    // An empty stage or output yields the default view, scale 1 with no offset, so there is no
    // division by zero here and toStage can still divide by the scale.
    if (stageW <= 0 || stageH <= 0 || outW <= 0 || outH <= 0)
        return v;
    v.scale = std::min(outW / stageW, outH / stageH);
    v.offsetX = (outW - stageW * v.scale) / 2;
    v.offsetY = (outH - stageH * v.scale) / 2;
    return v;
}

std::optional<SDL_Color> parseColor(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts opaque and is overwritten only when the text has a fourth pair: "#ff8000"
    // becomes 255, 128, 0, 255.
    Uint8 parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = hexDigit(text[1 + i * 2]), lo = hexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        parts[i] = static_cast<Uint8>(hi * 16 + lo);
    }
    return SDL_Color{parts[0], parts[1], parts[2], parts[3]};
}

// The number of points depends on the shape alone, not on the size or inset: 64 for a circle, 36
// for a round box, 4 otherwise. fillRing relies on this to pair an outer outline with its inset
// twin point by point. An unknown name falls through to the rectangle.
std::vector<Point> shapeOutline(const std::string& shape, double w, double h, double inset)
{
    std::vector<Point> pts;
    double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    if (shape == "circle") {
        // The radii stop at zero, so an inset larger than half the box collapses the outline to
        // its centre rather than turning it inside out.
        double cx = w / 2, cy = h / 2, rx = std::max(0.0, w / 2 - inset), ry = std::max(0.0, h / 2 - inset);
        for (int i = 0; i < kEllipseSteps; ++i) {
            double t = 2 * M_PI * i / kEllipseSteps;
            pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
        }
    } else if (shape == "round") {
        // Small boxes get a radius of a fifth of their shorter side: 100x50 gives min(24, 10) =
        // 10.
        double r = std::min(kCornerRadius, std::min(w, h) * 0.2);
        // The inset shortens the radius while the arc centres stay put, so the border keeps one
        // thickness around the bend. With r = 10 and inset 2 the inner arc has radius 8.
        double ri = std::max(0.0, r - inset);
        // Corner centres, clockwise from the top left; each quarter arc runs outward-clockwise.
        const Point centres[4] = {{r, r}, {w - r, r}, {w - r, h - r}, {r, h - r}};
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= kCornerSteps; ++i) {
                // Corner 0 runs from pi (left) to 1.5 pi, which points up because y grows
                // downwards; each further corner starts a quarter turn on, where the last one
                // ended.
                double t = M_PI * (1.0 + 0.5 * corner + 0.5 * i / kCornerSteps);
                pts.push_back({centres[corner].x + ri * std::cos(t), centres[corner].y + ri * std::sin(t)});
            }
    } else {
        pts = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    }
    return pts;
}

TtfSession::TtfSession() : m_ok(TTF_Init() == 0) {}

TtfSession::~TtfSession()
{
    // TTF_Quit must pair with a successful TTF_Init, otherwise it would end a session held by
    // someone else.
    if (m_ok)
        TTF_Quit();
}

StageRenderer::StageRenderer(SDL_Renderer* renderer, Warn warn, std::size_t artFloor)
    : m_renderer(renderer), m_warn(std::move(warn)), m_artFloor(artFloor)
{
    // SDL works out the processor's features on first use, without a lock. Pictures are made on
    // several threads at once, and if they were the first to ask, the answer could settle wrong
    // for the whole run: without SSE2, SDL has no converter for any sound and the app plays
    // silently. So it is asked here, on the drawing thread, before any picture is made.
    SDL_SIMDGetAlignment();
    if (!m_ttf.ok() && m_warn)
        m_warn(std::string("captions are not drawn: ") + TTF_GetError());
}

StageRenderer::~StageRenderer()
{
    stopPreparing();
    for (auto& [job, raster] : m_prepared)
        SDL_FreeSurface(raster.surface);
    for (auto& [key, t] : m_texts)
        SDL_DestroyTexture(t.texture);
    for (auto& [key, entry] : m_art)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    for (auto& [px, f] : m_fonts)
        TTF_CloseFont(f);
}

// Applying the result equals applying `in` first and this second. With this = scale 2, shift 10
// and in = shift 5, tx is 2 * 5 + 10 = 20, so x = 1 lands on 22, the same as 2 * (1 + 5) + 10.
StageRenderer::Affine StageRenderer::Affine::then(const Affine& in) const
{
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    return r;
}

// The root of the determinant is the length factor whatever the rotation; with unequal axis scales
// it is their geometric mean. The absolute value covers mirrored matrices.
double StageRenderer::Affine::scale() const { return std::sqrt(std::abs(a * d - b * c)); }

StageView StageRenderer::draw(Stage& stage, int outW, int outH)
{
    m_ops.clear();
    m_opVertices.clear();
    m_opIndices.clear();
    if (!stage.started()) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(m_renderer);
        m_whole = true;
        m_damage.clear();
        m_lastOps.clear();
        return {};
    }
    StageView view = StageView::fit(stage.width(), stage.height(), outW, outH);
    ++m_frame;
    // A frame's captions are copied only once all of it is recorded, so the cache of them is let
    // go between frames, never within one.
    if (m_texts.size() >= kTextCacheLimit) {
        for (auto& [key, t] : m_texts)
            SDL_DestroyTexture(t.texture);
        m_texts.clear();
        m_forceWhole = true;
    }
    // The popups' art made ahead is kept on top, or it would push out what the screen shows.
    m_artBudget = std::max(m_artFloor, kArtCacheScreens * static_cast<std::size_t>(std::max(0, outW)) *
                                           static_cast<std::size_t>(std::max(0, outH))) +
                  m_preparedPixels;
    adoptPrepared();
    // Nothing may spill into the bars.
    SDL_Rect clip{static_cast<int>(std::lround(view.offsetX)), static_cast<int>(std::lround(view.offsetY)),
                  static_cast<int>(std::lround(stage.width() * view.scale)),
                  static_cast<int>(std::lround(stage.height() * view.scale))};
    m_stageClip = clip;
    Affine root{view.scale, 0, 0, view.scale, view.offsetX, view.offsetY};
    m_held = stage.heldControl();
    m_heldClear = false;
    if (m_held) {
        LookStyle held = m_held->def().look.resolve(m_held->shownLabel());
        auto fill = held.fill ? parseColor(*held.fill) : std::nullopt;
        auto stroke = held.stroke ? parseColor(*held.stroke) : std::nullopt;
        m_heldClear = !held.art && (held.shape.value_or("none") == "none" ||
                                    ((!fill || fill->a == 0) && (!stroke || stroke->a == 0)));
    }
    m_shade = 1;
    // First a pass that only lists the pictures not yet made at their sizes, then the drawing.
    std::vector<ArtJob> wanted;
    m_wanted = &wanted;
    drawClip(stage.root(), root);
    m_wanted = nullptr;
    rasteriseMissing(std::move(wanted));
    drawClip(stage.root(), root);
    if (stage.ads().bannerShown())
        drawBanner(view, stage.width());
    present(outW, outH);
    return view;
}

void StageRenderer::invalidate() { m_forceWhole = true; }

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// The output pixels a quad of float corners may touch, a pixel wider each way.
SDL_Rect around(float x0, float y0, float x1, float y1)
{
    const int l = static_cast<int>(std::floor(std::min(x0, x1))) - 1, t = static_cast<int>(std::floor(std::min(y0, y1))) - 1;
    const int r = static_cast<int>(std::ceil(std::max(x0, x1))) + 1, b = static_cast<int>(std::ceil(std::max(y0, y1))) + 1;
    return {l, t, r - l, b - t};
}

}  // namespace

bool StageRenderer::sameOp(std::size_t i) const
{
    const Op &a = m_ops[i], &b = m_lastOps[i];
    if (a.kind != b.kind || a.texture != b.texture || std::memcmp(&a.color, &b.color, sizeof a.color) != 0 ||
        std::memcmp(&a.rect, &b.rect, sizeof a.rect) != 0 || std::memcmp(&a.dst, &b.dst, sizeof a.dst) != 0 ||
        a.angle != b.angle || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    if (a.kind != Op::Shape)
        return true;
    return std::memcmp(m_opVertices.data() + a.firstVertex, m_lastOpVertices.data() + b.firstVertex,
                       sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) == 0 &&
           std::memcmp(m_opIndices.data() + a.firstIndex, m_lastOpIndices.data() + b.firstIndex,
                       sizeof(int) * static_cast<std::size_t>(a.indexCount)) == 0;
}

void StageRenderer::present(int outW, int outH)
{
    // What changed since the last frame: the places of the drawing steps that differ, before and
    // after. A target that keeps its pixels (a software window) then needs only those redrawn.
    m_damage.clear();
    bool whole = m_forceWhole || !m_retained || outW != m_lastW || outH != m_lastH || m_ops.size() != m_lastOps.size() ||
                 std::memcmp(&m_stageClip, &m_lastClip, sizeof m_stageClip) != 0;
    if (!whole) {
        auto add = [&](SDL_Rect r) {
            if (!SDL_IntersectRect(&r, &m_stageClip, &r))
                return;
            // Overlapping places merge; past a handful they all merge.
            for (std::size_t k = 0; k < m_damage.size(); ++k)
                if (SDL_HasIntersection(&m_damage[k], &r)) {
                    r = unite(r, m_damage[k]);
                    m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(k));
                    k = static_cast<std::size_t>(-1);
                }
            m_damage.push_back(r);
            if (m_damage.size() > 8) {
                SDL_Rect all = m_damage.front();
                for (const SDL_Rect& d : m_damage)
                    all = unite(all, d);
                m_damage.assign(1, all);
            }
        };
        for (std::size_t i = 0; i < m_ops.size(); ++i)
            if (!sameOp(i)) {
                add(m_ops[i].bounds);
                add(m_lastOps[i].bounds);
            }
        // A stretched copy cut by the edge of a redrawn place could land a pixel off from the
        // rest of it: the place takes in all of it.
        for (int pass = 0; pass < 8; ++pass) {
            bool grew = false;
            for (const Op& op : m_ops) {
                SDL_Rect b;
                if (!op.stretched || !SDL_IntersectRect(&op.bounds, &m_stageClip, &b))
                    continue;
                for (const SDL_Rect& d : m_damage) {
                    SDL_Rect in;
                    if (SDL_IntersectRect(&b, &d, &in) && !SDL_RectEquals(&in, &b)) {
                        add(b);
                        grew = true;
                        break;
                    }
                }
            }
            if (!grew)
                break;
        }
        long changed = 0;
        for (const SDL_Rect& d : m_damage)
            changed += area(d);
        whole = changed * 10 > area(m_stageClip) * 4;
    }
    m_forceWhole = false;
    m_whole = whole;
    if (whole) {
        m_damage.assign(1, SDL_Rect{0, 0, outW, outH});
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(m_renderer);
        SDL_RenderSetClipRect(m_renderer, &m_stageClip);
        for (const Op& op : m_ops)
            play(op);
    } else {
        for (const SDL_Rect& d : m_damage) {
            SDL_RenderSetClipRect(m_renderer, &d);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
            SDL_RenderFillRect(m_renderer, &d);
            for (const Op& op : m_ops)
                if (SDL_HasIntersection(&op.bounds, &d))
                    play(op);
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_lastOps.swap(m_ops);
    m_lastOpVertices.swap(m_opVertices);
    m_lastOpIndices.swap(m_opIndices);
    m_lastW = outW;
    m_lastH = outH;
    m_lastClip = m_stageClip;
}

void StageRenderer::play(const Op& op)
{
    switch (op.kind) {
    case Op::Fill:
        // An opaque fill is a plain store: blending it would only cost.
        SDL_SetRenderDrawBlendMode(m_renderer, op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRect(m_renderer, &op.rect);
        break;
    case Op::Shape:
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(m_renderer, nullptr, m_opVertices.data() + op.firstVertex, op.vertexCount,
                           m_opIndices.data() + op.firstIndex, op.indexCount);
        break;
    case Op::Copy:
    case Op::Turned:
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        if (op.kind == Op::Copy)
            SDL_RenderCopyF(m_renderer, op.texture, nullptr, &op.dst);
        else
            SDL_RenderCopyExF(m_renderer, op.texture, nullptr, &op.dst, op.angle, nullptr, SDL_FLIP_NONE);
        break;
    }
}

void StageRenderer::recordFill(const SDL_Rect& rect, SDL_Color color)
{
    Op op;
    op.kind = Op::Fill;
    op.color = color;
    op.rect = rect;
    op.bounds = rect;
    m_ops.push_back(op);
}

void StageRenderer::recordShape(std::size_t firstVertex, std::size_t firstIndex)
{
    if (m_opVertices.size() == firstVertex)
        return;
    Op op;
    op.kind = Op::Shape;
    op.firstVertex = static_cast<int>(firstVertex);
    op.vertexCount = static_cast<int>(m_opVertices.size() - firstVertex);
    op.firstIndex = static_cast<int>(firstIndex);
    op.indexCount = static_cast<int>(m_opIndices.size() - firstIndex);
    float x0 = m_opVertices[firstVertex].position.x, x1 = x0, y0 = m_opVertices[firstVertex].position.y, y1 = y0;
    for (std::size_t k = firstVertex; k < m_opVertices.size(); ++k) {
        const SDL_FPoint& v = m_opVertices[k].position;
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    op.bounds = around(x0, y0, x1, y1);
    m_ops.push_back(op);
}

void StageRenderer::recordCopy(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color tint, double angle)
{
    Op op;
    op.kind = angle == 0 ? Op::Copy : Op::Turned;
    op.texture = texture;
    op.color = tint;
    op.dst = dst;
    op.angle = angle;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (angle == 0) {
        op.bounds = around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        op.stretched = static_cast<int>(dst.w) != tw || static_cast<int>(dst.h) != th;
    } else {
        const double r = angle * M_PI / 180.0, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
        const float hw = static_cast<float>((cs * dst.w + sn * dst.h) / 2), hh = static_cast<float>((sn * dst.w + cs * dst.h) / 2);
        const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
        op.bounds = around(cx - hw - 1, cy - hh - 1, cx + hw + 1, cy + hh + 1);
        op.stretched = true;
    }
    m_ops.push_back(op);
}

void StageRenderer::drawClip(const Clip& clip, const Affine& toOutput)
{
    if (!clip.visible() || !clip.alive())
        return;
    Affine m = toOutput;
    if (clip.parent()) {
        // Same mapping as toParent: about the box centre, then into the parent's box.
        const Rect& box = clip.box();
        double r = clip.rotation() * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        double hw = box.w / 2, hh = box.h / 2;
        Affine local{cs, sn, -sn, cs, -hw * cs + hh * sn + box.x + hw, -hw * sn - hh * cs + box.y + hh};
        m = toOutput.then(local);
    }
    LookStyle style = clip.def().look.resolve(clip.shownLabel());
    // An open popup dims the stage beneath it; only the picture changes, never a hit. The
    // listing pass draws nothing.
    if (clip.isPanel() && style.shape.value_or("none") != "none" && !m_wanted)
        recordFill(m_stageClip, kPopupScrim);
    const bool held = sinks(clip);
    const double shadeBefore = m_shade;
    if (held) {
        // A shift keeps the scale, so the held picture reuses the idle one's rasterised art.
        m.tx += kHeldOffset * toOutput.scale();
        m.ty += kHeldOffset * toOutput.scale();
        m_shade *= kHeldShade;
    }
    drawLook(clip, style, clip.box().w, clip.box().h, m);
    clip.forEachChildBottomUp([&](const Clip& child) { drawClip(child, m); });
    m_shade = shadeBefore;
}

bool StageRenderer::sinks(const Clip& clip) const
{
    if (!m_held)
        return false;
    if (&clip == m_held)
        return true;
    // A clear tap target takes the finger for the part drawn beneath it, within its box.
    if (!m_heldClear || clip.parent() != m_held->parent() || clip.rotation() != m_held->rotation())
        return false;
    const Rect& a = clip.box();
    const Rect& b = m_held->box();
    return a.x >= b.x - 1 && a.y >= b.y - 1 && a.x + a.w <= b.x + b.w + 1 && a.y + a.h <= b.y + b.h + 1;
}

SDL_Color StageRenderer::shaded(SDL_Color c) const
{
    if (m_shade >= 1)
        return c;
    auto dim = [&](Uint8 v) { return static_cast<Uint8>(std::lround(v * m_shade)); };
    return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

// Finds the run of frames around the current one that share a label. Frames count from 1 while
// frameLabel counts from 0, so frame f has its label at f - 1, and a non-empty entry starts a new
// run. With 10 frames labelled at 1 and 6, frame 8 gives first 6, last 10 and the spot {2, 2}, a
// progress of 0.5.
LabelSpot labelSpot(const Clip& clip)
{
    const ClipClassDef& def = clip.def();
    // The clamp keeps both scans inside frameLabel; it needs def.frames to be at least 1.
    int frame = std::clamp(clip.currentFrame(), 1, def.frames);
    int first = frame;
    while (first > 1 && def.frameLabel[first - 1].empty())
        --first;
    // Index `last` is the frame after `last`, so the scan stops just before the next label or at
    // the final frame.
    int last = frame;
    while (last < def.frames && def.frameLabel[last].empty())
        ++last;
    return {frame - first, last - frame};
}

// An unknown motion returns the default pose, which leaves the art as drawn. A label of one frame
// has progress 0 and so holds the motion's starting pose.
ArtPose artPose(const std::string& motion, const LabelSpot& spot)
{
    const double t = spot.progress();
    ArtPose p;
    if (motion == "press") {
        // Pushed in on the label's first frame, let go over the rest.
        double depth = 1.0 - t;
        // From 0.88 of full size on the first frame back to 1 on the last, with the shade going
        // from 0.7 to 1 alongside.
        p.scaleX = p.scaleY = 1.0 - 0.12 * depth;
        p.shade = 1.0 - 0.3 * depth;
    } else if (motion == "spin") {
        // A dial turned one way and back: reads as turning whatever the dial's shape.
        p.turn = 40.0 * std::sin(2 * M_PI * t);
    } else if (motion == "burst") {
        // Grows from 0.5 to 1.2 of the size while fading from opaque to 0.2.
        p.scaleX = p.scaleY = 0.5 + 0.7 * t;
        p.alpha = 1.0 - 0.8 * t;
    } else if (motion == "blink") {
        // Counted back from the label's last frame, so a light that stops there stays lit.
        p.alpha = spot.left % 2 == 0 ? 1.0 : 0.35;
    } else if (motion == "grow") {
        // Only the width changes, from 0.3 to full, and it spreads from the middle because poses
        // are applied about the box centre.
        p.scaleX = 0.3 + 0.7 * t;
    } else if (motion == "pulse") {
        // Breathes about once a second at 30 frames a second, however long the label lasts.
        double beat = std::sin(M_PI * spot.in / 15.0);
        // Squaring the sine keeps the factor between 1 and 1.06, so the art swells but does not
        // shrink below its own size.
        p.scaleX = p.scaleY = 1.0 + 0.06 * beat * beat;
    }
    return p;
}

void StageRenderer::drawLook(const Clip& clip, const LookStyle& style, double w, double h, const Affine& m)
{
    // The caption is set first: a caption strip whose words need more room than its box grows,
    // about its middle, as far as the control it lies on allows, and its picture grows with it.
    const bool captioned = style.text && !style.text->empty() && m_ttf.ok();
    const bool round = style.shape.value_or("none") == "circle";
    CaptionSet set;
    double textWidth = round ? w * kRoundTextWidth : w;
    Affine frame = m;
    if (captioned) {
        const Clip* control = clip.parent();
        const bool strip = control && !round && !clip.handlesPointer() && clip.rotation() == 0;
        double roomW = textWidth, roomH = h;
        if (strip) {
            const Rect& box = clip.box();
            const double cx = box.x + w / 2, cy = box.y + h / 2;
            roomW = std::max(w, 2 * std::min(cx, control->box().w - cx) - 2 * kStrokeWidth);
            roomH = std::max(h, 2 * std::min(cy, control->box().h - cy) - 2 * kStrokeWidth);
        }
        set = setCaption(*style.text, style.textSize.value_or(kDefaultTextSize), textWidth, h, m.scale(), roomW,
                         roomH);
        if (set.text && strip && (set.w > textWidth + 0.5 || set.h > h + 0.5)) {
            const double gw = std::clamp(set.w + 2 * kStrokeWidth, w, roomW + 2 * kStrokeWidth);
            const double gh = std::clamp(set.h + 2 * kStrokeWidth, h, roomH + 2 * kStrokeWidth);
            frame = m.then(Affine{1, 0, 0, 1, (w - gw) / 2, (h - gh) / 2});
            w = textWidth = gw;
            h = gh;
        }
    }
    if (style.art && w > 0 && h > 0) {
        ArtPose pose = style.motion ? artPose(*style.motion, labelSpot(clip)) : ArtPose{};
        double r = pose.turn * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        // About the box centre: scale, turn, back.
        Affine local{cs * pose.scaleX, sn * pose.scaleX, -sn * pose.scaleY, cs * pose.scaleY, 0, 0};
        local.tx = w / 2 - (local.a * w / 2 + local.c * h / 2);
        local.ty = h / 2 - (local.b * w / 2 + local.d * h / 2);
        auto channel = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        drawArt(*style.art, w, h, frame, frame.then(local),
                SDL_Color{channel(pose.shade), channel(pose.shade), channel(pose.shade), channel(pose.alpha)});
    } else if (!m_wanted) {
        drawShape(style, w, h, frame);
    }
    if (m_wanted)
        return;
    // A caption shows even on a clip with no shape (a plain label).
    if (captioned && set.text) {
        SDL_Color color = style.textColor ? parseColor(*style.textColor).value_or(SDL_Color{255, 255, 255, 255})
                                          : SDL_Color{255, 255, 255, 255};
        // A round face is narrower than its box but at its middle: the word keeps to the chord
        // its letters span, inside the rim.
        const Affine inset{1, 0, 0, 1, (w - textWidth) / 2, 0};
        drawCaptionSet(set, color, textWidth, h, frame.then(inset));
    }
}

void StageRenderer::drawShape(const LookStyle& style, double w, double h, const Affine& m)
{
    std::string shape = style.shape.value_or("none");
    if (shape == "none" || w <= 0 || h <= 0)
        return;
    // A colour that does not parse is treated like an absent one, so that part is simply not
    // painted.
    auto fill = style.fill ? parseColor(*style.fill) : std::nullopt;
    auto stroke = style.stroke ? parseColor(*style.stroke) : std::nullopt;
    // Dropping an invisible stroke sends the fill down the branch that reaches the outer edge
    // instead of leaving an empty rim.
    if (stroke && stroke->a == 0)
        stroke.reset();
    // The border is at most a quarter of the shorter side, so two borders leave at least half for
    // the inside: a box 4 high gets 1, not 2.
    double sw = std::min(kStrokeWidth, std::min(w, h) / 4);
    std::vector<Point> outer = shapeOutline(shape, w, h, 0);
    if (stroke) {
        std::vector<Point> inner = shapeOutline(shape, w, h, sw);
        // The fill stops at the inner outline, so a translucent stroke is not blended over it.
        if (fill && fill->a > 0)
            fillPolygon(inner, *fill, m);
        fillRing(outer, inner, *stroke, m);
    } else if (fill && fill->a > 0) {
        fillPolygon(outer, *fill, m);
    }
}

namespace {

std::string artKey(const std::string& file, int pw, int ph, int turn)
{
    return file + '@' + std::to_string(pw) + 'x' + std::to_string(ph) + (turn ? '/' + std::to_string(turn) : "");
}

// Whether a transform keeps the axes: no turn, no mirror.
bool upright(double a, double b, double c, double d)
{
    return a > 0 && d > 0 && std::abs(b) < 1e-9 * a && std::abs(c) < 1e-9 * d;
}

// Pictures are made biggest first, so none is left alone at the end.
constexpr auto kBiggestFirst = [](const auto& x, const auto& y) { return x.pw * x.ph > y.pw * y.ph; };

// Runs `work` on this thread and on helpers beside it, `lanes` in all but no more than there are
// jobs, and waits for them all.
template <class Work>
void sideBySide(std::size_t lanes, std::size_t jobs, const Work& work)
{
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < std::min(lanes, jobs); ++k)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
}

}  // namespace

StageRenderer::Raster StageRenderer::rasterise(const ArtJob& job)
{
    Raster r = rasterise(job.file, job.pw, job.ph);
    if (r.surface && job.turn) {
        SDL_Surface* turned = turnPicture(*r.surface, job.turn / 100.0);
        SDL_FreeSurface(r.surface);
        r.surface = turned;
        if (!turned)
            r.reason = SDL_GetError();
    }
    return r;
}

// Yields either a surface, which the receiver must free, or a reason. SDL keeps its error text per
// thread, so the reason is copied here, on the thread where the load failed.
StageRenderer::Raster StageRenderer::rasterise(const std::string& file, int pw, int ph)
{
    Raster r;
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) {
        r.reason = SDL_GetError();
        return r;
    }
    // The SVG test puts the stream back where it was, so the load below starts at the beginning.
    if (!IMG_isSVG(in))
        r.reason = "not an SVG picture";
    else if (!(r.surface = IMG_LoadSizedSVG_RW(in, pw, ph)))
        r.reason = SDL_GetError();
    // The sized SVG loader leaves the stream open, so it is closed here for all outcomes past the
    // open.
    SDL_RWclose(in);
    return r;
}

void StageRenderer::makeRoom(std::size_t pixels)
{
    // The least recently drawn go first; what this frame draws stays, even over the budget.
    while (m_artPixels + pixels > m_artBudget) {
        auto oldest = m_art.end();
        for (auto it = m_art.begin(); it != m_art.end(); ++it)
            if (it->second.pixels > 0 && it->second.used < m_frame &&
                (oldest == m_art.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == m_art.end())
            return;
        SDL_DestroyTexture(oldest->second.texture);
        m_forceWhole = true;  // a new texture may come where this one was
        m_artPixels -= oldest->second.pixels;
        m_art.erase(oldest);
    }
}

SDL_Texture* StageRenderer::keep(const ArtJob& job, Raster&& r)
{
    const std::string& file = job.file;
    std::size_t pixels = r.surface ? static_cast<std::size_t>(r.surface->w) * static_cast<std::size_t>(r.surface->h) : 0;
    makeRoom(pixels);
    SDL_Texture* texture = nullptr;
    if (r.surface) {
        texture = SDL_CreateTextureFromSurface(m_renderer, r.surface);
        SDL_FreeSurface(r.surface);
        if (!texture)
            r.reason = SDL_GetError();
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        m_artPixels += pixels;
    } else {
        pixels = 0;
        // Remembered as failed, so the warning comes once per file and size.
        if (m_warn)
            m_warn("art " + file + " is not drawn: " + r.reason);
    }
    m_art[artKey(file, job.pw, job.ph, job.turn)] = ArtEntry{texture, pixels, m_frame};
    return texture;
}

SDL_Texture* StageRenderer::art(const ArtJob& job)
{
    if (auto it = m_art.find(artKey(job.file, job.pw, job.ph, job.turn)); it != m_art.end()) {
        it->second.used = m_frame;
        return it->second.texture;
    }
    ++m_madeWhileDrawing;
    return keep(job, rasterise(job));
}

void StageRenderer::rasteriseMissing(std::vector<ArtJob> jobs)
{
    // A screen's first frame needs dozens of pictures: a few threads make them at once, and the
    // renderer takes them here, on the drawing thread, before anything is drawn.
    std::sort(jobs.begin(), jobs.end(), kBiggestFirst);
    std::vector<Raster> made(jobs.size());
    std::atomic<std::size_t> next{0};
    sideBySide(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8), jobs.size(), [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            made[i] = rasterise(jobs[i]);
    });
    m_madeWhileDrawing += jobs.size();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        keep(jobs[i], std::move(made[i]));
}

namespace {

// The art a clip class shows in a w x h box at `scale` output pixels a stage pixel, on the given
// frames, and the art of the clips it holds there as they first show (on their first frame). A
// control without children may be lit or pressed at once: all its looks. Each class and box once.
void collectArt(const ClipLibrary& library, const ClipClassDef& def, double w, double h, double scale,
                const std::vector<int>& frames, std::set<std::tuple<std::string, int, int>>& art,
                std::set<std::tuple<const ClipClassDef*, double, double>>& seen)
{
    if (w <= 0 || h <= 0 || !seen.insert({&def, w, h}).second)
        return;
    const int pw = static_cast<int>(std::lround(w * scale)), ph = static_cast<int>(std::lround(h * scale));
    auto add = [&](const LookStyle& style) {
        if (style.art)
            art.insert({*style.art, pw, ph});
    };
    for (int frame : frames)
        add(def.look.resolve(def.latestLabel(frame)));
    if (def.children.empty())
        for (const auto& [label, style] : def.look.byLabel)
            add(def.look.resolve(label));
    for (const Placement& child : def.children)
        if (const ClipClassDef* cdef = library.find(child.className))
            for (const Span& span : child.spans) {
                if (std::none_of(frames.begin(), frames.end(), [&](int f) { return f >= span.from && f <= span.to; }))
                    continue;
                const bool sized = span.rect.w != 0 || span.rect.h != 0;
                collectArt(library, *cdef, sized ? span.rect.w : cdef->width, sized ? span.rect.h : cdef->height, scale,
                           {1}, art, seen);
            }
}

}  // namespace

void StageRenderer::prepare(const Stage& stage, const std::set<std::string, std::less<>>& classes, int outW, int outH)
{
    stopPreparing();
    const ClipLibrary& library = stage.library();
    const double scale = StageView::fit(stage.width(), stage.height(), outW, outH).scale;
    std::set<std::tuple<std::string, int, int>> art;
    std::set<std::tuple<const ClipClassDef*, double, double>> seen;
    for (const std::string& name : classes) {
        const ClipClassDef* def = library.find(name);
        if (!def)
            continue;
        // A popup is closed on its first frame and open on any other.
        std::vector<int> open;
        for (int f = std::min(2, def->frames); f <= def->frames; ++f)
            open.push_back(f);
        // In the box it is placed in, or else its own size.
        bool placed = false;
        for (const auto& [parentName, parent] : library.classes())
            for (const Placement& child : parent.children)
                if (child.className == name)
                    for (const Span& span : child.spans)
                        if (span.rect.w != 0 || span.rect.h != 0) {
                            collectArt(library, *def, span.rect.w, span.rect.h, scale, open, art, seen);
                            placed = true;
                        }
        if (!placed)
            collectArt(library, *def, def->width, def->height, scale, open, art, seen);
    }
    // What the last call made that no draw has taken in yet stays where this call wants it too.
    // The rest was made for another output size: taken in, it would only push out art the screen
    // draws.
    std::vector<std::pair<ArtJob, Raster>> made;
    {
        std::lock_guard<std::mutex> lock(m_preparedLock);
        made.swap(m_prepared);
    }
    std::vector<ArtJob> jobs;
    for (auto& entry : made) {
        const ArtJob& job = entry.first;
        if (!m_art.count(artKey(job.file, job.pw, job.ph, job.turn)) && art.erase({job.file, job.pw, job.ph})) {
            jobs.push_back(job);
            m_prepared.push_back(std::move(entry));
        } else {
            SDL_FreeSurface(entry.second.surface);
        }
    }
    const std::size_t pending = jobs.size();
    for (const auto& [file, pw, ph] : art)
        if (pw >= 1 && ph >= 1 && pw <= kArtMaxSide && ph <= kArtMaxSide && !m_art.count(artKey(file, pw, ph, 0)))
            jobs.push_back({file, pw, ph, 0});
    if (jobs.empty())
        return;
    m_preparedPixels = 0;
    for (const ArtJob& job : jobs)
        m_preparedPixels += static_cast<std::size_t>(job.pw) * static_cast<std::size_t>(job.ph);
    jobs.erase(jobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(pending));
    if (jobs.empty())
        return;
    std::sort(jobs.begin(), jobs.end(), kBiggestFirst);
    m_preparing = true;
    m_preparer = std::thread([this, jobs = std::move(jobs)] {
        std::atomic<std::size_t> next{0};
        sideBySide(std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4), jobs.size(), [&] {
            // Behind the drawing thread: what it needs now comes first.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
            for (std::size_t i = next++; i < jobs.size() && m_preparing; i = next++) {
                Raster r = rasterise(jobs[i]);
                std::lock_guard<std::mutex> lock(m_preparedLock);
                m_prepared.emplace_back(jobs[i], std::move(r));
            }
        });
    });
}

void StageRenderer::awaitPrepared()
{
    if (m_preparer.joinable())
        m_preparer.join();
}

void StageRenderer::stopPreparing()
{
    m_preparing = false;
    awaitPrepared();
}

void StageRenderer::adoptPrepared()
{
    std::vector<std::pair<ArtJob, Raster>> ready;
    {
        std::lock_guard<std::mutex> lock(m_preparedLock);
        ready.swap(m_prepared);
    }
    for (auto& [job, raster] : ready) {
        if (m_art.count(artKey(job.file, job.pw, job.ph, job.turn)))
            SDL_FreeSurface(raster.surface);
        else
            keep(job, std::move(raster));
    }
}

void StageRenderer::drawArt(const std::string& file, double w, double h, const Affine& m, const Affine& posed,
                            SDL_Color tint)
{
    double scale = m.scale();
    // Upright art is made at the size of its box and stretched by its motion as it is copied, so
    // a pulse reuses one picture; turned art is made turned, at its drawn size, once per angle.
    ArtJob job{file, static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale))};
    const bool turned = !upright(posed.a, posed.b, posed.c, posed.d);
    if (turned) {
        double degrees = std::atan2(posed.b, posed.a) * 180.0 / M_PI;
        job.turn = static_cast<int>(std::lround(degrees * 100)) % 36000;
        if (job.turn < 0)
            job.turn += 36000;
        job.pw = static_cast<int>(std::lround(std::hypot(posed.a, posed.b) * w));
        job.ph = static_cast<int>(std::lround(std::hypot(posed.c, posed.d) * h));
    }
    if (job.pw < 1 || job.ph < 1 || job.pw > kArtMaxSide || job.ph > kArtMaxSide || tint.a == 0)
        return;
    if (m_wanted) {
        if (!m_art.count(artKey(job.file, job.pw, job.ph, job.turn)) &&
            std::none_of(m_wanted->begin(), m_wanted->end(), [&](const ArtJob& j) {
                return j.file == job.file && j.pw == job.pw && j.ph == job.ph && j.turn == job.turn;
            }))
            m_wanted->push_back(job);
        return;
    }
    SDL_Texture* t = art(job);
    if (!t)
        return;
    tint = shaded(tint);
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (!turned) {
        // On whole pixels, and pixel for pixel unless its motion stretches it.
        const SDL_FPoint p0 = posed.apply({0, 0}), p1 = posed.apply({w, h});
        float dw = p1.x - p0.x, dh = p1.y - p0.y;
        if (std::abs(dw - static_cast<float>(tw)) < 1 && std::abs(dh - static_cast<float>(th)) < 1) {
            dw = static_cast<float>(tw);
            dh = static_cast<float>(th);
        }
        const SDL_FPoint c = posed.apply({w / 2, h / 2});
        recordCopy(t, {std::round(c.x - dw / 2), std::round(c.y - dh / 2), dw, dh}, tint);
        return;
    }
    // Copied pixel for pixel, centred where the box's centre goes.
    const SDL_FPoint c = posed.apply({w / 2, h / 2});
    recordCopy(t, {std::round(c.x - tw / 2.0f), std::round(c.y - th / 2.0f), static_cast<float>(tw), static_cast<float>(th)},
               tint);
}

std::optional<SDL_Rect> StageRenderer::uprightRect(const std::vector<Point>& outline, const Affine& m)
{
    if (outline.size() != 4 || !upright(m.a, m.b, m.c, m.d))
        return std::nullopt;
    const Point &p0 = outline[0], &p1 = outline[1], &p2 = outline[2], &p3 = outline[3];
    if (p0.y != p1.y || p1.x != p2.x || p2.y != p3.y || p3.x != p0.x || p0.x >= p1.x || p0.y >= p3.y)
        return std::nullopt;
    // The pixels whose centres lie inside, as the triangles would cover them.
    const SDL_FPoint a = m.apply(p0), b = m.apply(p2);
    const int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    return SDL_Rect{x0, y0, static_cast<int>(std::lround(b.x)) - x0, static_cast<int>(std::lround(b.y)) - y0};
}

void StageRenderer::fillPolygon(const std::vector<Point>& outline, SDL_Color color, const Affine& m)
{
    if (outline.size() < 3)
        return;
    color = shaded(color);
    if (std::optional<SDL_Rect> r = uprightRect(outline, m)) {
        if (r->w > 0 && r->h > 0)
            recordFill(*r, color);
        return;
    }
    const std::size_t firstVertex = m_opVertices.size(), firstIndex = m_opIndices.size();
    Point centre{0, 0};
    for (const Point& p : outline) {
        centre.x += p.x / static_cast<double>(outline.size());
        centre.y += p.y / static_cast<double>(outline.size());
    }
    m_opVertices.push_back({m.apply(centre), color, {0, 0}});
    for (const Point& p : outline)
        m_opVertices.push_back({m.apply(p), color, {0, 0}});
    int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        m_opIndices.push_back(0);
        m_opIndices.push_back(1 + i);
        m_opIndices.push_back(1 + (i + 1) % n);
    }
    recordShape(firstVertex, firstIndex);
}

void StageRenderer::fillRing(const std::vector<Point>& outer, const std::vector<Point>& inner, SDL_Color color,
                             const Affine& m)
{
    if (outer.size() != inner.size() || outer.size() < 3)
        return;
    color = shaded(color);
    const std::optional<SDL_Rect> o = uprightRect(outer, m), i = uprightRect(inner, m);
    if (o && i) {
        // Top and bottom bands across, then the two sides between them.
        const SDL_Rect bands[4] = {{o->x, o->y, o->w, i->y - o->y},
                                   {o->x, i->y + i->h, o->w, o->y + o->h - (i->y + i->h)},
                                   {o->x, i->y, i->x - o->x, i->h},
                                   {i->x + i->w, i->y, o->x + o->w - (i->x + i->w), i->h}};
        for (const SDL_Rect& b : bands)
            if (b.w > 0 && b.h > 0)
                recordFill(b, color);
        return;
    }
    const std::size_t firstVertex = m_opVertices.size(), firstIndex = m_opIndices.size();
    int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        m_opVertices.push_back({m.apply(outer[i]), color, {0, 0}});
        m_opVertices.push_back({m.apply(inner[i]), color, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        m_opIndices.insert(m_opIndices.end(), {o0, o1, i0, i0, o1, i1});
    }
    recordShape(firstVertex, firstIndex);
}

TTF_Font* StageRenderer::font(int pixels)
{
    if (!m_ttf.ok() || m_fontMissing)
        return nullptr;
    if (auto it = m_fonts.find(pixels); it != m_fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(kCaptionFont, pixels);
    if (!f) {
        // One failed open switches captions off for all sizes, so the warning comes once and the
        // file is not tried again.
        m_fontMissing = true;
        if (m_warn)
            m_warn(std::string("captions are not drawn: ") + TTF_GetError());
        return nullptr;
    }
    // Matters for captions broken onto two lines, whose shorter line would otherwise sit at the
    // left.
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    m_fonts[pixels] = f;
    return f;
}

const StageRenderer::Text* StageRenderer::text(const std::string& caption, int pixels, int wrapPixels)
{
    std::string key = std::to_string(pixels) + '/' + std::to_string(wrapPixels) + '\x1f' + caption;
    if (auto it = m_texts.find(key); it != m_texts.end())
        return it->second.texture ? &it->second : nullptr;
    TTF_Font* f = font(pixels);
    if (!f)
        return nullptr;
    Text t;
    // White, so one texture serves every caption colour, tinted as it is copied.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, caption.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, wrapPixels)))) {
        t.texture = SDL_CreateTextureFromSurface(m_renderer, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.texture)
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    auto& stored = m_texts[key] = t;
    return stored.texture ? &stored : nullptr;
}

StageRenderer::CaptionSet StageRenderer::setCaption(const std::string& caption, double size, double w, double h,
                                                    double scale, double roomW, double roomH)
{
    roomW = std::max(roomW, w);
    roomH = std::max(roomH, h);
    const int pixels = static_cast<int>(std::lround(size * scale));
    if (pixels < 1 || scale <= 0)
        return {};
    const double least = std::min(size, kMinCaptionSize);
    // The ways to set it: on one line, and broken at spaces onto as many lines as the width
    // needs, at its own size and at the least size.
    struct Way {
        const Text* text;
        double size;
    };
    std::vector<Way> ways;
    if (const Text* one = text(caption, pixels, 0))
        ways.push_back({one, size});
    else
        return {};
    const int wrap = static_cast<int>(std::floor(w * scale));
    if (w > 0 && ways[0].text->w > wrap && caption.find(' ') != std::string::npos && wrap > 0) {
        if (const Text* t = text(caption, pixels, wrap))
            ways.push_back({t, size});
        const int fewest = static_cast<int>(std::lround(least * scale));
        if (fewest >= 1 && fewest < pixels)
            if (const Text* t = text(caption, fewest, wrap))
                ways.push_back({t, least});
    }
    // Each way shrunk to fit, but no smaller than the least size; the one whose letters come out
    // biggest among those that fit, else the one that overruns least. Lines keep to the box's
    // width while any way fits so; only then may they run wider, into the room.
    auto choose = [&](double fitW, double fitH, bool& fitsAll) {
        CaptionSet best;
        double bestLetters = -1, bestOverrun = 0;
        bool bestFits = false;
        for (const Way& way : ways) {
            const double tw = way.text->w / scale, th = way.text->h / scale;
            double f = 1;
            if (fitW > 0)
                f = std::min(f, fitW / tw);
            if (fitH > 0)
                f = std::min(f, fitH / th);
            f = std::max(f, least / way.size);
            const double letters = way.size * f;
            const double overrun = std::max(fitW > 0 ? tw * f / fitW : 0.0, fitH > 0 ? th * f / fitH : 0.0);
            const bool fits = overrun <= 1.0 + 1e-6;
            const bool better = best.text == nullptr || (fits && !bestFits) ||
                                (fits && bestFits && letters > bestLetters + 1e-6) ||
                                (!fits && !bestFits && overrun < bestOverrun);
            if (better) {
                best = {way.text, tw * f, th * f};
                bestLetters = letters;
                bestOverrun = overrun;
                bestFits = fits;
            }
        }
        fitsAll = bestFits;
        return best;
    };
    bool fits = false;
    CaptionSet narrow = choose(w, roomH, fits);
    return fits || roomW <= w ? narrow : choose(roomW, roomH, fits);
}

void StageRenderer::drawCaptionSet(const CaptionSet& set, SDL_Color color, double w, double h, const Affine& m)
{
    if (!set.text || color.a == 0)
        return;
    const double x0 = (w - set.w) / 2, y0 = (h - set.h) / 2;
    copyTexture(set.text->texture, {x0, y0, set.w, set.h}, m, shaded(color));
}

void StageRenderer::drawCaption(const std::string& caption, SDL_Color color, double size, double w, double h,
                                const Affine& m)
{
    if (color.a == 0)
        return;
    drawCaptionSet(setCaption(caption, size, w, h, m.scale()), color, w, h, m);
}

void StageRenderer::copyTexture(SDL_Texture* texture, const Rect& box, const Affine& m, SDL_Color tint)
{
    if (upright(m.a, m.b, m.c, m.d)) {
        const SDL_FPoint p0 = m.apply({box.x, box.y}), p1 = m.apply({box.x + box.w, box.y + box.h});
        recordCopy(texture, {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, tint);
        return;
    }
    // Turned about the box's centre by SDL's own rotation, which is safe at any size.
    const SDL_FPoint c = m.apply({box.x + box.w / 2, box.y + box.h / 2});
    const float dw = static_cast<float>(std::hypot(m.a, m.b) * box.w), dh = static_cast<float>(std::hypot(m.c, m.d) * box.h);
    const SDL_FRect dst{c.x - dw / 2, c.y - dh / 2, dw, dh};
    const double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
    recordCopy(texture, dst, tint, angle == 0 ? 360 : angle);
}

void StageRenderer::drawBanner(const StageView& view, double stageW)
{
    // Puts the banner in the stage's top right corner: on a stage 800 wide it starts at 480.
    Affine m{view.scale, 0, 0, view.scale, view.offsetX + (stageW - kBannerWidth) * view.scale, view.offsetY};
    fillPolygon(shapeOutline("rect", kBannerWidth, kBannerHeight, 1), kBannerFill, m);
    fillRing(shapeOutline("rect", kBannerWidth, kBannerHeight, 0), shapeOutline("rect", kBannerWidth, kBannerHeight, 1),
             kBannerStroke, m);
    drawCaption("Advertisement", kBannerText, 18, kBannerWidth, kBannerHeight, m);
}

SurfacePtr renderStage(Stage& stage, int w, int h, std::string& error, const StageRenderer::Warn& warn)
{
    if (w <= 0 || h <= 0) {
        error = "nothing to draw on a " + std::to_string(w) + "x" + std::to_string(h) + " picture";
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return nullptr;
    }
    // Draws straight into the surface's pixels, so the surface must outlive the renderer.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        error = std::string("cannot draw into a picture: ") + SDL_GetError();
        return nullptr;
    }
    {
        // The inner block destroys the drawer, and with it its textures, before the renderer they
        // belong to.
        StageRenderer drawer(renderer, warn);
        drawer.draw(stage, w, h);
        // SDL may batch drawing commands; flushing makes sure the pixels are in the surface before
        // it is returned.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

namespace {

// The caller says what went wrong, in its one line; libpng would print its own as well.
[[noreturn]] void pngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarned(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: nothing with a destructor may live in this frame.
const char* writePngRows(std::FILE* out, const SDL_Surface& rgba)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "the PNG could not be encoded";
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba.w), static_cast<png_uint_32>(rgba.h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < rgba.h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return nullptr;
}

}  // namespace

bool savePng(const SDL_Surface& rgba, const std::string& file, std::string& error)
{
    auto fail = [&](const std::string& why) {
        error = "cannot write " + file + ": " + why;
        return false;
    };
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32)
        return fail("the picture is not RGBA");
    // The picture is written beside its target and renamed over it only once whole, so a failed
    // write leaves what stood there. Through a link it replaces the file the link points at; a
    // device, a pipe or a folder at the path is never replaced.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::weakly_canonical(file, ec);
    if (ec || target.empty())
        target = file;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail("it is not a regular file");
    std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(std::strerror(errno));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        int e = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(std::strerror(e));
    }
    errno = 0;
    const char* fault = writePngRows(out, rgba);
    bool written = !fault && std::fflush(out) == 0 && ::fsync(fd) == 0;
    int e = errno;  // a write that failed (a full disk) says why; an encoder fault says its own
    written = std::fclose(out) == 0 && written;
    if (!e)
        e = errno;
    if (written && ::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    if (written)
        e = errno;
    ::unlink(temp.c_str());
    return fail(e ? std::string(std::strerror(e)) : std::string(fault ? fault : "the file could not be written"));
}

}  // namespace bs
