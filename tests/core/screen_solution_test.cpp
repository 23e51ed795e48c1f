/*
 * Checks how a 1920 by 1080 design is fitted to windows of other sizes: ScreenSolution gives
 * scale, offset and the visible part in design units, and AutoResize places single views to match.
 */
#include <gtest/gtest.h>

#include "core/auto_resize.h"
#include "core/box.h"
#include "core/screen_solution.h"
#include "sim/simulator.h"

namespace core {
namespace {

TEST(ScreenSolution, FitsAndCentresTheDesign) {
    sim::Simulator game({.width = 2340, .prepare = [](sim::SimDevice& device) { device.system.screenDPI = 326; }});
    const ScreenSolution& fit = ScreenSolution::getInstance();
    EXPECT_EQ(fit.scale(), 1);
    // The scale is the smaller of 2340 / 1920 = 1.21875 and 1080 / 1080 = 1, and maxScale the
    // larger. Half of the 420 spare pixels gives the offset.
    EXPECT_EQ(fit.maxScale(), 1.21875);
    EXPECT_EQ(fit.offset(), (Point{210, 0}));
    EXPECT_NEAR(fit.dragOffsetY(), -70.56, 0.005);

    game.resize(960, 720);
    Container& design = addBox(fit.offset());
    design.setScale(fit.scale());
    // The scale is now 0.5 and the offset 90 pixels down, so the window's top lies at -90 / 0.5 =
    // -180 in the design.
    EXPECT_EQ(fit.getViewport(design), (Rect{0, -180, 1920, 1440}));
    design.setScaleX(-fit.scale());
    EXPECT_EQ(fit.getViewport(design), (Rect{-1920, -180, 1920, 1440}));
}

TEST(AutoResize, HoldsAViewAgainstTheEdgesUntilItLeavesTheStage) {
    sim::Simulator game({.width = 960, .height = 720});
    const auto overlay = make<Container>();
    Container& corner = overlay->add();
    Container& middle = overlay->add();
    corner.setPose({.position = {120, 980}, .scaleX = 2, .scaleY = 2});
    middle.setPosition({960, 540});

    AutoResize anchored(corner);
    anchored.setXPolicy(AutoResize::TYPE_RELATIVE);
    anchored.setYPolicy(AutoResize::TYPE_RELATIVE, 1080);
    const AutoResize proportional(middle);

    stage().addChild(*overlay);
    // x becomes 120 * 0.5 = 60, and y keeps its distance of 100 from the bottom edge at 1080: 720
    // - 100 * 0.5 = 670.
    EXPECT_EQ(corner.pose(), (Pose{.position = {60, 670}}));
    EXPECT_EQ(middle.position(), (Point{480, 360}));

    game.resize(2880, 1080);
    EXPECT_EQ(corner.position(), (Point{120, 980}));
    EXPECT_EQ(middle.position(), (Point{1440, 540}));

    overlay->removeFromParent();
    stage().addChild(*overlay);
    game.resize(960, 720);
    // Leaving the stage ended the hold for good; otherwise the view would be at {480, 360} again.
    EXPECT_EQ(middle.position(), (Point{1440, 540}));
}

}  // namespace
}  // namespace core
