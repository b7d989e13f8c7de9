/*
 * Draws a small stage into a pixel surface and checks the colours at chosen points. The fixture
 * writes its pictures to a temporary folder, points the library there, loads the JSON classes and
 * starts the root. A test then sets the button's frame or adds clips, renders, and reads pixels
 * back. Complaints from the renderer gather in one list over all renders of a test, so a test can
 * check both what was drawn and what was reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/renderer.h"
#include "platform/stage.h"
#include "stage_parts.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// A 200x100 root holding a 100x50 button whose "active" label, five frames long, shows green
// art pressed in; "none" is a plain red shape. A long caption sits in a narrow box below.
constexpr const char* kLibrary = R"({"classes": [
  {"class": "Root", "size": [200, 100], "look": {"shape": "rect", "fill": "#000000"},
   "children": [{"name": "button", "class": "Button", "rect": [50, 10, 100, 50]},
                {"name": "caption", "class": "Long", "rect": [40, 62, 120, 36]}]},
  {"class": "Button", "frames": 6, "labels": {"none": 1, "active": 2}, "stops": [1],
   "look": {"shape": "rect", "fill": "#ff0000",
            "labels": {"active": {"art": "art/green.svg", "motion": "press"}}}},
  {"class": "Long", "look": {"shape": "none", "text": "WIDE WORDS HERE", "textColor": "#ffffff", "textSize": 16}},
  {"class": "Broken", "size": [40, 40], "look": {"shape": "rect", "art": "art/broken.svg"}}
]})";

constexpr const char* kGreen = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="0" y="0" width="100" height="50" fill="#00ff00"/></svg>
)";

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb pixel(const SDL_Surface& s, int x, int y)
{
    // Rows are stepped by pitch, the row length in bytes, which may be more than width * 4. The
    // caller must keep x and y inside the surface, and its pixels must be four bytes with red,
    // green and blue first.
    const Uint8* px = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {px[0], px[1], px[2]};
}

class ArtRender : public ::testing::Test, protected test::StageParts {
protected:
    ArtRender()
    {
        // The folder has to exist first, as an ofstream that cannot open its file fails silently.
        // Each temporary stream closes at the end of its statement, so the pictures are complete
        // before the library loads.
        fs::create_directories(m_root / "art");
        std::ofstream(m_root / "art" / "green.svg") << kGreen;
        std::ofstream(m_root / "art" / "broken.svg") << "this is no picture";
        library.setArtRoot(m_root);
        library.loadText(kLibrary, "art_test.json");
        library.validate();
        stage.start("Root");
    }
    ~ArtRender() override
    {
        // The error code overload reports a failed removal in ec rather than throwing out of a
        // destructor.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    SurfacePtr render()
    {
        std::string error;
        SurfacePtr s = renderStage(stage, 200, 100, error, [this](const std::string& w) { warnings.push_back(w); });
        EXPECT_TRUE(s) << error;
        return s;
    }
    Clip& button() { return stage.root().at("button"); }

    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path m_root = fs::temp_directory_path() / ("beltsim_art_" + std::to_string(::getpid()));
    std::vector<std::string> warnings;
};

TEST_F(ArtRender, ALabelWithArtDrawsItInsteadOfTheShape)
{
    // (100, 35) is the centre of the button: 50 + 100 / 2 across and 10 + 50 / 2 down.
    SurfacePtr plain = render();
    EXPECT_EQ(pixel(*plain, 100, 35), (Rgb{255, 0, 0})) << "no art: the shape";
    button().gotoAndStop(6);  // the last frame of "active": let go again
    SurfacePtr art = render();
    EXPECT_EQ(pixel(*art, 100, 35), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(*art, 52, 12), (Rgb{0, 255, 0})) << "the art fills its box";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ArtRender, APressShowsTheArtPushedInThenLetGoOverItsFrames)
{
    // Near the box's corner: uncovered while pressed in, covered once let go.
    auto corner = [&] {
        SurfacePtr s = render();
        return pixel(*s, 53, 13);
    };
    auto centreShade = [&] {
        // The art is pure green, so the green channel alone tells the shade, and 255 means not
        // darkened.
        SurfacePtr s = render();
        return pixel(*s, 100, 35).g;
    };
    button().gotoAndStop(2);
    EXPECT_EQ(corner(), (Rgb{0, 0, 0}));
    int pressed = centreShade();
    button().gotoAndStop(4);
    int halfway = centreShade();
    button().gotoAndStop(6);
    EXPECT_EQ(corner(), (Rgb{0, 255, 0}));
    EXPECT_LT(pressed, halfway) << "darker while pushed in";
    EXPECT_LT(halfway, 255);
    EXPECT_EQ(centreShade(), 255);
}

TEST_F(ArtRender, AnUnreadablePictureWarnsOnceAndDrawsNothing)
{
    // At x 0 and 150 the two 40-wide clips lie on either side of the button, which spans 50 to
    // 150, so (20, 20) has only the first clip and the root under it.
    for (double x : {0.0, 150.0}) {
        auto broken = stage.create("Broken", "broken");
        broken->setPosition(x, 0);
        stage.root().addOnTop(std::move(broken));
    }
    SurfacePtr s = render();
    ASSERT_TRUE(s);
    EXPECT_EQ(pixel(*s, 20, 20), (Rgb{0, 0, 0})) << "the root beneath still shows";
    ASSERT_EQ(warnings.size(), 1u) << "two clips, one picture that fails";
    EXPECT_NE(warnings[0].find("broken.svg is not drawn: not an SVG picture"), std::string::npos) << warnings[0];
}

TEST_F(ArtRender, ALongCaptionBreaksOntoTwoLinesRatherThanShrinking)
{
    SurfacePtr s = render();
    // The bounds start inside out: with no bright pixel found, bottom stays -1 and top 100, and
    // the assertion below fails.
    int top = 100, bottom = -1, left = 200, right = -1;
    for (int y = 62; y < 98; ++y)
        for (int x = 40; x < 160; ++x)
            if (pixel(*s, x, y).r > 128) {
                // White letters on the black root pass the red test. The button is red too, but it
                // ends at y 60, above the first row scanned.
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(bottom, top) << "the caption is drawn";
    // One line of 16 px letters is under 20 px tall; two are well over.
    EXPECT_GT(bottom - top, 22) << "two lines";
    EXPECT_LE(right - left, 120) << "inside its box";
}

}  // namespace
}  // namespace bs
