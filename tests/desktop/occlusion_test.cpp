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

std::vector<Rect> visible(const DrawList& list, size_t step) {
    const Silhouette silhouette(*ground());
    const Occlusion occlusion(
        list, SCREEN, [&](const draw::Image&) -> auto& { return silhouette; });
    return {occlusion.visible(step).begin(), occlusion.visible(step).end()};
}

TEST(Occlusion, APictureIsNotPaintedWhereItIsClear) {
    EXPECT_THAT(visible({draw::Image{ground()}}, 0), testing::ElementsAre(Rect{0, 128, 320, 192}));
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
    for (const auto& [name, list, expected] : cases) EXPECT_EQ(visible(list, 0), expected) << name;
}

}  // namespace
}  // namespace desktop
