/*
 * Feeds a fixed run of kind and text pairs to a TerminalEcho whose callback collects what it would
 * print, then compares the collected texts in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/trace.h"

namespace bs {
namespace {

TEST(TerminalEcho, ShowsErrorsAndLogsButNotALogLineThatRepeatsTheOneBefore)
{
    std::vector<std::string> shown;
    // Each view is copied into a string, so the check doesn't depend on how long the echoed text
    // lives.
    TerminalEcho echo([&shown](std::string_view text) { shown.emplace_back(text); });
    // The sound line doesn't make the third "Network disabled" new: logs are compared with the
    // last log, not the last line.
    const std::pair<const char*, const char*> lines[] = {
        {"log", "Network disabled"},  {"log", "Network disabled"}, {"sound", "playSound x"},
        {"log", "Network disabled"},  {"error", "Error onClickStage boom"}, {"error", "Error onClickStage boom"},
        {"log", "Network connected"}, {"log", "Network disabled"}, {"log", "Network disabled"},
    };
    for (const auto& [kind, text] : lines)
        echo(kind, text);
    // Nine lines in, five out: both errors show, and "Network disabled" returns once "Network
    // connected" has come between.
    EXPECT_EQ(shown, (std::vector<std::string>{"Network disabled", "Error onClickStage boom",
                                               "Error onClickStage boom", "Network connected",
                                               "Network disabled"}));
}

}  // namespace
}  // namespace bs
