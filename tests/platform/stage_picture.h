#pragma once
// Pictures of the whole stage for tests that read what is drawn: one stage point a pixel.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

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
inline SDL_Rect stageRect(Harness& app, const std::string& path)
{
    const Clip& c = app.runner.find(path);
    Point a{0, 0}, b{c.box().w, c.box().h};
    for (const Clip* k = &c; k->parent(); k = k->parent()) {
        a = toParent(k->box(), k->rotation(), a);
        b = toParent(k->box(), k->rotation(), b);
    }
    const int x0 = int(std::lround(std::min(a.x, b.x))), y0 = int(std::lround(std::min(a.y, b.y)));
    return {x0, y0, int(std::lround(std::max(a.x, b.x))) - x0, int(std::lround(std::max(a.y, b.y))) - y0};
}

}  // namespace bs::test
