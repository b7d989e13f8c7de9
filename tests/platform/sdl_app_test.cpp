#include <atomic>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/window_app.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// A scratch directory of its own per test, removed afterwards.
class ScratchDir {
public:
    ScratchDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("beltsim_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    ~ScratchDir()
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path operator/(const std::string& name) const { return m_dir / name; }

private:
    fs::path m_dir;
};

struct Picture {
    SurfacePtr surface;
    Uint32 at(int x, int y) const
    {
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
    }
};

// Loads a PNG back as RGB in byte order, so pixels read the same whatever the file's format.
Picture loadPng(const fs::path& file)
{
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded)
        return {};
    return {SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0))};
}

// The ready play button is drawn red; the room behind it is dark.
bool reddish(Uint32 c)
{
    int r = c >> 16 & 0xff, g = c >> 8 & 0xff, b = c & 0xff;
    return r > 120 && r > g + 60 && r > b + 60;
}
bool dark(Uint32 c) { return (c >> 16 & 0xff) < 0x40 && (c >> 8 & 0xff) < 0x40 && (c & 0xff) < 0x40; }

void expectStartScreen(const Picture& pic)
{
    ASSERT_TRUE(pic.surface) << IMG_GetError();
    EXPECT_EQ(pic.surface->w, 1280);
    EXPECT_EQ(pic.surface->h, 720);
    std::set<Uint32> colours;
    for (int y = 0; y < pic.surface->h; y += 2)
        for (int x = 0; x < pic.surface->w; x += 2)
            colours.insert(pic.at(x, y));
    EXPECT_GE(colours.size(), 4u) << "background, button, its outline and its caption";
    EXPECT_TRUE(dark(pic.at(10, 10))) << std::hex << pic.at(10, 10);
    EXPECT_TRUE(reddish(pic.at(600, 525))) << "the play button, ready: " << std::hex << pic.at(600, 525);
    EXPECT_TRUE(colours.count(0xffffff)) << "the white PLAY caption";
}

TEST(Screenshot, StartScreenOfTheHeadlessApp)
{
    test::Harness app;
    app.run("wait 3000");
    ScratchDir dir;
    std::string error;
    ASSERT_TRUE(renderScreenshot(app.stage(), dir / "start.png", error)) << error;
    expectStartScreen(loadPng(dir / "start.png"));
}

// The share of the belt's pixels that differ clearly between two pictures of the stage.
double beltChange(const SDL_Surface& a, const SDL_Surface& b)
{
    int changed = 0, total = 0;
    for (int y = 130; y < 610; ++y)
        for (int x = 190; x < 1090; ++x) {
            const Uint8* p = static_cast<const Uint8*>(a.pixels) + y * a.pitch + x * 4;
            const Uint8* q = static_cast<const Uint8*>(b.pixels) + y * b.pitch + x * 4;
            int d = std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
            changed += d > 40;
            ++total;
        }
    return static_cast<double>(changed) / total;
}

TEST(Screenshot, APickedBuckleAndThePushedInBuckleLookClearlyDifferent)
{
    test::Harness app;
    app.run("wait 3000\ntap playButton\ntap selectBuckleLeft\ntap menuItemMagnum\nwait 1000");
    std::string error;
    SurfacePtr picked = renderStage(app.stage(), 1280, 720, error);
    ASSERT_TRUE(picked) << error;
    app.run("tap buckleListLeft.magnumRB\nsettle\nwait 1000");
    SurfacePtr pushed = renderStage(app.stage(), 1280, 720, error);
    ASSERT_TRUE(pushed) << error;
    // Beyond the buckle's move: the slot lights round it, the waiting outline and arrows go.
    EXPECT_GT(beltChange(*picked, *pushed), 0.15);
    // A press changes the picture while its frames run, not for good.
    app.run("tap magnumActiveButton");
    SurfacePtr pressed = renderStage(app.stage(), 1280, 720, error);
    app.run("wait 1000");
    SurfacePtr after = renderStage(app.stage(), 1280, 720, error);
    ASSERT_TRUE(pressed && after) << error;
    EXPECT_GT(beltChange(*pushed, *pressed), 0.002) << "the button is pushed in";
    EXPECT_LT(beltChange(*pushed, *after), beltChange(*pushed, *pressed));
}

