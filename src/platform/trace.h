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

// What of the trace the user's terminal shows: error lines, and log lines except one that only
// repeats the log line before it (the network probe gives its verdict every 10 s).
class TerminalEcho {
public:
    using Print = std::function<void(std::string_view)>;

    explicit TerminalEcho(Print print) : m_print(std::move(print)) {}
    void operator()(std::string_view kind, std::string_view text)
    {
        if (kind == "log") {
            if (text == m_lastLog)
                return;
            m_lastLog = text;
        } else if (kind != "error") {
            return;
        }
        m_print(text);
    }

private:
    Print m_print;
    std::string m_lastLog;
};

}  // namespace bs
