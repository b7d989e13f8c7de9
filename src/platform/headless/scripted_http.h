#pragma once
#include <string>

#include "../event_loop.h"
#include "../http.h"

namespace bs {

// The network of the headless runner: "up" answers 200 at once, "down" fails at once with an
// I/O error, "slow" answers only after the caller's timeout, so the caller sees a timeout.
// Requests are not kept: a long wait sends one every ten seconds.
class ScriptedHttp : public HttpClient {
public:
    enum class Mode { Up, Down, Slow };
    explicit ScriptedHttp(EventLoop& loop) : m_loop(loop) {}
    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    void get(const std::string& url, long timeoutMs, std::function<void(const HttpResult&)> done) override;

private:
    EventLoop& m_loop;
    Mode m_mode = Mode::Up;
};

}  // namespace bs
