#include <gmock/gmock.h>

#include "desktop/occlusion.h"

namespace desktop {
namespace {

using namespace runtime;

constexpr Rect SCREEN{0, 0, 320, 320};

/// As large as the screen: clear above, and solid from row 144 on.
std::shared_ptr<Picture> ground() {
    const auto picture = std::make_shared<Picture>(320, 320);
    std::ranges::fill(picture->edit().subspan(144 * 320), 0xff58b876);
    return picture;
}

Occlusion occlusionOf(const DrawList& list) {
    static const Silhouette silhouette(*ground());
    return Occlusion(
        list, SCREEN, [&](const draw::Image&) -> auto& { return silhouette; });
}

/// The visible pieces of a step, or only its solid ones.
std::vector<Rect> visible(const DrawList& list, size_t step, bool solid = false) {
    const Occlusion occlusion = occlusionOf(list);
    const auto pieces = solid ? occlusion.solid(step) : occlusion.visible(step);
    return {pieces.begin(), pieces.end()};
}

TEST(Occlusion, APictureIsNotPaintedWhereItIsClear) {
    EXPECT_THAT(visible({draw::Image{ground()}}, 0),
                testing::ElementsAre(Rect{0, 128, 320, 32}, Rect{0, 160, 320, 160}));
}

TEST(Occlusion, OnlyWhatIsPaintedAsItStandsIsSolid) {
    const Rect below{0, 160, 320, 160};
    const std::tuple<const char*, draw::Step, std::vector<Rect>> cases[]{
        {"a picture, below its outline", draw::Image{ground()}, {below}},
        {"faded", draw::Image{.picture = ground(), .alpha = 0.99}, {}},
        {"erasing", draw::Image{.picture = ground(), .blend = Blend::Erase}, {}},
        {"turned", draw::Image{.picture = ground(), .matrix = Matrix{.b = 0.1}}, {}},
        {"a fill", draw::Fill{.rect = SCREEN}, {SCREEN}},
        {"a thin fill", draw::Fill{.rect = SCREEN, .colour = {0, 0, 0, 0.5}}, {}},
    };
    for (const auto& [name, step, expected] : cases) EXPECT_EQ(visible({step}, 0, true), expected) << name;
    // In a layer, a solid picture hides nothing beneath, but is still painted as it stands.
    const DrawList inLayer{draw::Fill{.rect = SCREEN}, draw::Layer{.area = SCREEN}, draw::Image{ground()}, draw::End{}};
    EXPECT_EQ(visible(inLayer, 2, true), std::vector{below});
    EXPECT_EQ(visible(inLayer, 0, true), std::vector{SCREEN});
}

TEST(Occlusion, OnlyWhatSurelyCoversTheSkyHidesIt) {
    const draw::Fill sky{.rect = SCREEN};
    const draw::Image image{ground()};
    const std::tuple<const char*, DrawList, std::vector<Rect>> cases[]{
        {"solid", {sky, image}, {{0, 0, 320, 160}}},
        {"in a window",
         {sky, draw::Window{{0, 0, 170, 320}}, image, draw::End{}},
         {{0, 0, 320, 160}, {160, 160, 160, 160}}},
        {"faded", {sky, draw::Image{.picture = ground(), .alpha = 0.99}}, {SCREEN}},
        {"erasing", {sky, draw::Image{.picture = ground(), .blend = Blend::Erase}}, {SCREEN}},
        {"in a layer", {sky, draw::Layer{.area = SCREEN, .alpha = 0.5}, image, draw::End{}}, {SCREEN}},
    };
    for (const auto& [name, list, expected] : cases) {
        EXPECT_EQ(visible(list, 0), expected) << name;
        // Without the sky, what lies beneath all the steps shows there.
        EXPECT_EQ(occlusionOf(DrawList(list.begin() + 1, list.end())).bare(SCREEN), expected) << name;
    }
}

}  // namespace
}  // namespace desktop
