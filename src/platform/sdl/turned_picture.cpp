/*
 * Turns an RGBA surface by inverse mapping: each output pixel is traced back into the source and
 * blended from the four texels around that spot. The output is sized first, then a row worker
 * fills it, either in one call or split into bands across up to four threads. The threads share
 * the source read-only and write separate rows, so they need no lock. The caller owns the returned
 * surface.
 */
#include "platform/sdl/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace bs {

namespace {

// A texel premultiplied by its alpha, so smoothing never darkens the edges.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

Premul texel(const SDL_Surface& s, int x, int y)
{
    // Outside the picture counts as fully transparent, so border pixels fade out and callers may
    // ask for neighbours one step past the edge.
    if (x < 0 || y < 0 || x >= s.w || y >= s.h)
        return {};
    const Uint8* p = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch + x * 4;
    const float a = p[3] / 255.0f;
    return {p[0] * a, p[1] * a, p[2] * a, static_cast<float>(p[3])};
}

}  // namespace

SDL_Surface* turnPicture(const SDL_Surface& src, double degrees)
{
    if (src.format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_SetError("only an RGBA picture can be turned");
        return nullptr;
    }
    const double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    // A hair under whole pixels, so exact quarter turns keep the picture's own size.
    const int w = std::max(1, static_cast<int>(std::ceil(std::abs(cs) * src.w + std::abs(sn) * src.h - 1e-6)));
    // A 100 by 50 picture comes out 50 by 100 at 90 degrees, and 107 by 107 at 45.
    const int h = std::max(1, static_cast<int>(std::ceil(std::abs(sn) * src.w + std::abs(cs) * src.h - 1e-6)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out)
        return nullptr;
    // Each output pixel's centre, turned back into the source: u = cs dx + sn dy, v = -sn dx + cs dy
    // about the centres, sampled between the four nearest texels.
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            Uint8* row = static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
            const double dy = y + 0.5 - h / 2.0;
            for (int x = 0; x < w; ++x) {
                const double dx = x + 0.5 - w / 2.0;
                // The last 0.5 goes from pixel centres to texel indices: with no turn, x = 0 gives
                // u = 0, exactly the first texel.
                const double u = cs * dx + sn * dy + src.w / 2.0 - 0.5;
                const double v = -sn * dx + cs * dy + src.h / 2.0 - 0.5;
                Uint8* p = row + x * 4;
                if (u <= -1 || v <= -1 || u >= src.w || v >= src.h) {
                    p[0] = p[1] = p[2] = p[3] = 0;
                    continue;
                }
                // Floor, not a plain cast: u = -0.25 must give x0 = -1 and fx = 0.75, where
                // truncation would give 0 and a negative weight.
                const int x0 = static_cast<int>(std::floor(u)), y0r = static_cast<int>(std::floor(v));
                const float fx = static_cast<float>(u - x0), fy = static_cast<float>(v - y0r);
                const Premul t00 = texel(src, x0, y0r), t10 = texel(src, x0 + 1, y0r);
                const Premul t01 = texel(src, x0, y0r + 1), t11 = texel(src, x0 + 1, y0r + 1);
                const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
                const float a = t00.a * w00 + t10.a * w10 + t01.a * w01 + t11.a * w11;
                // Alpha that would round to 0 is written as clear, which also keeps the division
                // below away from zero.
                if (a < 0.5f) {
                    p[0] = p[1] = p[2] = p[3] = 0;
                    continue;
                }
                // Undoes the premultiplying: red 200 half covered by an opaque texel sums to 100
                // with a = 127.5, so k = 2 restores 200.
                const float k = 255.0f / a;
                auto channel = [&](float v00, float v10, float v01, float v11) {
                    return static_cast<Uint8>(std::clamp((v00 * w00 + v10 * w10 + v01 * w01 + v11 * w11) * k + 0.5f,
                                                         0.0f, 255.0f));
                };
                p[0] = channel(t00.r, t10.r, t01.r, t11.r);
                p[1] = channel(t00.g, t10.g, t01.g, t11.g);
                p[2] = channel(t00.b, t10.b, t01.b, t11.b);
                p[3] = static_cast<Uint8>(std::min(255.0f, a + 0.5f));
            }
        }
    };
    // A screen-sized picture is shared out by rows.
    const int lanes = static_cast<int>(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 4));
    if (static_cast<long>(w) * h < (1 << 20) || lanes == 1) {
        rows(0, h);
        return out;
    }
    std::vector<std::thread> helpers;
    // Each band starts where the previous one ends, so no row is missed or done twice even when h
    // does not divide evenly.
    for (int k = 1; k < lanes; ++k)
        helpers.emplace_back(rows, h * k / lanes, h * (k + 1) / lanes);
    rows(0, h / lanes);
    // The workers hold references to this function's locals, so all must finish before it returns.
    for (std::thread& t : helpers)
        t.join();
    return out;
}

}  // namespace bs
