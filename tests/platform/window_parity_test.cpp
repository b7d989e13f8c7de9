// Whole sessions played twice, once by the headless runner's point commands and once with the
// real mouse on the real window under a virtual X display; what a user meets (sounds started,
// ended and stopped, screens and frames gone to) must come out in the same order.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "platform/sdl/renderer.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& tool)
{
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// A session is one step a line:
//   click|down|up @PATH    the pointer at the centre of the clip as it is when the step runs
//   up away                a release where no control lies (after a press on one: a drag off it)
//   up outside             a release outside the window; headless, away from every control
//   until LINE             run until a trace line starting with LINE comes (a press held on)
//   wait MS                the next step comes MS later
//   shot NAME              the window's picture is taken (headless, nothing happens)
//   move @PATH|away        the pointer moves there, held down or not
// After a click or a release everything it set going plays out before the next step, unless
// a wait follows it.
struct Session {
    const char* name;
    const char* steps;
    std::vector<std::string> shows;  // what the headless run must show, in order
    // A clip that a hold sends to a frame on every display frame: how many such lines come
    // depends on how long a real hand holds, so they are left out of the comparison.
    std::string heldClip = {};
};

const char kPlay[] = "until playfrom playButton 84\nclick @playButton\n";

const Session kSessions[] = {
    {"DesireDualOnFinishAndRevolve",
     "click @selectBuckleLeft\nclick @areaMenuList.menuItemMagnum\n"
     "click @selectBuckleRight\nclick @areaMenuList.menuItemZombie\n"
     "click @buckleListLeft.magnumRB\nclick @buckleListRight.zombieRB\n"
     "click @buckleListLeft.magnumRB.magnumActiveButton\n"
     "click @buckleListRight.zombieRB.activeZombieButton\n"
     "click @revolveOn\n",
     {"sound magnumSetSound", "sound zombieSetSound", "sound dualOnSound", "sound readyFightOtherSound",
      "sound magnumFinishNameSound", "sound victoryFinishSound", "rotation areaDesireDriver 180"}},
    {"VisionBeltThenLaserCard",
     "click @displayHenshinBelt.activeButton\nclick @areaMenuOther.menuItemVision\n"
     "click @displayVisionBuckle.activeButton\nclick @areaMenuList.menuItemMagnum\n"
     "click @areaVisionDriver.areaBuckle.magnumRB\nclick @areaVisionDriver.loginButtonOver\n"
     "click @areaVisionDriver.henshinButton\nclick @areaVisionDriver.areaBuckle.magnumRB.magnumActiveButton\n"
     "click @displayHenshinBelt.activeButton\nclick @areaMenuOther.menuItemLaser\n"
     "click @displayCard.activeButton\nclick @areaMenuList.menuItemBeroba\n"
     "click @laserDriver.areaCard\nclick @laserDriver.butonOver\n"
     "click @laserDriver.leverButton\nclick @laserDriver.butonOver\n",
     {"goto root vision", "sound remoteMagnumSetSound", "sound visionGlareHenshinSound", "sound visionUpgradeSound",
      "goto root laser", "goto laserDriver.areaCard.beroba ready", "sound laserRaiserLeverSound"}},
    // Presses that come while the one before still sounds.
    {"BoostQuickPresses",
     "click @selectBuckleLeft\nclick @areaMenuList.menuItemBoost\nclick @buckleListLeft.boostRB\n"
     "click @buckleListLeft.boostActiveButton\n"
     "click @buckleListLeft.boostActiveButton\nwait 150\nclick @buckleListLeft.boostActiveButton\n"
     "click @buckleListLeft.boostActiveButton\nwait 150\nclick @buckleListLeft.boostActiveButton\n",
     {"sound boostHenshinSound", "sound boostActive2Sound", "loop boostTimeLoopSound", "sound boostActive2Sound",
      "sound boostFinishNameSound", "sound boostFinishSound"}},
    // The two hold controls, and drags off a control and out of the window.
    {"FeverLeverAndBreakerBlade",
     "click @selectBuckleLeft\nclick @areaMenuList.menuSelectUpgrade\nclick @areaMenuList.menuItemFeverslotMagnum\n"
     "click @buckleListLeft.feverslotRB\n"
     "down @buckleListLeft.feverslotActiveButton\nuntil loop feverslotLeverLoopSound\n"
     "up @buckleListLeft.feverslotActiveButton\n"
     "down @revolveOn\nup away\n"
     "click @displayHenshinWeapon.activeButton\nclick @areaMenuOther.menuItemZombieBreaker\n"
     "down @breakerWeapon.activeButtonOver\nuntil loop zombieBreakerLoopLongAttackSound\n"
     "up @breakerWeapon.activeButtonOver\n"
     "down @breakerWeapon.activeButtonOver\nup outside\nuntil loop zombieBreakerLoopLongAttackSound\n"
     "click @breakerWeapon.activeButtonOver\n"
     "click @breakerWeapon.activeButtonOver\n",
     {"loop feverslotLoopSound", "loop feverslotLeverLoopSound", "sound feverslotSelectedSound",
      "sound feverslotMagnum", "sound feverslotMagnumHenshin", "sound zombieBreakerSound",
      "loop zombieBreakerLoopLongAttackSound", "sound zombieBreakerLongAttackEndSound",
      "loop zombieBreakerLoopLongAttackSound", "sound zombieBreakerLongAttackEndSound",
      "sound zombieBreakerAttackSound"},
     "areaDesireDriver.buckleListLeft.feverslotRB.selectedAnimation"},
};

// A trace line without its time.
std::string untimed(const std::string& line)
{
    auto space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

// The lines a user meets. The connectivity check and the start screen's idle loop depend on
// the network and on how long the start screen shows; debug logs are no part of it.
std::vector<std::string> userLines(const std::vector<std::string>& lines, const std::string& heldClip)
{
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        const std::string kind = l.substr(0, l.find(' '));
        static const char* const kKinds[] = {"sound", "loop", "end", "stop", "stopall", "goto", "playfrom",
                                             "visible", "rotation", "error"};
        if (std::none_of(std::begin(kKinds), std::end(kKinds), [&](const char* k) { return kind == k; }))
            continue;
        if (startsWith(l, "goto areaNetwork ") || l == "playfrom playButton 84" ||
            (!heldClip.empty() && startsWith(l, "goto " + heldClip + " ")))
            continue;
        out.push_back(l);
    }
    return out;
}

// How many times a hold sent its clip to a frame.
std::size_t heldSteps(const std::vector<std::string>& lines, const std::string& heldClip)
{
    if (heldClip.empty())
        return 0;
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return startsWith(l, "goto " + heldClip + " ");
    }));
}

