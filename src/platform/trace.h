#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "event_loop.h"

namespace bs {

// The app's single outlet for observable events: the headless runner prints every one as
// "T KIND TEXT"; the window app prints only log and error lines. Debug log lines are trace
// lines of kind "log".
class Trace {
public:
    using Sink = std::function<void(Millis time, std::string_view kind, std::string_view text)>;

    explicit Trace(const EventLoop& loop) : m_loop(loop) {}
    void setSink(Sink sink) { m_sink = std::move(sink); }
    bool enabled() const { return static_cast<bool>(m_sink); }
    void emit(std::string_view kind, std::string_view text) const
    {
        if (m_sink)
            m_sink(m_loop.now(), kind, text);
    }
    void log(std::string_view text) const { emit("log", text); }
    void error(std::string_view text) const { emit("error", text); }

private:
    const EventLoop& m_loop;
    Sink m_sink;
};

}  // namespace bs
