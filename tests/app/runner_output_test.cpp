// Where the runner's output goes and how a script opens and ends: a closed pipe, a screenshot
// that cannot be written, a byte-order mark, the end of the day.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

namespace bs::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder of its own for one test, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp writes the chosen name over the six X's in place, hence a mutable string; m_path
        // takes it only once the folder exists.
        std::string pattern = (fs::temp_directory_path() / "beltsim-output-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempDir()
    {
        // With an error_code, remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the test process.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

struct Ran {
    int status = -1;  // as waitpid gives it
    bool timedOut = false;
    std::string err;
};

// Runs the app on `args`, its standard output on `outFd`, standard input from /dev/null; the
// child starts with the signals' default handling, whatever this process does with them.
Ran runApp(const fs::path& dir, const std::vector<std::string>& args, int outFd,
           const std::function<void()>& inChild = {}, std::chrono::seconds limit = 60s)
{
    const fs::path errFile = dir / "stderr.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        int in = ::open("/dev/null", O_RDONLY);
        // O_TRUNC starts the file afresh, so several runs in one folder do not add up their
        // messages.
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(in, 0);
        ::dup2(outFd, 1);
        ::dup2(err, 2);
        // Runs after the redirections and before execv: ignored signals and resource limits set
        // here carry over into the app, while the test process keeps its own.
        if (inChild)
            inChild();
        std::vector<char*> argv{const_cast<char*>(BELTSIM_BINARY)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs the closing null. It returns only on failure, and _exit then ends the child
        // without running the test process's exit handlers or flushing its copied buffers.
        argv.push_back(nullptr);
        ::execv(BELTSIM_BINARY, argv.data());
        ::_exit(127);
    }
    Ran r;
    auto until = std::chrono::steady_clock::now() + limit;
    // WNOHANG makes waitpid return 0 while the child runs, so the limit can be checked between
    // polls; r.status is filled in once the child has ended.
    while (::waitpid(pid, &r.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            // The blocking waitpid after SIGKILL reaps the child, so it has stopped writing by the
            // time its standard error is read.
            r.timedOut = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &r.status, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    r.err = readAll(errFile);
    return r;
}

// The exit code means something only when WIFEXITED holds, so a run killed by a signal matches no
// code at all.
bool exitedWith(const Ran& r, int code) { return !r.timedOut && WIFEXITED(r.status) && WEXITSTATUS(r.status) == code; }

std::string describe(const Ran& r)
{
    // The time limit is asked about first, because a run stopped there was also killed by a
    // signal, SIGKILL.
    std::string how = r.timedOut ? "still running at the limit"
                      : WIFSIGNALED(r.status) ? "killed by signal " + std::to_string(WTERMSIG(r.status))
                                              : "exit " + std::to_string(WEXITSTATUS(r.status));
    return how + "; standard error:\n" + r.err;
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // The search moves on by one character, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(RunnerOutput, AClosedPipeEndsTheRunWithExit1AndOneLine)
{
    TempDir dir;
    std::string script;
    // 2000 rounds of 10 ms carry the virtual clock to 20000 ms, with a label to trace in each.
    for (int i = 0; i < 2000; ++i)
        script += "wait 10\nlabel areaNetwork\n";
    // The unnamed stream closes at the end of the statement, so the script is on disk before the
    // app starts.
    std::ofstream(dir.path() / "big.txt") << script;
    // The read end is closed before the fork, so no process holds it and a write raises SIGPIPE.
    // The child starts with that signal's default, which kills; exit 1 therefore shows that the
    // app met the failed write itself.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ::close(pipeFds[0]);  // nobody reads
    Ran r = runApp(dir.path(), {"--headless", "--script", (dir.path() / "big.txt").string()}, pipeFds[1]);
    ::close(pipeFds[1]);
    EXPECT_TRUE(exitedWith(r, 1)) << describe(r);
    EXPECT_EQ(r.err, "beltsim: cannot write the trace to standard output\n");
}

TEST(RunnerOutput, AScreenshotThatCannotBeWrittenLeavesWhatStoodThere)
{
    TempDir dir;
    const fs::path script = dir.path() / "s.txt";
    std::ofstream(script) << "wait 100\n";
    int devNull = ::open("/dev/null", O_WRONLY);
    auto shoot = [&](const fs::path& target, const std::function<void()>& inChild = {}) {
        return runApp(dir.path(), {"--headless", "--script", script.string(), "--screenshot", target.string()},
                      devNull, inChild, 120s);
    };
    // The temporary file is a hidden one beside the target.
    auto leftovers = [&](const fs::path& in) {
        // rfind from position 0 can match only at the first character, which makes it a test for a
        // leading dot; "shot.png" is not counted.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(in))
            if (e.path().filename().string().rfind('.', 0) == 0)
                names.push_back(e.path().filename().string());
        return names;
    };
    // For each case make runs before the app, inChild between fork and exec, and check after the
    // app has ended. An empty inChild is skipped by runApp.
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& in)> make;  // the target, made in its own folder
        std::function<void()> inChild;
        std::function<void(const fs::path& target)> check;  // it is as it was
    };
    const std::vector<Case> cases = {
        {"a pipe nobody reads",
         [](const fs::path& in) {
             // Opening a FIFO for writing normally blocks until someone reads, so an app that
             // opened this target directly would hang until the limit.
             fs::path p = in / "shot.png";
             ::mkfifo(p.c_str(), 0644);
             return p;
         },
         {}, [](const fs::path& p) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(p))); }},
        {"a link to the full device",
         [](const fs::path& in) {
             fs::path p = in / "shot.png";
             // Writes to /dev/full fail as on a full disk.
             fs::create_symlink("/dev/full", p);
             return p;
         },
         {},
         [](const fs::path& p) {
             // symlink_status looks at the link itself, where status would follow it to the
             // device.
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(p)));
             EXPECT_EQ(fs::read_symlink(p), "/dev/full");
             EXPECT_TRUE(fs::is_character_file(fs::status("/dev/full")));
         }},
        {"a folder",
         [](const fs::path& in) {
             fs::path p = in / "shot.png";
             fs::create_directory(p);
             // The file inside shows that the folder was neither replaced nor emptied.
             std::ofstream(p / "inside") << "kept";
             return p;
         },
         {}, [](const fs::path& p) { EXPECT_EQ(readAll(p / "inside"), "kept"); }},
        // A file size limit stands in for a full disk: the write fails part-way.
        {"an earlier picture, the disk full",
         [](const fs::path& in) {
             fs::path p = in / "shot.png";
             std::ofstream(p) << "the earlier picture";
             return p;
         },
         [] {
             ::signal(SIGXFSZ, SIG_IGN);
             // A write past 4096 bytes raises SIGXFSZ, which kills by default; ignored, it leaves
             // the write to fail with an error. The limit covers the redirected standard error as
             // well, where the short message still fits.
             rlimit small{4096, 4096};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [](const fs::path& p) { EXPECT_EQ(readAll(p), "the earlier picture"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a numbered folder, so leftovers sees that case's files alone; the script
        // and stderr.txt lie one level up.
        fs::path in = dir.path() / std::to_string(n++);
        fs::create_directory(in);
        fs::path target = c.make(in);
        Ran r = shoot(target, c.inChild);
        EXPECT_TRUE(exitedWith(r, 1)) << describe(r);
        EXPECT_EQ(countOf(r.err, "\n"), 1u) << r.err;
        // The message has to name the target as it was given, not the temporary file.
        EXPECT_NE(r.err.find("cannot write " + target.string()), std::string::npos) << r.err;
        c.check(target);
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(leftovers(in).empty()) << "a temporary file was left: " << leftovers(in).front();
    }
    // Written whole, the picture takes the earlier one's place, and nothing else is left.
    fs::path in = dir.path() / "ok";
    fs::create_directory(in);
    std::ofstream(in / "shot.png") << "the earlier picture";
    // A relative link is resolved from its own folder, so link.png leads to the shot.png beside
    // it. The picture must land there and the link stay a link.
    fs::create_symlink("shot.png", in / "link.png");
    Ran r = shoot(in / "link.png");
    EXPECT_TRUE(exitedWith(r, 0)) << describe(r);
    // A PNG file starts with the byte 0x89 and then "PNG", so the first byte is skipped; the
    // earlier text would give "he " here.
    EXPECT_EQ(readAll(in / "shot.png").substr(1, 3), "PNG");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(in / "link.png")));
    EXPECT_TRUE(leftovers(in).empty());
    // A temporary file created for its owner alone would fail this if it were moved into place
    // with its permissions unchanged.
    EXPECT_EQ(fs::status(in / "shot.png").permissions() & fs::perms::others_read, fs::perms::others_read);
    ::close(devNull);
}