// The session run headless; on the way it writes the window's plan: the same points, and
// after each step the line that ends it, to await.
class HeadlessRun {
public:
    explicit HeadlessRun(const Session& s) : m_session(s) {}

    std::string plan;
    std::string shots;  // where the window's pictures go: this, the shot's name, ".xwd"

    void run()
    {
        std::vector<std::string> steps;
        std::istringstream in(std::string(kPlay) + m_session.steps);
        for (std::string line; std::getline(in, line);)
            steps.push_back(line);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i]);
            step(steps[i], i + 1 < steps.size() && startsWith(steps[i + 1], "wait "));
            if (::testing::Test::HasFailure())
                return;
        }
    }
    std::vector<std::string> lines() const { return m_app.trace().lines(); }
    Stage& stage() { return m_app.stage(); }
    Clip& find(const std::string& path) { return m_app.runner.find(path); }

private:
    void step(const std::string& line, bool waitFollows)
    {
        const std::size_t mark = lines().size();
        const std::string verb = line.substr(0, line.find(' '));
        const std::string arg = line.substr(verb.size() + 1);
        if (verb == "until") {
            untilNew(arg, mark);
            return;
        }
        if (verb == "wait") {
            m_app.runner.command(line);
            plan += line + "\n";
            return;
        }
        if (verb == "shot") {
            plan += "shot " + shots + arg + ".xwd\n";
            return;
        }
        if (arg == "outside") {
            m_app.runner.command("release");
            plan += "upout\n";
        } else {
            Point p = arg == "away" ? bare() : stage().stagePointOf(m_app.runner.find(arg.substr(1)));
            char xy[64];
            std::snprintf(xy, sizeof xy, "%.1f %.1f", p.x, p.y);
            if (verb == "move")
                stage().pointerMove(p);
            else
                m_app.runner.command(verb + " " + xy);
            plan += verb + " " + xy + "\n";
        }
        if (verb == "down" || verb == "move" || waitFollows)
            return;
        m_app.runner.command("settle");
        awaitLast(mark);
    }

    // Runs events until a line after `mark` starts with `prefix`; the window awaits that line.
    void untilNew(const std::string& prefix, std::size_t mark)
    {
        EventLoop& loop = stage().loop();
        const Millis limit = loop.now() + 60000;
        for (;;) {
            const auto all = lines();
            for (std::size_t i = mark; i < all.size(); ++i)
                if (startsWith(all[i], prefix)) {
                    await(all, all[i]);
                    return;
                }
            if (!loop.runOne(limit)) {
                ADD_FAILURE() << "never came: " << prefix;
                return;
            }
        }
    }

    // The last line a user meets that the step brought, if any.
    void awaitLast(std::size_t mark)
    {
        const auto all = lines();
        const auto mine = userLines({all.begin() + static_cast<long>(mark), all.end()}, m_session.heldClip);
        if (!mine.empty())
            await(all, mine.back());
    }
    void await(const std::vector<std::string>& all, const std::string& line)
    {
        plan += "await " + std::to_string(std::count(all.begin(), all.end(), line)) + " " + line + "\n";
    }

    // A stage point no control covers, the first on a coarse grid.
    Point bare()
    {
        for (double y = 20; y < stage().height(); y += 40)
            for (double x = 20; x < stage().width(); x += 40)
                if (!stage().hitTest({x, y}))
                    return {x, y};
        ADD_FAILURE() << "every point of the stage lies on a control";
        return {0, 0};
    }

    const Session& m_session;
    test::Harness m_app;
};

