/*
 * Runs CurlHttp against live peers on the loopback address and checks what each request reports,
 * on which thread and when. Plain HTTP peers are LoopbackServer objects, the TLS peer is an
 * openssl child process, and a refused connection comes from a port that was bound and closed
 * again. Callbacks write into Reply slots while the test's EventLoop is advanced, so a test pumps
 * the loop before it reads them. The loop is declared ahead of the client that refers to it, so
 * the client is destroyed first.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "platform/sdl/curl_http.h"

namespace bs {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

// A loopback port nobody listens on.
int closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves sin_port at 0, which asks the kernel for a free port; getsockname
    // then reads back which one it chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

std::string closedPortUrl() { return "http://127.0.0.1:" + std::to_string(closedPort()) + "/"; }

// Makes a full TCP connection and drops it at once, so the peer sees a client that sends nothing.
bool accepts(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// `openssl s_server` on 127.0.0.1 with a fresh self-signed certificate; stopped on destruction.
class SelfSignedTlsServer {
public:
    SelfSignedTlsServer()
    {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        m_dir = std::filesystem::temp_directory_path() / ("beltsim_tls_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::string cert = (m_dir / "cert.pem").string(), key = (m_dir / "key.pem").string();
        // -nodes leaves the key unencrypted, so s_server can load it without asking for a
        // passphrase.
        std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                           "-subj /CN=127.0.0.1 -keyout '" + key + "' -out '" + cert + "' >/dev/null 2>&1";
        // On failure m_pid stays -1: running() is then false and the destructor only removes the
        // directory.
        if (std::system(make.c_str()) != 0)
            return;
        m_port = closedPort();
        std::string accept = "127.0.0.1:" + std::to_string(m_port);
        m_pid = ::fork();
        // The child either becomes openssl or leaves through _exit, which skips the exit handlers
        // and stream flushing it inherited from the test process.
        if (m_pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert",
                     cert.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Waits at most 250 times 20 ms, about 5 seconds plus the connection attempts. Running out
        // is not reported here; running() probes the port again.
        for (int i = 0; i < 250 && !accepts(m_port); ++i)
            std::this_thread::sleep_for(20ms);
    }
    ~SelfSignedTlsServer()
    {
        // The guard matters because kill with -1 would signal every process this user may signal.
        // waitpid reaps the child, so no zombie stays behind.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        // With an error_code, remove_all reports a failed removal there instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    bool running() const { return m_pid > 0 && accepts(m_port); }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    std::filesystem::path m_dir;
    int m_port = 0;
    pid_t m_pid = -1;
};

struct Reply {
    // Empty until the callback has run, which is how pump() tells a missing reply from a failed
    // one.
    std::optional<HttpResult> result;
    std::thread::id thread;
};

// Runs the loop (as the window does) until every reply is in or the deadline passes.
void pump(EventLoop& loop, const std::vector<Reply>& replies, std::chrono::milliseconds limit = 20s)
{
    // Passing the deadline is silent, so callers must assert that a result is there before
    // dereferencing it.
    auto until = std::chrono::steady_clock::now() + limit;
    auto allIn = [&] {
        for (const auto& r : replies)
            if (!r.result)
                return false;
        return true;
    };
    while (!allIn() && std::chrono::steady_clock::now() < until) {
        // The loop's clock moves only by these steps, while the sleep gives the requests real time
        // to progress.
        loop.advanceTo(loop.now() + 5);
        std::this_thread::sleep_for(5ms);
    }
}

TEST(CurlHttp, RepliesFailuresAndTimeoutsComeBackOnTheEventThread)
{
    LoopbackServer ok(200, 256 * 1024);
    LoopbackServer noContent(204, 0);
    LoopbackServer redirect(302);
    LoopbackServer failing(500);
    LoopbackServer silent(std::nullopt);
    struct Case {
        std::string name;
        std::string url;
        long timeoutMs;
        bool ok;
        int status;
        // Looked for only when ok is false. A dropped first letter, as in "onnect", lets the text
        // match with either capitalisation.
        std::string errorHas;
    };
    const std::vector<Case> cases = {
        {"success with a large body", ok.url(), 5000, true, 200, ""},
        {"success without a body", noContent.url(), 5000, true, 204, ""},
        // A captive portal redirects in place of the address asked for: not connected.
        {"redirect", redirect.url(), 5000, false, 302, "302"},
        {"server error status", failing.url(), 5000, false, 500, "500"},
        {"refused connection", closedPortUrl(), 5000, false, 0, "onnect"},
        {"no answer within the timeout", silent.url(), 300, false, 0, "imeout"},
    };
    EventLoop loop;
    CurlHttp http(loop);
    // Sized before the first request and never resized, since the callbacks write to replies[i]
    // through a reference.
    std::vector<Reply> replies(cases.size());
    // All at once: one request must not hold up the others.
    for (std::size_t i = 0; i < cases.size(); ++i)
        http.get(cases[i].url, cases[i].timeoutMs, [&replies, i](const HttpResult& r) {
            replies[i].result = r;
            replies[i].thread = std::this_thread::get_id();
        });
    pump(loop, replies);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(replies[i].result) << "no reply";
        const HttpResult& r = *replies[i].result;
        EXPECT_EQ(r.ok, cases[i].ok) << r.error;
        EXPECT_EQ(r.status, cases[i].status);
        // pump() runs on the test's thread, so a callback made straight from a worker would show
        // another id.
        EXPECT_EQ(replies[i].thread, std::this_thread::get_id());
        if (cases[i].ok)
            EXPECT_TRUE(r.error.empty()) << r.error;
        else
            EXPECT_NE(r.error.find(cases[i].errorHas), std::string::npos) << r.error;
    }
}

TEST(CurlHttp, RefusesAPeerWhoseCertificateIsNotTrusted)
{
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command to serve TLS";
    SelfSignedTlsServer server;
    if (!server.running())
        GTEST_SKIP() << "openssl s_server did not start";
    EventLoop loop;
    CurlHttp http(loop);
    std::vector<Reply> replies(1);
    http.get(server.url(), 5000, [&](const HttpResult& r) { replies[0].result = r; });
    pump(loop, replies);
    ASSERT_TRUE(replies[0].result);
    EXPECT_FALSE(replies[0].result->ok);
    // Asking for this word keeps a timeout or a refused connection from passing as a rejected
    // certificate.
    EXPECT_NE(replies[0].result->error.find("certificate"), std::string::npos) << replies[0].result->error;
}

TEST(CurlHttp, ReplyWaitsForTheLoopToRun)
{
    LoopbackServer ok(200);
    EventLoop loop;
    CurlHttp http(loop);
    std::vector<Reply> replies(1);
    http.get(ok.url(), 5000, [&](const HttpResult& r) { replies[0].result = r; });
    // The reply is posted to the loop, never run on the worker.
    while (ok.accepted() == 0)
        std::this_thread::sleep_for(5ms);
    // The server has accepted by now, so this pause gives the exchange time to finish while the
    // loop stands still.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(replies[0].result);
    pump(loop, replies);
    ASSERT_TRUE(replies[0].result);
    EXPECT_TRUE(replies[0].result->ok);
}

TEST(CurlHttp, DestroyedWithARequestInFlight)
{
    LoopbackServer silent(std::nullopt);
    EventLoop loop;
    bool called = false;
    // Taken before the request, so the 30 s bound below includes up to 5 s of waiting for the
    // connection and still lies well under the 60000 ms timeout.
    auto started = std::chrono::steady_clock::now();
    {
        CurlHttp http(loop);
        http.get(silent.url(), 60000, [&](const HttpResult&) { called = true; });
        while (silent.accepted() == 0 && std::chrono::steady_clock::now() - started < 5s)
            std::this_thread::sleep_for(5ms);
        // Proves that the request really is in flight when the scope ends and destroys the client.
        ASSERT_EQ(silent.accepted(), 1);
    }
    // The worker left without waiting for the minute-long timeout, and delivered nothing.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    // Runs the loop once more, so that a reply left queued by the destroyed client would show up
    // in called.
    loop.advanceTo(loop.now() + 100);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace bs
