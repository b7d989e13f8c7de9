// The connectivity probe against a real client and a server that never answers, and against a
// client whose answers come when the test says.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/engine.h"
#include "loopback_server.h"
#include "platform/headless/headless_ads.h"
#include "platform/sdl/curl_http.h"

namespace bs {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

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
    LoopbackServer server(std::nullopt);  // accepts and never answers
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
