// The real window filling a screen of its own, as on a touch panel: a bare X server with no
// window manager, where only the app itself can move and size its window.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "platform/sdl/shared_library.h"
#include "stage_picture.h"

namespace bs {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr auto kPatience = std::chrono::seconds(60);  // for anything awaited; the machine may be loaded

bool onPath(const std::string& tool)
{
    return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs `cmd` with the shell and returns what it printed.
std::string output(const std::string& cmd)
{
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        ::pclose(p);
    }
    return out;
}

// A child process, ended when this goes.
class Child {
public:
    explicit Child(const std::function<void()>& exec)
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            exec();
            ::_exit(127);
        }
    }
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool running() const { return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid = -1;
};

// The screen's pixels, through the Xlib the app's SDL uses too.
class Screen {
public:
    explicit Screen(const std::string& display)
    {
        m_x.bind(m_open, "XOpenDisplay");
        m_x.bind(m_close, "XCloseDisplay");
        m_x.bind(m_root, "XDefaultRootWindow");
        m_x.bind(m_getImage, "XGetImage");
        m_x.bind(m_getPixel, "XGetPixel");
        m_x.bind(m_destroy, "XDestroyImage");
        if (m_x.error().empty())
            m_display = m_open(display.c_str());
    }
    ~Screen()
    {
        if (m_display)
            m_close(m_display);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    bool ok() const { return m_display != nullptr; }

    SurfacePtr grab()
    {
        XImage* image = m_getImage(m_display, m_root(m_display), 0, 0, kScreenW, kScreenH, AllPlanes, ZPixmap);
        if (!image)
            return nullptr;
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                unsigned long v = m_getPixel(image, x, y);
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = static_cast<Uint8>(v >> 16);
                p[1] = static_cast<Uint8>(v >> 8);
                p[2] = static_cast<Uint8>(v);
                p[3] = 255;
            }
        m_destroy(image);
        return s;
    }

private:
    SharedLibrary m_x{"libX11.so.6"};
    decltype(&::XOpenDisplay) m_open = nullptr;
    decltype(&::XCloseDisplay) m_close = nullptr;
    decltype(&::XDefaultRootWindow) m_root = nullptr;
    decltype(&::XGetImage) m_getImage = nullptr;
    unsigned long (*m_getPixel)(XImage*, int, int) = nullptr;
    int (*m_destroy)(XImage*) = nullptr;
    Display* m_display = nullptr;
};

// The share of the screen's pixels (every other one each way) that differ clearly from the
// stage's picture at its own size scaled up to the screen.
double mismatch(const SDL_Surface& screen, const SDL_Surface& stage)
{
    const double f = static_cast<double>(stage.w) / screen.w;
    int differ = 0, seen = 0;
    for (int y = 0; y < screen.h; y += 2)
        for (int x = 0; x < screen.w; x += 2) {
            const int sx = std::min(stage.w - 1, static_cast<int>((x + 0.5) * f));
            const int sy = std::min(stage.h - 1, static_cast<int>((y + 0.5) * f));
            ++seen;
            differ += test::differs(test::at(screen, x, y), test::at(stage, sx, sy), 64);
        }
    return static_cast<double>(differ) / seen;
}

class WindowScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (!onPath(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it); the real-window test cannot run";
        std::string dirTemplate = (fs::temp_directory_path() / "beltsim_screens_XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(dirTemplate.data()));
        m_dir = dirTemplate;
    }
    void TearDown() override
    {
        m_app.reset();
        m_server.reset();
        std::error_code ec;
        if (!HasFailure() && !m_dir.empty())
            fs::remove_all(m_dir, ec);
        else if (!m_dir.empty())
            std::cerr << "pictures and trace kept in " << m_dir << "\n";
    }

    // A bare X server: no window manager ever starts on it. Its number is picked away from the
    // low ones that other tests' servers take by themselves at the same moment (two servers
    // finding one free number together both answer to it); a taken number is passed over.
    void startServer()
    {
        for (int attempt = 0, number = 200 + ::getpid() % 700; attempt < 20; ++attempt, ++number) {
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            const std::string display = ":" + std::to_string(number), fd = std::to_string(fds[1]);
            const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
            auto server = std::make_unique<Child>([&] {
                ::close(fds[0]);
                int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, STDERR_FILENO);
                ::execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                         "-nolisten", "tcp", static_cast<char*>(nullptr));
            });
            ::close(fds[1]);
            std::string ready;
            char ch;
            while (::read(fds[0], &ch, 1) == 1 && ch != '\n')
                ready += ch;
            ::close(fds[0]);
            if (ready == std::to_string(number)) {
                m_server = std::move(server);
                m_display = display;
                return;
            }
        }
        FAIL() << "Xvfb did not start";
    }

    void startApp()
    {
        const std::string trace = (m_dir / "trace.txt").string();
        m_app = std::make_unique<Child>([&] {
            ::setenv("DISPLAY", m_display.c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::unsetenv("SDL_VIDEODRIVER");
            ::unsetenv("WAYLAND_DISPLAY");
            int out = ::open(trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = ::open((trace + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::execl(BELTSIM_BINARY, BELTSIM_BINARY, "--fullscreen", "--trace", static_cast<char*>(nullptr));
        });
    }

    std::string traceText() const
    {
        std::ifstream in(m_dir / "trace.txt");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // Waits for `done`, the app running meanwhile; false when it never comes.
    bool await(const std::function<bool()>& done)
    {
        for (auto until = Clock::now() + kPatience; Clock::now() < until;) {
            if (done())
                return true;
            if (!m_app || !m_app->running())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool awaitTrace(const std::string& text)
    {
        return await([&] { return traceText().find(text) != std::string::npos; });
    }

    std::string xdotool(const std::string& args) const
    {
        return output("DISPLAY=" + m_display + " xdotool " + args + " 2>/dev/null");
    }
    // The app window's place on the screen: "X,Y WxH".
    std::string geometry() const
    {
        std::string id = xdotool("search --name '^beltsim$'");
        id = id.substr(0, id.find('\n'));
        if (id.empty())
            return "no window";
        std::istringstream in(xdotool("getwindowgeometry --shell " + id));
        std::string x, y, w, h;
        for (std::string line; std::getline(in, line);) {
            auto eq = line.find('=');
            std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            (key == "X" ? x : key == "Y" ? y : key == "WIDTH" ? w : key == "HEIGHT" ? h : key) = value;
        }
        return x + "," + y + " " + w + "x" + h;
    }

    // The window fills the screen and shows the stage as `reference` shows it, scaled.
    void expectFilledWith(const SDL_Surface& reference, const std::string& step)
    {
        SCOPED_TRACE(step);
        const std::string full = "0,0 " + std::to_string(kScreenW) + "x" + std::to_string(kScreenH);
        EXPECT_TRUE(await([&] { return geometry() == full; })) << "the window is at " << geometry();
        Screen screen(m_display);
        ASSERT_TRUE(screen.ok());
        double last = 1;
        SurfacePtr shot;
        // The frame for the new size may take a moment to come.
        await([&] {
            shot = screen.grab();
            return shot && (last = mismatch(*shot, reference)) < 0.03;
        });
        EXPECT_LT(last, 0.03) << "share of the screen unlike the stage's picture scaled up";
        std::string error;
        if (shot)
            savePng(*shot, (m_dir / (step + ".png")).string(), error);
    }

    void key(const std::string& name)
    {
        xdotool("mousemove " + std::to_string(kScreenW / 2) + " " + std::to_string(kScreenH / 4) + " key " + name);
    }

    fs::path m_dir;
    std::string m_display;
    std::unique_ptr<Child> m_server;
    std::unique_ptr<Child> m_app;
};

TEST_F(WindowScreens, FullscreenFillsABareScreenAndKeepsItThroughF11AndEscape)
{
    // The start screen once its play button is ready, as the headless app draws it.
    test::Harness headless;
    headless.until("playfrom playButton 84");
    SurfacePtr reference = test::pictureOf(headless);
    ASSERT_TRUE(reference);
    const Point play = headless.stage().stagePointOf(headless.runner.find("playButton"));
    const double scale = static_cast<double>(kScreenH) / headless.stage().height();
    std::string error;
    savePng(*reference, (m_dir / "headless.png").string(), error);

    startServer();
    startApp();
    ASSERT_TRUE(awaitTrace("playfrom playButton 84")) << traceText();
    expectFilledWith(*reference, "started");

    const std::string windowed = "320,180 1280x720";
    key("F11");
    EXPECT_TRUE(await([&] { return geometry() == windowed; })) << "after F11 the window is at " << geometry();
    key("F11");
    expectFilledWith(*reference, "F11 twice");
    key("Escape");
    EXPECT_TRUE(await([&] { return geometry() == windowed; })) << "after Escape the window is at " << geometry();
    key("F11");
    expectFilledWith(*reference, "Escape, F11");

    xdotool("mousemove " + std::to_string(static_cast<int>(play.x * scale)) + " " +
            std::to_string(static_cast<int>(play.y * scale)) + " click 1");
    EXPECT_TRUE(awaitTrace(" goto root 2")) << "the tap on PLAY did not open the Desire Driver\n" << traceText();
}

}  // namespace
}  // namespace bs
