#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/sdl/renderer.h"
#include "mini_stage.h"
#include "platform/stage.h"
#include "stage_parts.h"

namespace bs {
namespace {

// Root (400x300) holds a holder (200x200) holding a 100x20 bar off its centre; the bar turns
// green on "on".
constexpr const char* kLibrary = R"({"classes": [
  {"class": "Root", "size": [400, 300], "look": {"shape": "rect", "fill": "#101010"},
   "children": [{"name": "holder", "class": "Holder", "rect": [100, 50, 200, 200]}]},
  {"class": "Holder", "look": {"shape": "rect", "fill": "#203040"},
   "children": [{"name": "bar", "class": "Bar", "rect": [20, 30, 100, 20]}]},
  {"class": "Bar", "frames": 2, "labels": {"off": 1, "on": 2},
   "look": {"shape": "rect", "fill": "#ff0000", "labels": {"on": {"fill": "#00ff00"}}}},
  {"class": "Caption", "size": [200, 60], "look": {"shape": "rect", "fill": "#0000ff", "text": "WWW", "textColor": "#ffff00",
   "textSize": 30}},
  {"class": "RoundButton", "size": [100, 100], "look": {"shape": "circle", "fill": "#0000ff", "text": "REMOVE",
   "textColor": "#ffff00", "textSize": 30}}
]})";

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kRoot{0x10, 0x10, 0x10};
constexpr Rgb kHolder{0x20, 0x30, 0x40};
constexpr Rgb kRed{0xff, 0, 0};
constexpr Rgb kGreen{0, 0xff, 0};

Rgb pixel(const SDL_Surface& s, Point p)
{
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    if (x < 0 || y < 0 || x >= s.w || y >= s.h)
        return {-1, -1, -1};
    const Uint8* px = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {px[0], px[1], px[2]};  // RGBA32 is byte order
}

class RenderTest : public ::testing::Test, protected test::StageParts {
protected:
    RenderTest()
    {
        library.loadText(kLibrary, "render_test.json");
        library.validate();
        stage.start("Root");
    }

    SurfacePtr render(int w, int h)
    {
        std::string error;
        SurfacePtr s = renderStage(stage, w, h, error);
        EXPECT_TRUE(s) << error;
        return s;
    }
    Clip& holder() { return stage.root().at("holder"); }
    // A clip of a library class put on top of the root at (x, y).
    Clip& place(const char* cls, double x, double y)
    {
        auto clip = stage.create(cls, cls);
        clip->setPosition(x, y);
        return stage.root().addOnTop(std::move(clip));
    }
    Clip& bar() { return stage.root().at({"holder", "bar"}); }
    // A point of the bar's own box, in stage coordinates.
    Point onBar(Point local) { return toParent(holder().box(), holder().rotation(), toParent(bar().box(), bar().rotation(), local)); }

};

struct Turn {
    double holder;
    double bar;
};

void PrintTo(const Turn& t, std::ostream* os) { *os << "holder " << t.holder << " deg, bar " << t.bar << " deg"; }

std::string turnName(const ::testing::TestParamInfo<Turn>& info)
{
    auto deg = [](double d) { return (d < 0 ? "minus" : "") + std::to_string(static_cast<int>(std::abs(d))); };
    return "holder" + deg(info.param.holder) + "_bar" + deg(info.param.bar);
}

class RotatedRender : public RenderTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(RotatedRender, ShapesFollowTheTurnOfEveryAncestor)
{
    holder().setRotation(GetParam().holder);
    bar().setRotation(GetParam().bar);
    SurfacePtr s = render(400, 300);
    ASSERT_TRUE(s);
    // Inside the bar (away from its edges) is red; just beside its long sides is the holder.
    for (Point local : {Point{8, 10}, Point{50, 10}, Point{92, 10}, Point{30, 4}, Point{70, 16}})
        EXPECT_EQ(pixel(*s, onBar(local)), kRed) << "bar point " << local.x << "," << local.y;
    for (Point local : {Point{50, -12}, Point{50, 32}, Point{20, 40}})
        EXPECT_EQ(pixel(*s, onBar(local)), kHolder) << "beside the bar " << local.x << "," << local.y;
}

INSTANTIATE_TEST_SUITE_P(Turns, RotatedRender,
                         ::testing::Values(Turn{0, 0}, Turn{0, 90}, Turn{0, 30}, Turn{45, 0}, Turn{90, 45},
                                           Turn{-120, 200}),
                         turnName);

TEST_F(RenderTest, LetterboxedOutputMatchesTheInputMapping)
{
    // A square output: the 4:3 stage is scaled by 2 and centred between bars top and bottom.
    SurfacePtr s = render(800, 800);
    ASSERT_TRUE(s);
    StageView view = StageView::fit(400, 300, 800, 800);
    EXPECT_EQ(pixel(*s, {400, 50}), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(*s, {400, 750}), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(*s, {4, 104}), kRoot);
    Point out = view.toOutput(onBar({50, 10}));
    EXPECT_EQ(pixel(*s, out), kRed);
    // Mapping the drawn pixel back hits the control drawn there.
    bar().onTap([] {});
    EXPECT_EQ(stage.hitTest(view.toStage(out)), &bar());
    EXPECT_EQ(stage.hitTest(view.toStage({400, 50})), nullptr);
}

