/*
 * Runs text commands against a headless app and reports on one output stream. run() reads the
 * lines, command() splits each into words and acts on the stage, the event loop or the scripted
 * network, and the trace sink set in the constructor writes what happens. Clips are looked up by
 * find(), to which reachable() adds a test that the clip is shown. A command that cannot be
 * carried out throws ScriptError, which run() turns into an "error N:" line and the result 2. The
 * commands wait, frames and settle move the clock, and none of them takes it past kScriptDay.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "app/script_words.h"

namespace bs {

// Loads the engine only; there is no display tree until start() is called on it.
HeadlessApp::HeadlessApp(const AssetPaths& paths) : engine(paths) {}

namespace {

// Keeps empty pieces, so find() can reject a path such as "a..b". The views point into `s`, whose
// text must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    // With <= a separator at the end still yields a last empty piece: "a." gives "a", then start
    // is 2, equal to the size, and "" follows.
    while (start <= s.size()) {
        size_t end = s.find(sep, start);
        if (end == std::string_view::npos)
            end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Unlike split(), takes a run of spaces and tabs as one gap, so a blank line gives an empty list.
// The views point into `s` here too.
std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t')
            ++j;
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A script runs within one day of virtual time: far beyond any sequence of the app, and short
// enough that no wait or frame count can overflow the clock or run for long.
constexpr Millis kScriptDay = 86'400'000;
// 86,400 seconds times the frame rate.
constexpr long long kFramesPerDay = kScriptDay / 1000 * Stage::kFps;

// Both callers pass one day as `max`, in milliseconds or in frames, which is why the message can
// say so.
long long number(std::string_view word, std::string_view what, long long max)
{
    if (auto v = scriptNumber(word, 0, max))
        return *v;
    throw ScriptError(std::string(what) + " must be a whole number from 0 to " + std::to_string(max) +
                      " (one day), not \"" + std::string(word) + "\"");
}

// number() bounds one argument, this bounds the sum: at 3000 ms, "wait 86400000" passes there and
// fails here. Exactly one day is allowed. Callers test before they advance, so a refused command
// leaves the clock where it was.
void checkWithinDay(Millis to, std::string_view what)
{
    if (to > kScriptDay)
        throw ScriptError(std::string(what) + " would take the clock past one day (" +
                          std::to_string(kScriptDay) + " ms)");
}

// The whole word must be used up, so "12px" fails, and so does "1e3", since the fixed format stops
// at the exponent. from_chars accepts "inf" and "nan", hence the finite test.
double coordinate(std::string_view word, std::string_view what)
{
    double v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v))
        throw ScriptError(std::string(what) + " must be a number, not \"" + std::string(word) + "\"");
    return v;
}

// An empty string is written as a word, so a value line always has something after the name.
std::string text(const std::string& s) { return s.empty() ? "none" : s; }
std::string flag(bool b) { return b ? "true" : "false"; }
std::string sound(const Sound& s) { return std::string(s.name()); }

// Names are matched by hand, so a new slot member can be read by "get" only once it has a line
// here.
std::string slotField(const BuckleSlot& slot, std::string_view f)
{
    if (f == "indriver") return flag(slot.indriver);
    if (f == "active") return flag(slot.active);
    if (f == "name") return text(slot.name);
    if (f == "originName") return text(slot.originName);
    if (f == "activeSound") return sound(slot.activeSound);
    if (f == "specialSound") return sound(slot.specialSound);
    if (f == "setSound") return sound(slot.setSound);
    if (f == "henshinSound") return sound(slot.henshinSound);
    if (f == "readyFightSound") return sound(slot.readyFightSound);
    if (f == "loopSoundBuckle") return sound(slot.loopSoundBuckle);
    if (f == "finishNameSound") return sound(slot.finishNameSound);
    if (f == "finishSound") return sound(slot.finishSound);
    if (f == "remoteSetSound") return sound(slot.remoteSetSound);
    if (f == "remoteSound") return sound(slot.remoteSound);
    throw ScriptError("no slot field " + std::string(f));
}

std::string desireField(const DesireMember& m, std::string_view f)
{
    if (f == "coreId") return text(m.coreId);
    if (f == "henshinBelt") return text(m.henshinBelt);
    if (f == "selectMenu") return text(m.selectMenu);
    if (f == "entryFormShow") return flag(m.entryFormShow);
    if (f == "isHenshin") return flag(m.isHenshin);
    if (f == "isLeftMenu") return flag(m.isLeftMenu);
    if (f == "isRevolveon") return flag(m.isRevolveon);
    if (f == "isBoostTime") return flag(m.isBoostTime);
    throw ScriptError("no field desireMember." + std::string(f));
}

// The buckle's fields sit directly in VisionMember, so they take two-part names, where the Desire
// slots take three.
std::string visionField(const VisionMember& m, std::string_view f)
{
    if (f == "riderMode") return text(m.riderMode);
    if (f == "indriver") return flag(m.indriver);
    if (f == "name") return text(m.name);
    if (f == "originName") return text(m.originName);
    if (f == "activeSound") return sound(m.activeSound);
    if (f == "specialSound") return sound(m.specialSound);
    if (f == "remoteSetSound") return sound(m.remoteSetSound);
    if (f == "remoteSound") return sound(m.remoteSound);
    if (f == "infinitySound") return sound(m.infinitySound);
    if (f == "infinityHenshinSound") return sound(m.infinityHenshinSound);
    throw ScriptError("no field visionMember." + std::string(f));
}

}  // namespace

// The sink is set before start(), so what the app traces while it opens is written too. It
// captures `this`, so the runner must stay at one address while the app lives.
ScriptRunner::ScriptRunner(std::ostream& out, const AssetPaths& paths) : m_out(out)
{
    m_app = std::make_unique<HeadlessApp>(paths);
    // At 3000 ms, "exists root" comes out as "3000 exists root true".
    m_app->engine.trace.setSink([this](Millis t, std::string_view kind, std::string_view text) {
        m_out << t << ' ' << kind;
        if (!text.empty())
            m_out << ' ' << text;
        m_out << '\n';
    });
    m_app->engine.start(m_app->http, m_app->ads);
}

// Stops at the first failing line. The stream is flushed before its state decides the result,
// since a write error may show only then, and a lost trace outranks a script error. The app is not
// reset, so a second call goes on from where the first ended.
int ScriptRunner::run(std::istream& script)
{
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        // Some editors open a UTF-8 file with a byte-order mark: it is not part of the command.
        if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        // A script saved with CRLF line ends reads as the same commands.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only ScriptError is the script's fault; other exceptions pass through to the caller.
        try {
            command(line);
        } catch (const ScriptError& e) {
            m_out << "error " << lineNo << ": " << e.what() << '\n';
            m_out.flush();
            return m_out ? 2 : kTraceLost;
        }
        // A trace that can no longer be written (a full disk) ends the run: what follows
        // would be lost.
        if (!m_out)
            return kTraceLost;
    }
    // getline ends the loop both at the end of the script and on a read error; bad() tells them
    // apart. The line that could not be read is the one after the last counted.
    if (script.bad()) {
        m_out << "error " << lineNo + 1 << ": the script could not be read\n";
        m_out.flush();
        return m_out ? 2 : kTraceLost;
    }
    m_out.flush();
    return m_out ? 0 : kTraceLost;
}

// Walks down from the root one name at a time. A name may match at any depth below the clip
// reached so far, so a path can leave out levels. Hidden clips are found too.
Clip& ScriptRunner::find(std::string_view path)
{
    if (path.empty())
        throw ScriptError("empty path");
    Clip* at = &m_app->stage().root();
    if (path == "root")
        return *at;
    for (std::string_view name : split(path, '.')) {
        if (name.empty())
            throw ScriptError("bad path \"" + std::string(path) + "\"");
        // The nearest descendant with this name (the breadth-first match); two at one depth is
        // ambiguous. Candidates come from the stage's name index, so the many clips of other
        // names (a flurry of tap markers) are never walked.
        std::vector<Clip*> found;
        // Means something only while `found` is not empty.
        int nearest = 0;
        for (Clip* c : m_app->stage().clipsNamed(std::string(name))) {
            if (!c->alive())
                continue;
            // Climbs from the candidate's parent, so a direct child has depth 1. The climb runs
            // off the root, leaving `up` null, when the candidate is not below `at` or is `at`
            // itself.
            int depth = 1;
            const Clip* up = c->parent();
            for (; up && up != at; up = up->parent())
                ++depth;
            if (!up || (!found.empty() && depth > nearest))
                continue;
            // A shallower match drops the deeper ones: depths 3, 2, 2 keep the first, replace it
            // with the second, then add the third, which makes the name ambiguous.
            if (found.empty() || depth < nearest)
                found.clear();
            nearest = depth;
            found.push_back(c);
        }
        if (found.empty()) {
            std::string names;
            std::set<std::string_view> listed;  // each name once, however many markers share it
            for (const auto& k : at->children())
                if (k->alive() && listed.insert(k->name()).second)
                    names += (names.empty() ? "" : ", ") + k->name();
            throw ScriptError("no clip \"" + std::string(name) + "\" below " + at->path() +
                              (names.empty() ? " (it has no children)" : " (children: " + names + ")"));
        }
        if (found.size() > 1) {
            std::vector<std::string> paths;
            for (Clip* c : found)
                paths.push_back(c->path());
            // Sorted, so the message does not depend on the order of the name index.
            std::sort(paths.begin(), paths.end());
            std::string names;
            for (const auto& p : paths)
                names += (names.empty() ? "" : ", ") + p;
            throw ScriptError("\"" + std::string(name) + "\" is ambiguous: " + names);
        }
        at = found.front();
    }
    return *at;
}

// For the commands that act as a finger; "label" and "exists" use find() and can look at hidden
// clips.
Clip& ScriptRunner::reachable(std::string_view path)
{
    Clip& c = find(path);
    if (!c.shownOnStage())
        throw ScriptError(c.path() + " is hidden; no finger can reach it");
    return c;
}

// Runs events one by one and tests for quiet before each, so it stops at the first quiet moment:
// no one-time sound playing and no finite event within the next second.
void ScriptRunner::settle()
{
    EventLoop& loop = m_app->engine.loop;
    // At most two minutes, and never past the day a script runs in, as for wait.
    Millis limit = std::min<Millis>(loop.now() + 120000, kScriptDay);
    while (loop.now() < limit) {
        if (!m_app->engine.mixer.anyOncePlaying() && !loop.hasFiniteEventBefore(loop.now() + 1000))
            return;
        // Nothing left to run before the limit, yet the scene is not quiet: the clock goes to the
        // limit and the wait ends there.
        if (!loop.runOne(limit)) {
            loop.advanceTo(limit);
            return;
        }
    }
}

// The number of parts is tested before they are indexed, so a bare "desireMember" falls through to
// the error.
std::string ScriptRunner::value(std::string_view name)
{
    AppShell& shell = m_app->shell();
    if (name == "isCrackIdCore")
        return flag(shell.isCrackIdCore);
    auto parts = split(name, '.');
    if (parts.size() == 2 && parts[0] == "desireMember")
        return desireField(shell.desireMember, parts[1]);
    if (parts.size() == 3 && parts[0] == "desireMember" && parts[1] == "buckleLeft")
        return slotField(shell.desireMember.buckleLeft, parts[2]);
    if (parts.size() == 3 && parts[0] == "desireMember" && parts[1] == "buckleRight")
        return slotField(shell.desireMember.buckleRight, parts[2]);
    if (parts.size() == 2 && parts[0] == "visionMember")
        return visionField(shell.visionMember, parts[1]);
    throw ScriptError("no value named " + std::string(name));
}

// `w` is the whole command, its own word included, hence 3 for two arguments.
Point ScriptRunner::point(const std::vector<std::string_view>& w)
{
    if (w.size() != 3)
        throw ScriptError(std::string(w[0]) + " takes 2 arguments, X and Y");
    Point p{coordinate(w[1], "X"), coordinate(w[2], "Y")};
    Stage& stage = m_app->stage();
    if (!stage.onStage(p)) {
        char buf[160];
        // Repeats the words as the script wrote them, not the parsed numbers; snprintf cuts a very
        // long word to fit the buffer.
        std::snprintf(buf, sizeof buf, "point %s %s is outside the stage (0 to %g, 0 to %g)", std::string(w[1]).c_str(),
                      std::string(w[2]).c_str(), stage.width(), stage.height());
        throw ScriptError(buf);
    }
    return p;
}

// The comment is cut off before the control byte test, so such bytes after a # do no harm. Errors
// leave as ScriptError, without a line number, which run() adds.
void ScriptRunner::command(std::string_view line)
{
    if (auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    // No command holds a control byte; a NUL would also cut the message short.
    if (std::any_of(line.begin(), line.end(), [](char ch) { return ch != '\t' && isControlByte(ch); }))
        throw ScriptError("a control byte in \"" + printable(line) + "\"");
    auto w = words(line);
    if (w.empty())
        return;
    std::string_view cmd = w[0];
    // Counts arguments only, so the command word is added to n.
    auto want = [&](size_t n) {
        if (w.size() != n + 1)
            throw ScriptError(std::string(cmd) + " takes " + std::to_string(n) +
                              (n == 1 ? " argument" : " arguments"));
    };
    Stage& stage = m_app->stage();
    EventLoop& loop = m_app->engine.loop;
    const Trace& trace = m_app->engine.trace;
    if (cmd == "tap") {
        want(1);
        Clip& c = reachable(w[1]);
        stage.guarded([&] { stage.tapClip(c); });
    } else if (cmd == "press") {
        want(1);
        Clip& c = reachable(w[1]);
        stage.guarded([&] { stage.press(c, stage.stagePointOf(c)); });
    } else if (cmd == "release") {
        if (w.size() > 2)
            throw ScriptError("release takes at most 1 argument");
        // Without a path the release lands on no clip. The lookup comes before guarded(), so a bad
        // path throws straight to the caller.
        Clip* over = w.size() == 2 ? &reachable(w[1]) : nullptr;
        stage.guarded([&] {
            if (over)
                stage.releaseOn(*over, stage.stagePointOf(*over));
            else
                stage.release(nullptr);
        });
    } else if (cmd == "click" || cmd == "down" || cmd == "up") {
        // point() checks the argument count itself. A click is both halves at one point: each test
        // below leaves out only the command that lacks that half.
        Point p = point(w);
        if (cmd != "up")
            stage.pointerDown(p);
        if (cmd != "down")
            stage.pointerUp(p);
    } else if (cmd == "wait") {
        want(1);
        // Each term is at most one day in a script, so the sum cannot overflow before it is
        // checked.
        const Millis to = loop.now() + number(w[1], "wait", kScriptDay);
        checkWithinDay(to, "wait");
        loop.advanceTo(to);
    } else if (cmd == "frames") {
        want(1);
        const int n = static_cast<int>(number(w[1], "frames", kFramesPerDay));
        // Counts from the stage's frame number, not from the current time, so the clock lands on a
        // frame's own time even if a wait left it between two.
        checkWithinDay(Stage::frameTime(stage.frameCount() + n), "frames");
        loop.advanceTo(Stage::frameTime(stage.frameCount() + n));
    } else if (cmd == "settle") {
        want(0);
        settle();
    } else if (cmd == "label") {
        want(1);
        Clip& c = find(w[1]);
        // A frame without a label is reported by its number.
        std::string label = c.frameLabel().empty() ? std::to_string(c.currentFrame()) : c.frameLabel();
        trace.emit("label", c.path() + " " + label);
    } else if (cmd == "exists") {
        want(1);
        // Any ScriptError from find() counts as false, so an ambiguous name or a malformed path
        // reads the same as a missing clip.
        bool found = true;
        try {
            find(w[1]);
        } catch (const ScriptError&) {
            found = false;
        }
        trace.emit("exists", std::string(w[1]) + " " + flag(found));
    } else if (cmd == "get") {
        want(1);
        trace.emit("value", std::string(w[1]) + " " + value(w[1]));
    } else if (cmd == "net") {
        want(1);
        if (w[1] == "up")
            m_app->http.setMode(ScriptedHttp::Mode::Up);
        else if (w[1] == "down")
            m_app->http.setMode(ScriptedHttp::Mode::Down);
        else if (w[1] == "slow")
            m_app->http.setMode(ScriptedHttp::Mode::Slow);
        else
            throw ScriptError("net takes up, down or slow");
    } else {
        throw ScriptError("unknown command \"" + std::string(cmd) + "\"");
    }
}

}  // namespace bs