// Runs the script inside the test process on a new runner; out is replaced by the whole trace,
// error lines included.
int runScript(const std::string& script, std::string& out)
{
    std::ostringstream trace;
    ScriptRunner runner(trace);
    std::istringstream in(script);
    int rc = runner.run(in);
    out = trace.str();
    return rc;
}

TEST(RunnerOutput, AByteOrderMarkOpensAScriptAsItsFirstCommand)
{
    std::string out;
    // The escape \xBF ends at the "w", which is not a hex digit, so the mark and the command can
    // share one literal.
    EXPECT_EQ(runScript("\xEF\xBB\xBFwait 10\nlabel areaNetwork\n", out), 0) << out;
    EXPECT_NE(out.find("10 label areaNetwork"), std::string::npos) << out;
    // Only at the start: elsewhere it is part of a word, and a bad one.
    EXPECT_EQ(runScript("wait 10\n\xEF\xBB\xBFwait 10\n", out), 2) << out;
}

TEST(RunnerOutput, SettleStopsAtTheEndOfTheDay)
{
    // The first wait leaves 86400000 - 86399990 = 10 ms of the day. Settle has to stop at the end,
    // and the wait 0 after it must still be accepted.
    std::string out;
    // The play button's sounds run well past the day's last 10 ms.
    EXPECT_EQ(runScript("wait 86399990\ntap playButton\nsettle\nwait 0\nlabel areaNetwork\n", out), 0) << out;
    // Trace lines open with their time and stoll stops at the space after it; lines that start
    // otherwise are passed over.
    std::istringstream lines(out);
    long long last = 0;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            last = std::max(last, std::stoll(line));
    EXPECT_EQ(last, 86400000) << out.substr(out.size() > 600 ? out.size() - 600 : 0);
}

}  // namespace
}  // namespace bs::test