// Starts the window session under its own virtual display; returns the child's id.
pid_t startWindow(const std::string& cmd)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::vector<std::string> readLines(const fs::path& file)
{
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

// Where two sequences part, with a few lines of each from there.
std::string parting(const std::vector<std::string>& headless, const std::vector<std::string>& window)
{
    std::size_t i = 0;
    while (i < headless.size() && i < window.size() && headless[i] == window[i])
        ++i;
    auto from = [i](const std::vector<std::string>& v) {
        std::string s;
        for (std::size_t k = i; k < v.size() && k < i + 8; ++k)
            s += "    " + v[k] + "\n";
        return s.empty() ? "    (nothing)\n" : s;
    };
    return "they part at line " + std::to_string(i + 1) + "\n  headless:\n" + from(headless) + "  window:\n" +
           from(window);
}

TEST(WindowParity, SessionsShowTheSameInTheWindowAsHeadless)
{
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "xdotool"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it); the real-window test cannot run";

    struct Run {
        const Session* session;
        std::vector<std::string> headless;
        std::size_t heldSteps;
        fs::path trace, plan;
        pid_t pid = -1;
    };
    std::vector<Run> runs;
    Point stage;
    const std::string stem = (fs::temp_directory_path() / ("beltsim_parity_" + std::to_string(::getpid()))).string();
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        HeadlessRun headless(s);
        headless.run();
        if (HasFailure())
            return;
        const auto lines = headless.lines();
        test::TraceView view(lines);
        EXPECT_TRUE(view.hasInOrder(s.shows)) << "the session does not do what it is meant to:\n" << view.str();
        EXPECT_FALSE(view.has("error")) << view.str();
        stage = {headless.stage().width(), headless.stage().height()};
        Run r{&s, userLines(lines, s.heldClip), heldSteps(lines, s.heldClip), stem + "_" + s.name + ".txt",
              stem + "_" + s.name + ".plan"};
        std::ofstream(r.plan) << headless.plan;
        runs.push_back(r);
    }

    // The windows run side by side, each on a display of its own; numbers are sought from a
    // start of their own so that two sessions do not race for the same one.
    const int base = 200 + static_cast<int>(::getpid() % 200) * 4;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        r.pid = startWindow("env -u SDL_VIDEODRIVER xvfb-run -a -n " + std::to_string(base + static_cast<int>(i)) +
                            " -s '-screen 0 1280x1024x24' bash '" BELTSIM_SOURCE_DIR
                            "/tests/platform/window_parity.sh' '" BELTSIM_BINARY "' '" +
                            r.trace.string() + "' '" + r.plan.string() + "' " + std::to_string(stage.x) + " " +
                            std::to_string(stage.y) + " > '" + r.trace.string() +
                            ".log' 2>&1");
        ASSERT_GT(r.pid, 0);
    }
    for (Run& r : runs) {
        int status = 0;
        ::waitpid(r.pid, &status, 0);
        SCOPED_TRACE(r.session->name);
        std::vector<std::string> untimedLines;
        for (const auto& l : readLines(r.trace))
            untimedLines.push_back(untimed(l));
        const std::vector<std::string> window = userLines(untimedLines, r.session->heldClip);
        const bool ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool same = window == r.headless;
        // A real hand holds at least as long as the runner did: it lets go only after the line
        // the runner let go at.
        const bool turned = heldSteps(untimedLines, r.session->heldClip) >= r.heldSteps;
        EXPECT_TRUE(ran) << joined(readLines(r.trace.string() + ".log")) << parting(r.headless, window);
        EXPECT_TRUE(same) << parting(r.headless, window);
        EXPECT_TRUE(turned) << "the real press on " << r.session->heldClip << " turned it fewer times than the runner's";
        if (!(ran && same && turned)) {
            ADD_FAILURE() << "the window's trace and its plan are kept: " << r.trace << ", " << r.plan;
            continue;
        }
        std::error_code ec;
        for (const char* ext : {"", ".err", ".log"})
            fs::remove(r.trace.string() + ext, ec);
        fs::remove(r.plan, ec);
    }
}

