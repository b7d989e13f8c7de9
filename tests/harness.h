#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_runner.h"

namespace bs::test {

// The trace of a headless run, without the leading times, for matching.
class TraceView {
public:
    explicit TraceView(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    const std::vector<std::string>& lines() const { return m_lines; }
    // A line that starts with the given text (so "sound ninjaSetSound" matches any channel).
    bool has(std::string_view prefix) const { return find(prefix, 0) != npos; }
    std::size_t count(std::string_view prefix) const
    {
        std::size_t n = 0;
        for (const auto& l : m_lines)
            n += startsWith(l, prefix);
        return n;
    }
    // Each prefix matches a later line than the one before.
    bool hasInOrder(const std::vector<std::string>& prefixes) const
    {
        std::size_t from = 0;
        for (const auto& p : prefixes) {
            std::size_t at = find(p, from);
            if (at == npos)
                return false;
            from = at + 1;
        }
        return true;
    }
    // Only the lines of one kind ("sound", "loop", "goto" ...), in order, without the kind.
    std::vector<std::string> kind(std::string_view k) const
    {
        std::vector<std::string> out;
        std::string prefix = std::string(k) + " ";
        for (const auto& l : m_lines)
            if (l == k)
                out.emplace_back();
            else if (startsWith(l, prefix))
                out.push_back(l.substr(prefix.size()));
        return out;
    }
    // The names of the sounds started (once or as a loop), in order, without channel numbers.
    std::vector<std::string> soundsStarted() const
    {
        std::vector<std::string> out;
        for (const auto& l : m_lines)
            if (startsWith(l, "sound ") || startsWith(l, "loop ")) {
                std::string rest = l.substr(l.find(' ') + 1);
                out.push_back(l.substr(0, l.find(' ')) + " " + rest.substr(0, rest.find(' ')));
            }
        return out;
    }
    std::string str() const
    {
        std::string s;
        for (const auto& l : m_lines)
            s += l + "\n";
        return s;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    static bool startsWith(const std::string& l, std::string_view p) { return l.compare(0, p.size(), p) == 0; }
    std::size_t find(std::string_view prefix, std::size_t from) const
    {
        for (std::size_t i = from; i < m_lines.size(); ++i)
            if (startsWith(m_lines[i], prefix))
                return i;
        return npos;
    }
    std::vector<std::string> m_lines;
};

// The whole app headless, driven by runner commands; the trace is collected as it goes.
class Harness {
public:
    Harness() : runner(m_out) {}

    // Runs script lines; a bad line fails with the runner's message.
    void run(std::string_view script)
    {
        std::istringstream in{std::string(script)};
        std::string line;
        while (std::getline(in, line))
            runner.command(line);
    }
    // Trace lines from here on only.
    void clearTrace() { m_out.str(""); }
    TraceView trace() const
    {
        std::vector<std::string> lines;
        std::istringstream in(m_out.str());
        std::string line;
        while (std::getline(in, line)) {
            auto space = line.find(' ');
            lines.push_back(space == std::string::npos ? line : line.substr(space + 1));
        }
        return TraceView(std::move(lines));
    }
    std::string raw() const { return m_out.str(); }
    AppShell& shell() { return runner.app().shell(); }
    Stage& stage() { return runner.app().stage(); }
    std::string value(std::string_view name)
    {
        auto before = m_out.str().size();
        runner.command("get " + std::string(name));
        std::string line = m_out.str().substr(before);
        auto last = line.rfind(' ');
        return line.substr(last + 1, line.find('\n', last) - last - 1);
    }

private:
    std::ostringstream m_out;

public:
    ScriptRunner runner;
};

}  // namespace bs::test
