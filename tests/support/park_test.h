#pragma once

#include <gmock/gmock.h>

#include "core/assets_manager.h"
#include "park/player.h"
#include "runtime/picture.h"
#include "shell/app.h"

namespace support {

/// Comes first among the bases, because the player needs the game.
struct WholeApp {
    explicit WholeApp(sim::Setup setup) : game((setup.start = shell::start, std::move(setup))) {}
    sim::Simulator game;
};

/// The whole app on a simulated device, and a `park::Player` to play it:
///
///     openScene(1);
///     carry(find("ui.dating.Ticket"), find("ui.dating.ZhaMen"), {-90, -80});
///     EXPECT_THAT(sounds(), Contains("audio/dating/gate.mp3"));
///
/// A test fails if the game has warned of anything, unless the test took the warnings.
class ParkTest : public testing::Test, protected WholeApp, protected park::Player {
protected:
    explicit ParkTest(sim::Setup setup = {}) : WholeApp(std::move(setup)), Player(game) {}
    ~ParkTest() override { EXPECT_THAT(warnings(), testing::IsEmpty()); }

    /// Makes every symbol of the bundle available, whichever screen would load it.
    void loadEveryPackage() {
        for (const auto& file : game.device().bundle().list("packages")) {
            if (file.ends_with(".pack")) core::loadPackageForGood(file.substr(0, file.rfind('.')));
        }
    }
    /// Lets time pass until `done` holds.
    void await(const std::function<bool()>& done) { ASSERT_TRUE(game.waitUntil(done)); }
    /// Lets the thing go with the middle of its bottom edge on a point of `holder`, and waits until it rests.
    void stand(play::InteractiveObj& thing, const DisplayObject& holder, Point point) {
        carry(thing, holder, point - thing.getValidRect(thing).bottomCentre());
        settle();
    }
    bool liesOnTheFloor(const play::SceneItem& thing) const { return thing.floor() == &scene(); }
    /// The share of the box of `thing`, on the screen, where a press would go to it and not to what lies in front,
    /// or else to something that `doesNotHide`.
    static double shownShare(const DisplayObject& thing,
                             const std::function<bool(const DisplayObject&)>& doesNotHide = nullptr) {
        constexpr int STEPS = 12;
        const runtime::Rect box = thing.screenBounds().intersection(runtime::stage().screen());
        int shown = 0;
        for (int column = 0; column < STEPS; ++column) {
            for (int row = 0; row < STEPS; ++row) {
                const Point point{box.x + box.width * (column + 0.5) / STEPS, box.y + box.height * (row + 0.5) / STEPS};
                const DisplayObject& hit = runtime::stage().hitTest(point);
                shown += hit.isWithin(thing) || (doesNotHide && doesNotHide(hit));
            }
        }
        return double(shown) / (STEPS * STEPS);
    }
    /// How far what the painter draws of `thing` reaches below `line`, a height of the screen; 0 where nothing does.
    /// A box is not enough: that of a turned thing has empty corners.
    double reachBelow(DisplayObject& thing, double line) const {
        const runtime::Rect screen = runtime::stage().screen();
        const runtime::Rect box = thing.screenBounds().intersection(screen);
        if (box.bottom() <= line) return 0;
        const runtime::Picture with = game.screen();
        thing.setVisible(false);
        const runtime::Picture without = game.screen();
        thing.setVisible(true);
        for (int y = int(std::ceil(box.bottom() - screen.y)) - 1; y + screen.y >= line; --y) {
            for (int x = int(box.x - screen.x); x < int(std::ceil(box.right() - screen.x)); ++x) {
                const size_t at = size_t(y) * size_t(with.width()) + size_t(x);
                if (with.pixels()[at] != without.pixels()[at]) return y + 1 + screen.y - line;
            }
        }
        return 0;
    }
    /// The box that the origin of `object` travels through in the scene during the next ten seconds.
    runtime::Rect travelOf(const DisplayObject& object) {
        Point low = scenePoint(object);
        Point high = low;
        for (int frame = 0; frame < 240; ++frame) {
            game.waitFrames(1);
            const Point point = scenePoint(object);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return runtime::Rect::spanning(low, high);
    }

    // What has happened since the last time.
    std::vector<std::string> sounds() { return game.events().take(sim::Kind::Sound); }
    std::vector<std::string> analytics() { return game.events().take(sim::Kind::Analytics); }
    std::vector<std::string> warnings() { return game.events().take(sim::Kind::Warning); }
};

}  // namespace support
