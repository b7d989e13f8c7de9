// Every caption of the clip library as it is laid out there: big enough to read beside its
// neighbours at stage size, and a word of its own rather than a placeholder or a code.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/clip_library.h"
#include "platform/sdl/renderer.h"

namespace fs = std::filesystem;

namespace {

constexpr double kLeastTextPixels = 14;
constexpr double kRoundTextWidth = 0.72;  // of a circle's box, as the renderer lays a caption on it

// The size a caption's letters come out at in a box of w x h stage points, laid out as the
// renderer may lay it: on one line, or broken at its spaces to the box's width, whichever is
// bigger; either shrinks to fit the box. 0 when the font cannot be read.
double laidOutPixels(const std::string& text, double size, double w, double h)
{
    const int pixels = static_cast<int>(std::lround(size));
    TTF_Font* font = TTF_OpenFont(bs::kCaptionFont, pixels);
    if (!font)
        return 0;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    auto fitAt = [&](int wrap) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrap));
        if (!s)
            return 0.0;
        const double fit = std::min({1.0, w / s->w, h / s->h});
        SDL_FreeSurface(s);
        return fit;
    };
    double fit = fitAt(0);
    if (text.find(' ') != std::string::npos)
        fit = std::max(fit, fitAt(static_cast<int>(std::floor(w))));
    TTF_CloseFont(font);
    return size * fit;
}

std::vector<std::string> upperWords(const std::string& text)
{
    std::vector<std::string> out;
    std::string w;
    for (const char c : text + ' ') {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            w += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

// Words that only stand in for a drawing or a name still to come.
const std::set<std::string> kPlaceholders = {"FIRE", "PRESS", "TEXT", "LABEL", "CAPTION", "TODO", "PLACEHOLDER",
                                             "NAME", "TITLE", "XXX"};

bool isRomanOrLetter(const std::string& w)
{
    return w.size() == 1 || w.find_first_not_of("IVX") == std::string::npos;
}

// What is wrong with a caption's words, or empty: a placeholder word, or a run of letters and
// numerals that reads as a code ("X IX") rather than a name.
std::string wordFault(const std::string& text)
{
    const auto words = upperWords(text);
    if (!words.empty() && std::ranges::all_of(words, [](const auto& w) { return kPlaceholders.contains(w); }))
        return "a placeholder word";
    if (words.size() >= 2 && std::ranges::all_of(words, isRomanOrLetter))
        return "letters and numerals only";
    return {};
}

TEST(CaptionLayout, FaultsAreCaught)
{
    EXPECT_FALSE(wordFault("FIRE").empty());
    EXPECT_FALSE(wordFault("Press").empty());
    EXPECT_TRUE(wordFault("Tap a buckle, then press its button.").empty());
    EXPECT_FALSE(wordFault("X IX").empty());
    EXPECT_TRUE(wordFault("BOOST X IX").empty());
    EXPECT_TRUE(wordFault("BOOST MARK II").empty());
    EXPECT_TRUE(wordFault("X").empty());

    bs::TtfSession ttf;
    ASSERT_TRUE(ttf.ok());
    // A long name in a narrow tile shrinks, unless it may break onto a second line.
    EXPECT_LT(laidOutPixels("BOOSTMARKIIIGOLD", 16, 140, 60), kLeastTextPixels);
    EXPECT_GE(laidOutPixels("BOOST GOLD MARK III", 16, 140, 60), kLeastTextPixels);
    EXPECT_NEAR(laidOutPixels("JET", 20, 200, 60), 20, 1e-9);
}

struct Shown {
    std::string where, text;
    double pixels;
};

TEST(CaptionLayout, EveryCaptionIsReadableAndNamesWhatItShows)
{
    bs::TtfSession ttf;
    ASSERT_TRUE(ttf.ok()) << TTF_GetError();
    bs::ClipLibrary library;
    library.loadDirectory(fs::path(BELTSIM_ASSET_DIR) / "library");
    library.validate();

    // Each class at each size it is placed at, with where it is placed, for the message.
    std::map<std::tuple<std::string, double, double>, std::string> boxes;
    for (const auto& [parent, def] : library.classes())
        for (const auto& p : def.children)
            for (const auto& s : p.spans)
                boxes.emplace(std::tuple{p.className, s.rect.w, s.rect.h}, parent + "." + p.name);

    std::vector<Shown> shown;
    for (const auto& [key, where] : boxes) {
        const auto& [cls, w, h] = key;
        const bs::ClipClassDef* def = library.find(cls);
        std::vector<bs::LookStyle> styles{def->look.base};
        for (const auto& [label, _] : def->labels)
            styles.push_back(def->look.resolve(label));
        std::set<std::string> seen;
        for (const auto& st : styles) {
            if (!st.text || st.text->empty() || !seen.insert(*st.text).second)
                continue;
            const double width = st.shape.value_or("none") == "circle" ? w * kRoundTextWidth : w;
            shown.push_back({where + " (" + cls + ")", *st.text,
                             laidOutPixels(*st.text, st.textSize.value_or(24), width, h)});
        }
    }
    ASSERT_GT(shown.size(), 200u);

    std::string small, words;
    for (const auto& s : shown) {
        if (s.pixels < kLeastTextPixels)
            small += "\n  " + s.where + " \"" + s.text + "\": " + std::to_string(s.pixels) + " px";
        if (const auto f = wordFault(s.text); !f.empty())
            words += "\n  " + s.where + " \"" + s.text + "\": " + f;
    }
    EXPECT_TRUE(small.empty()) << "captions smaller than " << kLeastTextPixels << " px at stage size:" << small;
    EXPECT_TRUE(words.empty()) << "captions that are no names:" << words;
}

}  // namespace
