#pragma once

#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/symbol.h"

namespace runtime {

/// A launch with an empty stage, and a diary for callbacks to write in.
struct RuntimeTest : testing::Test {
    RuntimeTest() {
        stage().setMultiTouch(true);
        logLines().add({scope, [this](Severity, std::string_view line) { warnings.emplace_back(line); }});
    }

    void wait(Millis duration) {
        for (const Millis end = now() + duration; now() < end;) clock.advanceTo(std::min(end, now() + 10));
    }
    void waitFrames(int count) {
        while (count-- > 0) clock.advanceTo(clock.nextFrameTime());
    }

    /// A callback that writes `word` in the diary.
    template <class... Args>
    Callback<Args...> note(std::string word) {
        return {scope, [this, word] { diary += word + " "; }};
    }
    std::string read() { return std::exchange(diary, {}); }

    /// A named container with a square of 100 drawn at its origin.
    static Container& addBox(Container& parent, std::string name, Point at = {}) {
        auto& box = parent.add<Container>();
        box.setName(std::move(name));
        box.setPosition(at);
        box.add<Shape>(Rect{0, 0, 100, 100}, Colour{});
        return box;
    }

    Launch launch;
    Clock& clock = Clock::getInstance();
    Scope scope;
    std::string diary;
    std::vector<std::string> warnings;
};

}  // namespace runtime
