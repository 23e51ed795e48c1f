#pragma once

#include "core/data_manager.h"
#include "support/park_test.h"

namespace play {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The slides area at the first visit.
class SlidesTest : public support::ParkTest {
protected:
    static constexpr int SLIDES = 6;

    SlidesTest() { openScene(SLIDES); }

    static Person& monkey() { return person(A_MONEKY); }
    static Person& cat() { return person(A_CAT); }

    /// A piece of the area, by the last word of its class path.
    Clip& piece(std::string_view name) const { return find(concat("ui.huatipanpa.", name)); }
    bool isPlaying(const std::string& sound) { return game.device().speaker.volumeOf(sound).has_value(); }
};

}  // namespace play
