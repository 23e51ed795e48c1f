/*
 * Feeds lists of draws to Batches and compares which of them share a batch. A draw may join an
 * earlier batch of its texture and blend mode if it overlaps none of the batches it passes on the
 * way, so overlapping draws keep their order. With inOrder set, a draw can join the latest batch
 * and no other.
 */
#include <gmock/gmock.h>

#include "desktop/batches.h"

namespace desktop {
namespace {

using runtime::Rect;
using testing::ElementsAreArray;

/// Stand-ins that are only compared, never drawn.
SDL_Texture* const ONE = reinterpret_cast<SDL_Texture*>(0x10);
SDL_Texture* const OTHER = reinterpret_cast<SDL_Texture*>(0x20);
constexpr SDL_BlendMode BLENDED = SDL_BLENDMODE_BLEND;
constexpr SDL_BlendMode COPIED = SDL_BLENDMODE_NONE;

struct Draw {
    SDL_Texture* texture;
    SDL_BlendMode mode;
    Rect reach;
};

/// For each batch, in order, the draws that it holds, by their number.
std::vector<std::vector<int>> batchesOf(const std::vector<Draw>& draws, bool inOrder = false) {
    Batches batches(inOrder);
    for (const Draw& draw : draws) {
        // A vertex for each draw tells them apart.
        const float number = static_cast<float>(&draw - draws.data());
        // The draw's place in the list travels as the vertex's x and is read back from the batches
        // below.
        batches.add(draw.texture, draw.mode, {SDL_Vertex{.position = {number, 0}}}, {draw.reach});
    }
    std::vector<std::vector<int>> held;
    for (const Batches::Batch& batch : batches.waiting()) {
        auto& numbers = held.emplace_back();
        for (const SDL_Vertex& vertex : batch.vertices) numbers.push_back(static_cast<int>(vertex.position.x));
    }
    return held;
}

TEST(Batches, JoinAnEarlierBatchOfTheirKindOnlyPastWhatTheyDoNotOverlap) {
    const Rect left{0, 0, 100, 100};
    const Rect middle{100, 0, 100, 100};  // touches `left` and `right`, which share no pixel with it
    const Rect right{200, 0, 100, 100};
    // Spans x from 150 to 250, so it overlaps both middle and right.
    const Rect overMiddle{150, 50, 100, 100};
    // In the last case draw 2 overlaps draw 1 and has to open its own batch. Draw 3 does not
    // overlap draw 2, so it passes that batch and joins draw 1. It does overlap draw 0, but that
    // batch is still drawn first.
    const struct {
        const char* what;
        std::vector<Draw> draws;
        std::vector<std::vector<int>> batches;
    } cases[]{
        {"one after the other", {{ONE, BLENDED, left}, {ONE, BLENDED, right}}, {{0, 1}}},
        {"past one apart", {{ONE, BLENDED, left}, {OTHER, BLENDED, middle}, {ONE, BLENDED, right}}, {{0, 2}, {1}}},
        {"not past one they overlap",
         {{ONE, BLENDED, left}, {OTHER, BLENDED, middle}, {ONE, BLENDED, overMiddle}},
         {{0}, {1}, {2}}},
        {"not into another blending",
         {{ONE, BLENDED, left}, {ONE, COPIED, middle}, {ONE, BLENDED, right}},
         {{0, 2}, {1}}},
        {"into the nearest of their kind",
         {{ONE, BLENDED, left}, {OTHER, BLENDED, overMiddle}, {ONE, BLENDED, right}, {OTHER, BLENDED, left}},
         {{0}, {1, 3}, {2}}},
    };
    for (const auto& [what, draws, batches] : cases) {
        EXPECT_THAT(batchesOf(draws), ElementsAreArray(batches)) << what;
    }
}

TEST(Batches, InOrderTakeOnlyWhatComesStraightAfter) {
    const std::vector<Draw> draws{{ONE, BLENDED, {0, 0, 10, 10}},
                                  {ONE, BLENDED, {20, 0, 10, 10}},
                                  {OTHER, BLENDED, {40, 0, 10, 10}},
                                  {ONE, BLENDED, {60, 0, 10, 10}}};
    // Draw 3 overlaps nothing and could have joined the first batch, but a batch with the other
    // texture lies between.
    EXPECT_THAT(batchesOf(draws, true), ElementsAreArray(std::vector<std::vector<int>>{{0, 1}, {2}, {3}}));
}

}  // namespace
}  // namespace desktop