// An XWD picture of a window, as xwd writes it: a big-endian header, colours, then the rows.
struct WindowPicture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB a pixel
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * w + x]; }
};

std::optional<WindowPicture> readXwd(const fs::path& file, std::string& why)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto card = [&](std::size_t k) {
        const std::size_t i = k * 4;
        return i + 4 <= d.size() ? (std::uint32_t{d[i]} << 24) | (std::uint32_t{d[i + 1]} << 16) |
                                       (std::uint32_t{d[i + 2]} << 8) | d[i + 3]
                                 : 0u;
    };
    const std::uint32_t headerSize = card(0), format = card(2), width = card(4), height = card(5),
                        byteOrder = card(7), bpp = card(11), perLine = card(12), redMask = card(14),
                        greenMask = card(15), blueMask = card(16), colours = card(19);
    if (d.size() < 100 || format != 2 || bpp != 32 || width == 0 || height == 0 || width > 8192 || height > 8192) {
        why = "not a 32-bit ZPixmap XWD picture (" + std::to_string(d.size()) + " bytes)";
        return std::nullopt;
    }
    const std::size_t start = headerSize + std::size_t{colours} * 12;
    if (start + std::size_t{perLine} * height > d.size()) {
        why = "the picture's rows are cut short";
        return std::nullopt;
    }
    auto channel = [](std::uint32_t v, std::uint32_t mask) {
        if (!mask)
            return 0u;
        while (!(mask & 1)) {
            mask >>= 1;
            v >>= 1;
        }
        return (v & mask) * 255 / mask;
    };
    WindowPicture pic{static_cast<int>(width), static_cast<int>(height), {}};
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = d.data() + start + std::size_t{y} * perLine + std::size_t{x} * 4;
            const std::uint32_t v = byteOrder == 0 ? p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24)
                                                   : (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
            pic.rgb.push_back(channel(v, redMask) << 16 | channel(v, greenMask) << 8 | channel(v, blueMask));
        }
    return pic;
}

