// The window draws a frame only when the stage says something drawn may have changed (its
// change count, or the banner). So a picture drawn from the stage may differ from the last one
// only when the count has moved: a look that changes silently would stay unseen in the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "drawn_target.h"
#include "harness.h"
#include "platform/ads.h"
#include "platform/clip.h"

namespace bs {
namespace {

constexpr int kW = 640, kH = 360;  // half size: every part still shows, at a quarter of the cost

bool samePicture(const SDL_Surface& a, const SDL_Surface& b)
{
    for (int y = 0; y < kH; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, kW * 4) != 0)
            return false;
    return true;
}

void reachable(Clip& c, std::vector<Clip*>& out)
{
    if (!c.alive() || !c.visible())
        return;
    if (c.handlesTaps())
        out.push_back(&c);
    for (const auto& k : c.children())
        reachable(*k, out);
}

// Watches the stage as the window does and draws it, whole, after every step.
class Watcher {
public:
    explicit Watcher(test::Harness& app) : m_app(app)
    {
        m_last.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        look("start");
    }

    void look(const std::string& step)
    {
        Stage& stage = m_app.stage();
        m_app.dropTapMarkers();
        ASSERT_TRUE(m_target.drawer && m_last) << SDL_GetError();
        m_target.draw(stage);
        const SDL_Surface& now = *m_target.surface;
        const bool told = stage.changeCount() != m_count || stage.ads().bannerShown() != m_banner;
        if (m_drawn && !told) {
            EXPECT_TRUE(samePicture(*m_last, now)) << "the picture changed with no change noted, after: " << step;
        }
        for (int y = 0; y < kH; ++y)
            std::memcpy(static_cast<Uint8*>(m_last->pixels) + y * m_last->pitch,
                        static_cast<const Uint8*>(now.pixels) + y * now.pitch, kW * 4);
        m_drawn = true;
        m_count = stage.changeCount();
        m_banner = stage.ads().bannerShown();
    }

private:
    test::Harness& m_app;
    DrawnTarget m_target{{}, std::size_t{16} << 20, kW, kH};
    SurfacePtr m_last;
    bool m_drawn = false;
    std::uint64_t m_count = 0;
    bool m_banner = false;
};

// Scripted roads through each belt and the weapons, then random taps and pauses: after every
// step, and every 100 ms of a pause, a changed picture comes with a changed count.
TEST(RedrawNotice, APictureChangesOnlyWithANotedChange)
{
    const char* const roads[] = {
        // The laser belt's modes: the mode window lights at a sound's end.
        "tap displayHenshinBelt.activeButton|tap areaMenuOther.menuItemLaser|wait 1200|tap laserDriver.areaCard|"
        "wait 3000|tap laserDriver.butonOver|wait 2500|tap laserDriver.leverButton|wait 700|"
        "tap laserDriver.leverButton|wait 100|tap laserDriver.leverButton|wait 1500|tap laserDriver.butonOver|wait 1500",
        // Boost buckle in and transformed, the belt turned.
        "tap selectBuckleLeft|tap areaMenuList.menuItemBoost|tap buckleListLeft.boostRB|wait 1500|"
        "tap buckleListLeft.boostActiveButton|wait 3000|tap revolveOn|wait 1500",
        // The Vision belt through its henshin.
        "tap displayHenshinBelt.activeButton|tap areaMenuOther.menuItemVision|wait 1200|"
        "tap displayVisionBuckle.activeButton|tap areaMenuList.menuItemMagnum|tap areaVisionDriver.areaBuckle.magnumRB|"
        "wait 2000|tap areaVisionDriver.loginButtonOver|wait 1500|tap areaVisionDriver.henshinButton|wait 3000",
    };
    for (const char* road : roads) {
        SCOPED_TRACE(road);
        test::Harness app;
        app.run("net up\nwait 3000\ntap playButton\nsettle");
        Watcher watch(app);
        std::string steps = road;
        for (std::size_t at = 0; at <= steps.size();) {
            std::size_t end = steps.find('|', at);
            if (end == std::string::npos)
                end = steps.size();
            const std::string step = steps.substr(at, end - at);
            at = end + 1;
            if (step.rfind("wait ", 0) == 0) {
                for (int ms = std::stoi(step.substr(5)); ms > 0; ms -= 100) {
                    app.run("wait " + std::to_string(std::min(ms, 100)));
                    watch.look(step);
                }
            } else {
                app.run(step);
                watch.look(step);
            }
        }
        EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    }

    for (unsigned seed : {7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::Harness app;
        app.run("net up\nwait 3000\ntap playButton\nsettle");
        Watcher watch(app);
        std::mt19937 rng(seed);
        for (int step = 0; step < 300; ++step) {
            std::vector<Clip*> controls;
            reachable(app.stage().root(), controls);
            ASSERT_FALSE(controls.empty());
            Clip* c = controls[rng() % controls.size()];
            const std::string path = c->path();
            app.stage().guarded([&] { app.stage().tapClip(*c); });
            watch.look("tap " + path);
            for (int pause = static_cast<int>(rng() % 8); pause > 0; --pause) {
                app.run("wait 100");
                watch.look("a pause after tap " + path);
            }
        }
    }
}

}  // namespace
}  // namespace bs