// Long captions keep inside the border drawn round them: the laser cards waiting and inserted,
// the Zillion Driver's rider-mode selector (a ring) and transform-out button with the two-word
// modes, and a weapon's name on the plate under it. The letters keep clear of the edge band.
TEST(Screenshot, LongCaptionsStayInsideTheirControls)
{
    const std::string kToLaser = "wait 3000\ntap playButton\ntap displayHenshinBelt.activeButton\n"
                                 "tap areaMenuOther.menuItemLaser\ntap displayCard.activeButton\n";
    const std::string kToZillion = "wait 3000\ntap playButton\ntap displayHenshinBelt.activeButton\n"
                                   "tap areaMenuOther.menuItemZillion\n";
    const std::string kNextMode = "tap displayZillionHenshin.henshinButton\n";
    const std::string kHenshin = "tap areaZillionDriver.loginButtonOver\ntap areaZillionDriver.henshinButton\n";
    const std::string kWeapon = "wait 3000\ntap playButton\ntap displayHenshinWeapon.activeButton\n";
    // On the stage: the laser card and the Zillion side button, each with the part inside its
    // border; a weapon's name plate with its inside.
    const SDL_Rect card{250, 270, 220, 150}, cardInside{264, 270, 192, 150};
    const SDL_Rect side{1150, 310, 110, 110}, sideInside{1162, 322, 86, 86};
    const SDL_Rect weaponName{22, 689, 154, 26}, weaponNameInside{28, 692, 142, 20};
    // A name too long for one line takes two, on a plate grown upward.
    const SDL_Rect longWeaponName{22, 673, 154, 42}, longWeaponNameInside{28, 676, 142, 36};
    const struct {
        std::string steps;
        SDL_Rect box, inside;
        bool ring;   // inside is the circle in the rectangle
        int letter;  // the least value of each channel of a letter's pixel
    } cases[] = {
        {kToLaser + "tap areaMenuList.menuItemBerobaPremium\nwait 500", card, cardInside, false, 250},
        {kToLaser + "tap areaMenuList.menuItemKekeraPremium\ntap laserDriver.areaCard\nwait 1000", card, cardInside,
         false, 250},
        {kToLaser + "tap areaMenuList.menuItemKyuun\ntap laserDriver.areaCard\nwait 1000", card, cardInside, false,
         250},
        {kToZillion + kNextMode + "wait 2000", side, sideInside, true, 250},
        {kToZillion + kNextMode + kNextMode + "wait 2000", side, sideInside, true, 250},
        {kToZillion + kNextMode + kNextMode + kHenshin + "wait 1000", side, sideInside, false, 250},
        {kWeapon + "tap areaMenuOther.menuItemMagnum40x\nwait 500", longWeaponName, longWeaponNameInside, false, 235},
        {kWeapon + "tap areaMenuOther.menuItemZombieBreaker\nwait 500", weaponName, weaponNameInside, false, 235},
        {kWeapon + "tap areaMenuOther.menuItemRaisingsword\nwait 500", weaponName, weaponNameInside, false, 235},
        {kWeapon + "tap areaMenuOther.menuItemNinjaDueler\nwait 500", weaponName, weaponNameInside, false, 235},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        test::Harness app;
        app.run(c.steps);
        std::string error;
        SurfacePtr shot = renderStage(app.stage(), 1280, 720, error);
        ASSERT_TRUE(shot) << error;
        const SDL_Rect& r = c.box;
        const SDL_Rect& in = c.inside;
        const double cx = in.x + in.w / 2.0, cy = in.y + in.h / 2.0;
        int letters = 0, outside = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
                if (p[0] < c.letter || p[1] < c.letter || p[2] < c.letter)
                    continue;
                ++letters;
                const bool inside = c.ring ? std::hypot(x + 0.5 - cx, y + 0.5 - cy) < in.w / 2.0
                                           : x >= in.x && x < in.x + in.w && y >= in.y && y < in.y + in.h;
                outside += !inside;
            }
        EXPECT_GT(letters, 50) << "the caption is drawn";
        EXPECT_EQ(outside, 0) << "letter pixels in the edge band";
    }
}