TEST_F(RenderTest, LookFollowsTheLabelAndHiddenSubtreesAreSkipped)
{
    Point centre = onBar({50, 10});
    bar().gotoAndStop("on");
    SurfacePtr s = render(400, 300);
    EXPECT_EQ(pixel(*s, centre), kGreen);

    holder().setVisible(false);
    s = render(400, 300);
    EXPECT_EQ(pixel(*s, centre), kRoot);
    EXPECT_EQ(pixel(*s, {110, 60}), kRoot);
}

// Calls fn(x, y, colour) for every pixel of a rendering, sampled at the pixel's centre.
template <class F>
void eachPixel(const SDL_Surface& s, F fn)
{
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            fn(x, y, pixel(s, {x + 0.5, y + 0.5}));
}

bool isCaptionYellow(Rgb p) { return p.r > 200 && p.g > 200 && p.b < 60; }

TEST_F(RenderTest, CaptionIsDrawnInTheTextColourInsideItsBox)
{
    Clip& c = place("Caption", 20, 20);
    SurfacePtr s = render(400, 300);
    ASSERT_TRUE(s);
    int text = 0, box = 0, outside = 0;
    eachPixel(*s, [&](int x, int y, Rgb p) {
        bool inside = x >= c.box().x && x < c.box().x + c.box().w && y >= c.box().y && y < c.box().y + c.box().h;
        text += inside && isCaptionYellow(p);
        box += inside && p == Rgb{0, 0, 0xff};
        outside += !inside && isCaptionYellow(p);
    });
    EXPECT_GT(text, 100) << "the caption's glyphs";
    EXPECT_GT(box, 100) << "the caption's box";
    EXPECT_EQ(outside, 0);
}

// A round button's face is a disc inside its rim (84% of its radius on the moulded art): a word
// fitted to the full width of its box would run over the rim at both ends.
TEST_F(RenderTest, ARoundButtonsCaptionStaysOnItsFace)
{
    Clip& b = place("RoundButton", 150, 100);
    SurfacePtr s = render(400, 300);
    ASSERT_TRUE(s);
    const double cx = b.box().x + 50, cy = b.box().y + 50, face = 50 * 0.84;
    int text = 0, offFace = 0;
    eachPixel(*s, [&](int x, int y, Rgb p) {
        if (!isCaptionYellow(p))
            return;
        ++text;
        offFace += std::hypot(x + 0.5 - cx, y + 0.5 - cy) > face;
    });
    EXPECT_GT(text, 50) << "the caption's glyphs";
    EXPECT_EQ(offFace, 0);
}

TEST_F(RenderTest, BannerStripAppearsAtTheTopRightOnceShown)
{
    Point strip{400 - 300, 8};  // inside the 320x50 strip, away from its caption
    SurfacePtr before = render(400, 300);
    EXPECT_EQ(pixel(*before, strip), kRoot);
    ads.showBanner("unit");
    SurfacePtr after = render(400, 300);
    EXPECT_EQ(pixel(*after, strip), (Rgb{236, 236, 240}));
    EXPECT_NE(pixel(*after, {400 - 330, 8}), (Rgb{236, 236, 240}));  // left of the strip
    EXPECT_NE(pixel(*after, {100, 56}), (Rgb{236, 236, 240}));       // below the strip
}

// More captions in one frame than the renderer keeps between frames: every one of them is drawn,
// however many came before it in the frame.
TEST(CaptionCache, AFrameOfMoreCaptionsThanItKeepsDrawsThemAll)
{
    constexpr int kCols = 30, kRows = 20, kCell = 40;
    std::string classes, children;
    for (int i = 0; i < kCols * kRows; ++i) {
        const std::string name = "Label" + std::to_string(i);
        classes += ",{\"class\": \"" + name + "\", \"size\": [" + std::to_string(kCell) +
                   ", 20], \"look\": {\"text\": \"" + std::to_string(i) +
                   "\", \"textColor\": \"#ffff00\", \"textSize\": 12}}";
        children += std::string(i ? "," : "") + "{\"name\": \"l" + std::to_string(i) + "\", \"class\": \"" + name +
                    "\", \"rect\": [" + std::to_string(i % kCols * kCell) + ", " + std::to_string(i / kCols * 20) +
                    ", " + std::to_string(kCell) + ", 20]}";
    }
    test::MiniStage mini(R"({"classes": [{"class": "Root", "size": [1200, 400], "look": {"shape": "rect", "fill": "#101010"},
      "children": [)" + children + "]}" + classes + "]}");
    std::string error;
    SurfacePtr s = renderStage(*mini.stage, kCols * kCell, kRows * 20, error);
    ASSERT_TRUE(s) << error;
    std::vector<int> lit(kCols * kRows, 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            lit[y / 20 * kCols + x / kCell] += isCaptionYellow(pixel(*s, {x + 0.5, y + 0.5}));
    int blank = 0;
    for (int n : lit)
        blank += n == 0;
    EXPECT_EQ(blank, 0) << "captions not drawn";
}

TEST(ColorParsing, AcceptsHexWithOptionalAlphaOnly)
{
    auto c = parseColor("#12aBcD");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->r, 0x12);
    EXPECT_EQ(c->g, 0xab);
    EXPECT_EQ(c->b, 0xcd);
    EXPECT_EQ(c->a, 255);
    auto t = parseColor("#00000080");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->a, 0x80);
    for (const char* bad : {"", "#", "123456", "#12345", "#1234567", "#12345g", "red"})
        EXPECT_FALSE(parseColor(bad)) << bad;
}

}  // namespace
}  // namespace bs
