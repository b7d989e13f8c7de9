#pragma once
// Pictures of the whole stage for tests that read what is drawn: one stage point a pixel.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/sdl/renderer.h"

namespace bs::test {

struct Rgb {
    int r, g, b;
};

// A fresh picture of the stage, 1280x720 unless told.
inline SurfacePtr pictureOf(Harness& app, int w = 1280, int h = 720)
{
    std::string error;
    SurfacePtr shot = renderStage(app.stage(), w, h, error);
    EXPECT_TRUE(shot) << error;
    return shot;
}

inline Rgb at(const SDL_Surface& s, int x, int y)
{
    const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

inline void forEachPixel(const SDL_Rect& box, const std::function<void(int, int)>& fn)
{
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            fn(x, y);
}

// Two colours told apart: by more than `by` in some channel.
inline bool differs(const Rgb& p, const Rgb& q, int by = 40)
{
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > by;
}

// The share of a rectangle's pixels that differ between two pictures.
inline double changedShare(const SDL_Surface& a, const SDL_Surface& b, const SDL_Rect& box, int by = 40)
{
    int changed = 0;
    forEachPixel(box, [&](int x, int y) { changed += differs(at(a, x, y), at(b, x, y), by); });
    return static_cast<double>(changed) / (box.w * box.h);
}

// A clip's rectangle on the stage; on the turned belt too, where its corners swap (turns are
// whole half-turns, so the box stays upright).
inline SDL_Rect stageRect(const Clip& c)
{
    Point a{0, 0}, b{c.box().w, c.box().h};
    for (const Clip* k = &c; k->parent(); k = k->parent()) {
        a = toParent(k->box(), k->rotation(), a);
        b = toParent(k->box(), k->rotation(), b);
    }
    const int x0 = int(std::lround(std::min(a.x, b.x))), y0 = int(std::lround(std::min(a.y, b.y)));
    return {x0, y0, int(std::lround(std::max(a.x, b.x))) - x0, int(std::lround(std::max(a.y, b.y))) - y0};
}

inline SDL_Rect stageRect(Harness& app, const std::string& path) { return stageRect(app.runner.find(path)); }

// A clip's printed word, taken off its look for as long as this lives: the picture without it,
// against the picture with it, is the word's own ink. The look belongs to the harness's own
// library, so no other test sees the change.
class CaptionOff {
public:
    explicit CaptionOff(const Clip& clip) : m_look(const_cast<ClipClassDef&>(clip.def()).look), m_saved(m_look)
    {
        m_look.base.text.reset();
        for (auto& [label, style] : m_look.byLabel)
            style.text.reset();
    }
    ~CaptionOff() { m_look = m_saved; }
    CaptionOff(const CaptionOff&) = delete;
    CaptionOff& operator=(const CaptionOff&) = delete;

private:
    Look& m_look;
    Look m_saved;
};

// A word of `size` stage pixels printed on a clip's look, in every label, for as long as this
// lives; the look belongs to the harness's own library, as with CaptionOff.
class CaptionOn {
public:
    CaptionOn(const Clip& clip, const std::string& word, double size)
        : m_look(const_cast<ClipClassDef&>(clip.def()).look), m_saved(m_look)
    {
        m_look.base.text = word;
        m_look.base.textSize = size;
        for (auto& [label, style] : m_look.byLabel)
            style.text.reset(), style.textSize.reset();
    }
    ~CaptionOn() { m_look = m_saved; }
    CaptionOn(const CaptionOn&) = delete;
    CaptionOn& operator=(const CaptionOn&) = delete;

private:
    Look& m_look;
    Look m_saved;
};

// The share of a stage rectangle's pixels that pass `test`, in a fresh picture of the stage.
inline double shareOf(Harness& app, const SDL_Rect& box, const std::function<bool(const Rgb&)>& test)
{
    SurfacePtr shot = pictureOf(app);
    if (!shot)
        return 0.0;
    int passed = 0;
    forEachPixel(box, [&](int x, int y) { passed += test(at(*shot, x, y)); });
    return static_cast<double>(passed) / (box.w * box.h);
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double luminance(const Rgb& c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The median colour of a rectangle, channel by channel.
inline Rgb medianOf(const SDL_Surface& s, const SDL_Rect& box)
{
    std::vector<int> ch[3];
    forEachPixel(box, [&](int x, int y) {
        const Rgb c = at(s, x, y);
        ch[0].push_back(c.r), ch[1].push_back(c.g), ch[2].push_back(c.b);
    });
    for (auto& v : ch)
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return {ch[0][ch[0].size() / 2], ch[1][ch[1].size() / 2], ch[2][ch[2].size() / 2]};
}

// How well marks of either shade stand out of the most common ground (the median) of some
// rectangles: the contrast ratio of that ground to the farther of the 2nd and 98th percentile
// luminance.
inline double standOut(const SDL_Surface& s, std::initializer_list<SDL_Rect> boxes)
{
    std::vector<double> l;
    for (const SDL_Rect& box : boxes)
        forEachPixel(box, [&](int x, int y) { l.push_back(luminance(at(s, x, y))); });
    std::sort(l.begin(), l.end());
    auto ratio = [](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
    const double ground = l[l.size() / 2];
    return std::max(ratio(ground, l[l.size() / 50]), ratio(ground, l[l.size() * 49 / 50]));
}

// How unlike two masks of one rectangle are: the share of what either covers that only one
// covers (0: the same shape, 1: nothing in common). `covered` is what either covers.
inline double unlikeShare(const std::vector<bool>& a, const std::vector<bool>& b, int* covered = nullptr)
{
    int both = 0, either = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        both += a[k] && b[k];
        either += a[k] || b[k];
    }
    if (covered)
        *covered = either;
    return 1.0 - double(both) / std::max(either, 1);
}

}  // namespace bs::test
