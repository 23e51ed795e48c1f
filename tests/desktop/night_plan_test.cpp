/*
 * Builds small draw lists by hand and checks what planNight makes of each: a plan, or a refusal
 * with its reason in `slow`. Nothing is painted. night() puts a scene, a layer, a band of colour
 * and the given lamps in painting order; the tests vary that list or write out their own, then
 * compare the planned boxes.
 */
#include <gmock/gmock.h>

#include "desktop/night_plan.h"

namespace desktop {
namespace {

using namespace runtime;

constexpr Rect SCREEN{0, 0, 800, 600};

// Its pixels are not filled in, as the tests look only at boxes of its size.
const auto LAMP = std::make_shared<Picture>(100, 80);

draw::Image lampAt(Point place, Blend blend = Blend::Erase) {
    return {.picture = LAMP, .matrix = Matrix::translation(place), .blend = blend};
}

/// A scene's picture, and over it a night of the band's colour with lamps in it.
DrawList night(Colour band, const DrawList& lamps, draw::Layer layer = {.area = SCREEN, .shade = true}) {
    // The layer comes second, so `plan.layer` must be 1.
    DrawList list{draw::Fill{.rect = SCREEN, .colour = Colour::rgb(0x3080c0)}, layer,
                  draw::Fill{.rect = SCREEN, .colour = band}};
    // Lamps follow the band, as Erase can only rub out what the layer already holds.
    list.insert(list.end(), lamps.begin(), lamps.end());
    list.push_back(draw::End{});
    return list;
}

// The first two lamps reach to 200, 180 and to 250, 200, so they share a box 150 wide and 100
// high. Of 255 levels the shade takes 0.3 * 255 = 76.5, rounded to 77, and 178 remain.
TEST(NightPlan, AShadeOfBlackIsPlannedWithABoxAroundEachLampOrLampsThatOverlap) {
    const DrawList lamps{lampAt({100, 100}), lampAt({150, 120}), lampAt({500, 300}), lampAt({900, 300})};
    const NightPlan plan = planNight(night(Colour{.alpha = 0.3}, lamps), SCREEN, true);
    ASSERT_TRUE(plan) << plan.slow;
    EXPECT_EQ(plan.layer, 1);
    EXPECT_EQ(plan.remains, 255 - 77);
    EXPECT_TRUE(plan.brightens);
    EXPECT_THAT(plan.lamps, testing::UnorderedElementsAre(Rect(100, 100, 150, 100), Rect(500, 300, 100, 80)))
        << "the lamp beyond the screen has no box";
    // A plan that brightens darkens the screen in one piece; its boxes are in `lamps`, not in
    // `lit`.
    EXPECT_THAT(plan.dark, testing::ElementsAre(SCREEN));
    EXPECT_TRUE(plan.lit.empty());
}

// Each case departs in one way from a night that would brighten, and must still be planned. The
// picture at 300, 300 is painted with Blend::Normal and gets no box.
TEST(NightPlan, ADeeperNightOrOneWithMoreThanItsLampsIsCutAlongTheBoxes) {
    const struct {
        const char* what;
        DrawList list;
        bool canBrighten = true;
    } cases[]{
        {"deeper than a half", night(Colour{.alpha = 0.6}, {lampAt({100, 100})})},
        {"with a picture on it", night(Colour{.alpha = 0.3}, {lampAt({100, 100}), lampAt({300, 300}, Blend::Normal)})},
        {"on a renderer that cannot brighten", night(Colour{.alpha = 0.3}, {lampAt({100, 100})}), false}};
    for (const auto& [what, list, canBrighten] : cases) {
        const NightPlan plan = planNight(list, SCREEN, canBrighten);
        ASSERT_TRUE(plan) << what << ": " << plan.slow;
        EXPECT_FALSE(plan.brightens) << what;
        EXPECT_THAT(plan.lit, testing::ElementsAre(Rect(100, 100, 100, 80))) << what;
        // How the dark is cut up is left open; only the sum counts, 480000 - 8000 = 472000 pixels.
        double area = 0;
        for (const Rect& part : plan.dark) area += part.width * part.height;
        EXPECT_EQ(area, SCREEN.width * SCREEN.height - 100 * 80) << what;
    }
}

// The first five lists declare a shade, and their refusal must name the reason; the last two
// declare none.
TEST(NightPlan, OnlyADeclaredShadeThatThePlanPaintsExactlyIsPlanned) {
    const struct {
        const char* what;
        DrawList list;
        const char* slow;  ///< what the plan says, if the list declares a shade
    } cases[]{
        {"a night of one level of red", night(Colour::rgb(0x010000, 0.3), {lampAt({100, 100})}), "0x010000"},
        {"a blue night", night(Colour::rgb(0x101040, 0.3), {}), "0x101040"},
        {"a shade that fades", night(Colour{.alpha = 0.3}, {}, {.area = SCREEN, .alpha = 0.5, .shade = true}), "fades"},
        {"a shade over half the screen",
         {draw::Layer{.area = SCREEN, .shade = true}, draw::Fill{.rect = {0, 0, 400, 600}, .colour = {.alpha = 0.3}},
          draw::End{}},
         "whole screen"},
        {"a shade in a window",
         {draw::Window{SCREEN}, draw::Layer{.area = SCREEN, .shade = true},
          draw::Fill{.rect = SCREEN, .colour = {.alpha = 0.3}}, draw::End{}, draw::End{}},
         "within"},
        {"a dim that is no shade", night(Colour{.alpha = 0.3}, {lampAt({100, 100})}, {.area = SCREEN}), ""},
        {"a dim with no layer", {draw::Fill{.rect = SCREEN, .colour = {.alpha = 0.5}}}, ""},
    };
    for (const auto& [what, list, slow] : cases) {
        const NightPlan plan = planNight(list, SCREEN, true);
        EXPECT_FALSE(plan) << what;
        if (*slow) {
            EXPECT_THAT(plan.slow, testing::HasSubstr(slow)) << what;
        } else {
            EXPECT_EQ(plan.slow, "") << what << " is painted as what it is";
        }
    }
}

}  // namespace
}  // namespace desktop
