/*
 * Builds a stage from clip-library JSON held in a string; the constructor fills the library and
 * factory, hooks the trace, then starts the stage, so a test can search what was logged.
 */
#pragma once
#include <string>
#include <vector>

#include "app/engine.h"
#include "platform/clip_library.h"
#include "platform/headless/headless_ads.h"
#include "platform/headless/scripted_http.h"
#include "platform/stage.h"

namespace bs::test {

// A stage over a small library written in the test, with the trace collected as lines.
struct MiniStage : EngineCore {
    explicit MiniStage(const std::string& libraryJson, const std::string& rootClass = "Root",
                       void (*registerClasses)(ClipFactory&) = nullptr)
    {
        library.loadText(libraryJson, "test.json");
        library.validate();
        if (registerClasses)
            registerClasses(factory);
        // Set before the stage exists, so lines traced during its start are kept. The sink
        // captures this object's address, so the object must not move.
        trace.setSink([this](Millis t, std::string_view kind, std::string_view text) {
            lines.push_back(std::to_string(t) + " " + std::string(kind) + (text.empty() ? "" : " ") + std::string(text));
        });
        stage = std::make_unique<Stage>(Services{loop, mixer, trace, sounds, http, ads}, library, factory);
        stage->start(rootClass);
    }
    Clip& root() { return stage->root(); }
    // Matches any part of a line, time included: "5 tap" is also found in "15 tap".
    bool logged(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

    ScriptedHttp http{loop};
    HeadlessAds ads{trace};
    std::vector<std::string> lines;
    // Declared last, so it is destroyed first, while http, ads and lines still exist.
    std::unique_ptr<Stage> stage;
};

}  // namespace bs::test