// Holding the real mouse down on a button sinks it in for as long as it is held: the picture
// inside the button differs from the idle one; slid off, still down, the button is up again.
// What the session traces is what the headless run traces, the same as before the held look.
TEST(WindowParity, AHeldButtonLooksHeldAndTracesAsHeadless)
{
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "xdotool", "xwd"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it); the real-window test cannot run";
    const std::string button = "buckleListLeft.magnumRB.magnumActiveButton";
    const Session hold{"HeldMagnumButton",
                       "click @selectBuckleLeft\nclick @areaMenuList.menuItemMagnum\nclick @buckleListLeft.magnumRB\n"
                       "wait 1000\nshot idle\ndown @buckleListLeft.magnumRB.magnumActiveButton\nwait 300\nshot held\n"
                       "move away\nwait 200\nshot slid\nmove @buckleListLeft.magnumRB.magnumActiveButton\n"
                       "up @buckleListLeft.magnumRB.magnumActiveButton\n",
                       {"sound magnumSetSound", "sound magnumActiveSound", "sound magnumHenshinSound"}};
    const std::string stem = (fs::temp_directory_path() / ("beltsim_hold_" + std::to_string(::getpid()))).string();
    HeadlessRun headless(hold);
    headless.shots = stem + "_";
    headless.run();
    if (HasFailure())
        return;
    test::TraceView view(headless.lines());
    ASSERT_TRUE(view.hasInOrder(hold.shows)) << "the session does not do what it is meant to:\n" << view.str();
    // The button's rectangle on the stage, as the headless run left it.
    const Clip& c = headless.find(button);
    Point a{0, 0}, b{c.box().w, c.box().h};
    for (const Clip* k = &c; k->parent(); k = k->parent()) {
        a = toParent(k->box(), k->rotation(), a);
        b = toParent(k->box(), k->rotation(), b);
    }
    const fs::path trace = stem + ".txt", plan = stem + ".plan";
    std::ofstream(plan) << headless.plan;
    const Stage& stage = headless.stage();
    const std::string cmd = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x1024x24' bash '" BELTSIM_SOURCE_DIR
                            "/tests/platform/window_parity.sh' '" BELTSIM_BINARY "' '" +
                            trace.string() + "' '" + plan.string() + "' " + std::to_string(stage.width()) + " " +
                            std::to_string(stage.height()) + " > '" + trace.string() + ".log' 2>&1";
    const int status = std::system(cmd.c_str());
    std::vector<std::string> untimedLines;
    for (const auto& l : readLines(trace))
        untimedLines.push_back(untimed(l));
    const std::vector<std::string> window = userLines(untimedLines, "");
    const std::vector<std::string> expected = userLines(headless.lines(), "");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << joined(readLines(trace.string() + ".log")) << parting(expected, window);
    EXPECT_EQ(window, expected) << parting(expected, window);

    std::string why;
    const auto idle = readXwd(stem + "_idle.xwd", why);
    ASSERT_TRUE(idle) << why;
    const auto held = readXwd(stem + "_held.xwd", why);
    ASSERT_TRUE(held) << why;
    const auto slid = readXwd(stem + "_slid.xwd", why);
    ASSERT_TRUE(slid) << why;
    ASSERT_EQ(idle->w, held->w);
    ASSERT_EQ(idle->h, held->h);
    ASSERT_EQ(idle->w, slid->w);
    ASSERT_EQ(idle->h, slid->h);
    const StageView fit = StageView::fit(stage.width(), stage.height(), idle->w, idle->h);
    const Point p0 = fit.toOutput({std::min(a.x, b.x), std::min(a.y, b.y)}),
                p1 = fit.toOutput({std::max(a.x, b.x), std::max(a.y, b.y)});
    // The share of the button's pixels that differ between two pictures.
    auto changedShare = [&](const WindowPicture& one, const WindowPicture& other) {
        int changed = 0, all = 0;
        for (int y = static_cast<int>(p0.y); y < static_cast<int>(p1.y) && y < one.h; ++y)
            for (int x = static_cast<int>(p0.x); x < static_cast<int>(p1.x) && x < one.w; ++x) {
                const std::uint32_t u = one.at(x, y), v = other.at(x, y);
                int most = 0;
                for (int shift : {0, 8, 16})
                    most = std::max(most, std::abs(static_cast<int>((u >> shift) & 0xff) -
                                                   static_cast<int>((v >> shift) & 0xff)));
                changed += most > 40;
                ++all;
            }
        EXPECT_GT(all, 100) << "the button is not on the window's picture";
        return static_cast<double>(changed) / std::max(all, 1);
    };
    EXPECT_GT(changedShare(*idle, *held), 0.2) << "held";
    EXPECT_LT(changedShare(*idle, *slid), 0.01) << "the pointer slid off, still down";
    std::error_code ec;
    if (!HasFailure())
        for (const std::string& f : {trace.string(), trace.string() + ".err", trace.string() + ".log", plan.string(),
                                    stem + "_idle.xwd", stem + "_held.xwd", stem + "_slid.xwd"})
            fs::remove(f, ec);
}

}  // namespace
}  // namespace bs
