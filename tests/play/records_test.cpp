#include <gmock/gmock.h>

#include "play/objects/records.h"
#include "sim/simulator.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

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
    };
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

    core::saveData("shelf", "[4]");
    EXPECT_FALSE(readRecord<Shelf>("shelf"));
    EXPECT_THAT(game.events().take(sim::Kind::Warning), SizeIs(1));
}

}  // namespace
}  // namespace play
