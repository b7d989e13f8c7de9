// The connectivity probe against a real client and a server that never answers, and against a
// client whose answers come when the test says.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/engine.h"
#include "platform/headless/headless_ads.h"
#include "platform/sdl/curl_http.h"

namespace bs {
namespace {

using namespace std::chrono_literals;

// Accepts every connection on 127.0.0.1 and never answers, holding it open.
class SilentServer {
public:
    SilentServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd p{m_listen, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0)
                    continue;
                if (int fd = ::accept(m_listen, nullptr, nullptr); fd >= 0) {
                    m_held.push_back(fd);
                    ++m_accepted;
                }
            }
        });
    }
    ~SilentServer()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_held)
            ::close(fd);
        ::close(m_listen);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int accepted() const { return m_accepted; }

private:
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::vector<int> m_held;
    std::thread m_thread;
};

// Sends every request to one address, whatever the app asks for.
class Redirected : public HttpClient {
public:
    Redirected(HttpClient& real, std::string url) : m_real(real), m_url(std::move(url)) {}
    void get(const std::string&, long timeoutMs, std::function<void(const HttpResult&)> done) override
    {
        m_real.get(m_url, timeoutMs, std::move(done));
    }

private:
    HttpClient& m_real;
    std::string m_url;
};

// Keeps every request's callback for the test to answer.
class HeldHttp : public HttpClient {
public:
    void get(const std::string&, long, std::function<void(const HttpResult&)> done) override
    {
        pending.push_back(std::move(done));
    }
    std::vector<std::function<void(const HttpResult&)>> pending;
};

struct ProbeApp {
    Engine engine;
    HeadlessAds ads{engine.trace};
    std::vector<std::string> lines;  // "T kind text" of the probe and the indicator
    ProbeApp()
    {
        engine.trace.setSink([this](Millis t, std::string_view kind, std::string_view text) {
            if (kind == "probe" || text.find("Network") != std::string_view::npos ||
                text.find("areaNetwork") != std::string_view::npos)
                lines.push_back(std::to_string(t) + " " + std::string(kind) + " " + std::string(text));
        });
    }
    std::string joined() const
    {
        std::string s;
        for (const auto& l : lines)
            s += l + "\n";
        return s;
    }
};

TEST(ConnectivityProbe, EveryUnansweredProbeCountsAsAFailureWithinItsInterval)
{
    SilentServer server;
    ProbeApp app;
    EventLoop& loop = app.engine.loop;
    CurlHttp curl(loop);
    Redirected http(curl, server.url());
    app.engine.start(http, app.ads);
    // Five intervals; each request is held by the server before the clock moves on, so the only
    // question is what the app makes of a request that never gets its answer.
    constexpr Millis kTick = 5000, kEnd = 5 * kTick;
    int probes = 0;
    while (loop.now() < kEnd) {
        loop.advanceTo(loop.now() + 50);
        int sent = 0;
        for (const auto& l : app.lines)
            sent += l.find(" probe") != std::string::npos;
        if (sent > probes) {
            probes = sent;
            auto until = std::chrono::steady_clock::now() + 10s;
            while (server.accepted() < probes && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(5ms);
            ASSERT_EQ(server.accepted(), probes) << "the request did not reach the server";
        }
    }
    app.engine.stop();
    // Probes at 5, 15 and 25 s; the first two have had their interval, each a failure before the
    // next probe went out.
    ASSERT_GE(probes, 3) << app.joined();
    std::vector<Millis> sentAt, failedAt;
    for (const auto& l : app.lines) {
        Millis t = std::stoll(l);
        if (l.find(" probe") != std::string::npos)
            sentAt.push_back(t);
        if (l.find("log Network disabled") != std::string::npos)
            failedAt.push_back(t);
        EXPECT_EQ(l.find("Network connected"), std::string::npos) << l;
    }
    ASSERT_GE(failedAt.size(), 2u) << app.joined();
    for (std::size_t i = 0; i + 1 < sentAt.size(); ++i) {
        SCOPED_TRACE("probe at " + std::to_string(sentAt[i]));
        ASSERT_LT(i, failedAt.size()) << app.joined();
        EXPECT_GT(failedAt[i], sentAt[i]);
        EXPECT_LE(failedAt[i], sentAt[i] + kTick) << app.joined();
    }
}

TEST(ConnectivityProbe, AnAnswerCountsOnceAndOnlyWithinItsInterval)
{
    ProbeApp app;
    HeldHttp http;
    EventLoop& loop = app.engine.loop;
    app.engine.start(http, app.ads);
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (const auto& l : app.lines)
            n += l.find(what) != std::string::npos;
        return n;
    };
    loop.advanceTo(5000);
    ASSERT_EQ(http.pending.size(), 1u);
    loop.advanceTo(6000);
    http.pending[0](HttpResult{true, 200, {}});
    loop.advanceTo(14999);
    // Answered in time: one verdict, and the end of its interval adds none.
    EXPECT_EQ(count("log Network connected"), 1u) << app.joined();
    EXPECT_EQ(count("log Network disabled"), 0u) << app.joined();

    loop.advanceTo(15000);
    ASSERT_EQ(http.pending.size(), 2u);
    loop.advanceTo(20000);
    // No answer within the interval: a failure. The late success changes nothing.
    EXPECT_EQ(count("log Network disabled"), 1u) << app.joined();
    http.pending[1](HttpResult{true, 200, {}});
    loop.advanceTo(24999);
    EXPECT_EQ(count("log Network connected"), 1u) << app.joined();
    std::string shown;
    for (const auto& l : app.lines)
        if (l.find("areaNetwork") != std::string::npos)
            shown = l;
    EXPECT_NE(shown.find("areaNetwork active"), std::string::npos) << app.joined();
    app.engine.stop();
}

}  // namespace
}  // namespace bs
