/*
 * Checks that a stored record is read field by field: one that is missing or damaged keeps its
 * default, and the others are still read. Each case stores raw text, reads it back and counts the
 * warnings it caused.
 */
#include <gmock/gmock.h>

#include "play/objects/records.h"
#include "sim/simulator.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The defaults differ from the sound values stored below, so a field that was read can be told
// from one that fell back.
struct Shelf {
    int frame = 1;
    std::vector<int> hooks{2, 3};
    ChildRows items;
};
STORED_RECORD(Shelf, frame, hooks, items)

TEST(Records, AreReadByKeySoThatAFieldCostsNoMoreThanItself) {
    sim::Simulator game;
    writeRecord("shelf", Shelf{4, {5}, {{"ui.dating.Toy1", 51.8, -77.8}}});
    const auto sound = readRecord<Shelf>("shelf");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frame, 4);
    EXPECT_THAT(sound->hooks, ElementsAre(5));
    EXPECT_THAT(sound->items, SizeIs(1));

    const struct {
        const char* text;
        int frame;
        std::vector<int> hooks;
        size_t items;
        size_t warnings;
    } cases[] = {
        {R"({"hooks":[7]})", 1, {7}, 0, 0},
        {R"({"frame":null,"hooks":[7],"items":[{"c":"ui.dating.Toy1"}]})", 1, {7}, 1, 0},
        {R"({"frame":"two","hooks":[7],"items":[{"c":"ui.dating.Toy1"}]})", 1, {7}, 1, 1},
        {R"({"frame":9,"hooks":{"a":1},"items":7})", 9, {2, 3}, 0, 2},
        // A number beyond any that is stored counts as missing, wherever it is, and is told of once.
        {R"({"frame":3000000000,"hooks":[7]})", 1, {7}, 0, 1},
        {R"({"frame":-3000000000.5,"hooks":[7]})", 1, {7}, 0, 1},
        {R"({"frame":4,"hooks":[1e300,7]})", 4, {2, 3}, 0, 1},
        {R"({"frame":1e300,"hooks":"two"})", 1, {2, 3}, 0, 2},
        {R"({"frame":4,"hooks":[7],"items":[{"c":"ui.dating.Toy1","props":{"x":-1e300}},{"c":"ui.dating.Toy2"}]})",
         4,
         {7},
         2,
         1},
    };
    // 3000000000 is more than a 32-bit int holds, so frame stays 1. One bad number gives up the
    // whole list of hooks, while one in a row's props still leaves the row. take() empties the
    // warnings, so each case counts its own.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        core::saveData("shelf", each.text);
        const auto read = readRecord<Shelf>("shelf");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->frame, each.frame);
        EXPECT_EQ(read->hooks, each.hooks);
        EXPECT_THAT(read->items, SizeIs(each.items));
        EXPECT_THAT(game.events().take(sim::Kind::Warning), SizeIs(each.warnings));
    }

    // Text that is no object has no fields to fall back one by one, so there is no record at all.
    core::saveData("shelf", "[4]");
    EXPECT_FALSE(readRecord<Shelf>("shelf"));
    EXPECT_THAT(game.events().take(sim::Kind::Warning), SizeIs(1));
}

}  // namespace
}  // namespace play