TEST(Screenshot, UnwritablePathFailsWithAReason)
{
    test::Harness app;
    std::string error;
    EXPECT_FALSE(renderScreenshot(app.stage(), "/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

int runShell(const std::string& command)
{
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Screenshot, CommandLineRunsAScriptFromStdinAndSavesThePicture)
{
    ScratchDir dir;
    fs::path shot = dir / "cli.png";
    int rc = runShell("printf 'wait 3000\\n' | env -u DISPLAY -u WAYLAND_DISPLAY '" BELTSIM_BINARY
                      "' --headless --script - --screenshot '" +
                      shot.string() + "' > '" + (dir / "trace.txt").string() + "'");
    ASSERT_EQ(rc, 0);
    expectStartScreen(loadPng(shot));

    // A picture that cannot be written fails the run.
    rc = runShell("printf 'wait 100\\n' | '" BELTSIM_BINARY
                  "' --headless --script - --screenshot /nonexistent-dir/x.png > /dev/null 2>&1");
    EXPECT_EQ(rc, 1);
}

// Asks the window to close, as its close button does, `delay` ms later on the app's clock.
void closeWindowAfter(Engine& engine, Owner& owner, Millis delay)
{
    engine.loop.after(delay, owner, [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
}

// Runs a shell command and returns its exit status, with what it printed in `out`.
int runCapturing(const std::string& command, std::string& out)
{
    out.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe))
        out += buf;
    int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Window, WithNoDisplayAtAllTheAppSaysSoInOneLineAndExits)
{
    // No display of any kind and no forced driver: SDL would otherwise settle for an invisible
    // window and the app would run until killed (the timeout's 124).
    std::string out;
    int rc = runCapturing("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 '" BELTSIM_BINARY
                          "' 2>&1 < /dev/null",
                          out);
    EXPECT_NE(rc, 0) << out;
    EXPECT_NE(rc, 124) << "still running after 10 s";
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

// The engine loads on a helper thread while the display opens: a broken asset must still stop
// start-up with its own error, with or without a display, and the locale the display was opened
// under must not leak into the rest of the run.
TEST(Window, ABrokenAssetStopsStartUpWhileTheDisplayOpens)
{
    struct Case {
        const char* videoDriver;
        const char* localeBefore;  // nullptr: LC_ALL unset
    } cases[] = {{"dummy", "C.UTF-8"}, {"dummy", nullptr}, {"no-such-driver", "C.UTF-8"}};
    AssetPaths broken;
    broken.library = "/no/such/library";
    for (const Case& c : cases) {
        ::setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
        if (c.localeBefore)
            ::setenv("LC_ALL", c.localeBefore, 1);
        else
            ::unsetenv("LC_ALL");
        try {
            runWindow(broken);
            ADD_FAILURE() << c.videoDriver << ": started without its clip library";
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find("clip library folder is missing"), std::string::npos) << e.what();
        }
        const char* after = std::getenv("LC_ALL");
        if (c.localeBefore) {
            EXPECT_STREQ(after, c.localeBefore) << c.videoDriver;
        } else {
            EXPECT_EQ(after, nullptr) << c.videoDriver << ": LC_ALL left as " << after;
        }
    }
    ::unsetenv("LC_ALL");
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// With no session bus to join, opening the X display must not fork a bus launcher: the fork
// comes while the engine loads on other threads, and its child could block for good on a lock
// they held, so the window never came up. The app runs no program but itself.
TEST(Window, WithNoSessionBusTheDisplayOpensWithoutLaunchingOne)
{
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "strace"})
        if (std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
    ScratchDir dir;
    const fs::path log = dir / "execs.txt", trace = dir / "trace.txt";
    // By the first trace line the display is open.
    std::string out;
    int rc = runCapturing(
        "env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
        "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x480x24' sh -c '"
        "strace -f -qq -e trace=execve -o " + log.string() + " \"" BELTSIM_BINARY "\" --trace > " + trace.string() +
            " 2>&1 & s=$!; i=0; until grep -q \"^[0-9]\" " + trace.string() +
            "; do i=$((i+1)); [ $i -lt 900 ] || break; sleep 0.1; done; kill $(pgrep -P $s); wait $s; "
            "grep -q \"^[0-9]\" " + trace.string() + "' 2>&1",
        out);
    ASSERT_EQ(rc, 0) << "the window did not come up within 90 s: " << out;
    std::vector<std::string> programs;
    std::FILE* f = std::fopen(log.c_str(), "r");
    ASSERT_NE(f, nullptr) << log;
    for (char line[4096]; std::fgets(line, sizeof line, f);)
        if (std::string_view text = line; text.find("execve(") != std::string_view::npos)
            programs.emplace_back(text.substr(0, text.find(',')));
    std::fclose(f);
    ASSERT_FALSE(programs.empty());
    EXPECT_EQ(programs.size(), 1u) << "the app, and:\n" << [&] {
        std::string all;
        for (const std::string& p : programs)
            all += p + "\n";
        return all;
    }();
}

TEST(Window, WithoutASoundDeviceTheAppsOwnLineComesFirst)
{
    // The libraries under SDL have their say while it probes for a device; what the user reads
    // first is the app's one line, and the app runs on without sound.
    std::string out;
    int rc = runCapturing("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-device timeout 3 '" BELTSIM_BINARY
                          "' 2>&1 < /dev/null",
                          out);
    EXPECT_EQ(rc, 124) << "the app should still be running when the timeout ends it: " << out;
    EXPECT_EQ(out.rfind("beltsim: no audio device (", 0), 0u) << out;
    EXPECT_NE(out.find("the sounds are silent"), std::string::npos) << out;
}

TEST(Window, DrawsInSoftwareWithoutAGpuOrWhenTheForcedRendererCannotStart)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The dummy display has no OpenGL, so a forced "opengl" fails and the window still draws.
    for (const char* forced : {"", "opengl"}) {
        ::setenv("SDL_RENDER_DRIVER", forced, 1);
        SDL_Window* window = SDL_CreateWindow("beltsim", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = createWindowRenderer(window);
        ASSERT_NE(renderer, nullptr) << forced;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        if (*forced || !gpuAvailable()) {
            EXPECT_STREQ(info.name, "software") << forced;
        }
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    ::unsetenv("SDL_RENDER_DRIVER");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Window, RunsTheAppOnTheRealClockUntilClosed)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    // The close request comes from the app's own clock, so the run lasts at least that long
    // on the wall clock however slow the machine is.
    Owner owner;
    closeWindowAfter(engine, owner, 400);
    int rc = runWindow(engine);
    EXPECT_EQ(rc, 0);
    EXPECT_GE(engine.loop.now(), 400) << "the clock follows the wall clock";
    EXPECT_LT(engine.loop.now(), 60000) << "the window closed on the request";
}

// Input waits in SDL's queue while the loop is held (a long draw on a loaded machine); each tap
// must still reach the handlers at the time it was made. Two taps on REVOLVE 150 ms apart that
// queue up behind a stall turn the belt and then turn it back.
TEST(Window, TapsQueuedBehindAStallKeepTheirSpacing)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    Owner owner;
    auto finger = [](Uint32 type, Point at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 1;
        e.tfinger.x = static_cast<float>(at.x / 1280);
        e.tfinger.y = static_cast<float>(at.y / 720);
        SDL_PushEvent(&e);
    };
    engine.loop.after(4500, owner, [&engine] { engine.stage().tapClip(engine.shell().at("playButton")); });
    engine.loop.after(5000, owner, [&engine, &finger] {
        const Point revolve = engine.stage().stagePointOf(engine.shell().at("revolveOn"));
        finger(SDL_FINGERDOWN, revolve);
        finger(SDL_FINGERUP, revolve);
        SDL_Delay(150);
        finger(SDL_FINGERDOWN, revolve);
        finger(SDL_FINGERUP, revolve);
        SDL_Delay(100);  // the loop is held past both taps
    });
    closeWindowAfter(engine, owner, 6000);
    ::testing::internal::CaptureStdout();
    const int rc = runWindow(engine, {.trace = true});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find("rotation areaDesireDriver 180"), std::string::npos) << out;
    EXPECT_NE(out.find("rotation areaDesireDriver 360"), std::string::npos) << out;
}

// F11 switches between a window and the whole screen, either way; Escape only leaves the whole
// screen. A key held down (its repeats) switches once.
TEST(Window, F11FillsTheScreenAndEscapeLeavesIt)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    Owner owner;
    auto key = [](SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    struct Step {
        SDL_Keycode sym;
        bool repeat;
    };
    const Step steps[] = {{SDLK_ESCAPE, false}, {SDLK_F11, false}, {SDLK_F11, true}, {SDLK_ESCAPE, false},
                          {SDLK_F11, false}, {SDLK_F11, false}};
    // One step at a time: the window's state is read once the key before has been handled (on a
    // loaded machine a timer can come due before a key pushed earlier is read), then the next
    // key goes in.
    std::vector<bool> full;
    std::size_t next = 0;
    std::function<void()> step = [&] {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN) > 0) {
            engine.loop.after(10, owner, step);
            return;
        }
        // The app's window is the only one; window ids only grow within a run.
        SDL_Window* w = nullptr;
        for (Uint32 id = 1; !w && id < 10000; ++id)
            w = SDL_GetWindowFromID(id);
        ASSERT_NE(w, nullptr);
        full.push_back((SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
        if (next == std::size(steps)) {
            closeWindowAfter(engine, owner, 0);
            return;
        }
        key(steps[next].sym, steps[next].repeat);
        ++next;
        engine.loop.after(50, owner, step);
    };
    engine.loop.after(200, owner, step);
    ASSERT_EQ(runWindow(engine), 0);
    EXPECT_EQ(full, (std::vector<bool>{false, false, true, true, false, true, false}));
}

// A real X server holds the clicks made while the loop is busy (a long draw on a loaded machine)
// until the loop reads them; each must still reach the handlers at the time it was made. Two
// clicks on REVOLVE 150 ms apart during a stall turn the belt and then turn it back.
TEST(Window, ClicksHeldByTheXServerDuringAStallKeepTheirSpacing)
{
    for (const char* tool : {"Xvfb", "xdotool"})
        if (std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t server = ::fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    struct Server {
        pid_t pid;
        ~Server()
        {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    } stopServer{server};
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    const std::string display = ":" + number;
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    Owner owner;
    engine.loop.after(4500, owner, [&engine] { engine.stage().tapClip(engine.shell().at("playButton")); });
    engine.loop.after(5000, owner, [&engine, &owner, display] {
        SDL_Window* w = nullptr;
        for (Uint32 id = 1; !w && id < 10000; ++id)
            w = SDL_GetWindowFromID(id);
        ASSERT_NE(w, nullptr);
        int x = 0, y = 0, ww = 0, wh = 0;
        SDL_GetWindowPosition(w, &x, &y);
        SDL_GetWindowSize(w, &ww, &wh);
        const StageView v = StageView::fit(1280, 720, ww, wh);
        const Point revolve = engine.stage().stagePointOf(engine.shell().at("revolveOn"));
        const int px = x + static_cast<int>(v.offsetX + revolve.x * v.scale);
        const int py = y + static_cast<int>(v.offsetY + revolve.y * v.scale);
        const std::string clicks = "DISPLAY=" + display + " xdotool mousemove " + std::to_string(px) + " " +
                                   std::to_string(py) + " click 1 sleep 0.15 click 1";
        // The clicks come while the loop is held, and wait in the X server. The loop is held until
        // xdotool has sent both, however long a loaded machine takes to start it.
        const Uint64 stallStart = SDL_GetTicks64();
        auto sent = std::make_shared<std::atomic<bool>>(false);
        std::thread([clicks, sent] {
            std::system(clicks.c_str());
            *sent = true;
        }).detach();
        for (int waited = 0; !*sent && waited < 20000; waited += 10)
            SDL_Delay(10);
        SDL_Delay(100);
        closeWindowAfter(engine, owner, static_cast<Millis>(SDL_GetTicks64() - stallStart) + 2000);
    });
    ::testing::internal::CaptureStdout();
    const int rc = runWindow(engine, {.trace = true});
    const std::string out = ::testing::internal::GetCapturedStdout();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::unsetenv("DISPLAY");
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find("rotation areaDesireDriver 180"), std::string::npos) << out;
    EXPECT_NE(out.find("rotation areaDesireDriver 360"), std::string::npos) << out;
}

TEST(Window, WithoutADisplayExplainsAndFails)
{
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    Engine engine;
    ::testing::internal::CaptureStderr();
    int rc = runWindow(engine);
    std::string err = ::testing::internal::GetCapturedStderr();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
}

}  // namespace
}  // namespace bs
