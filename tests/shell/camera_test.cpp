/*
 * Checks how the scene slides under a finger: the drag itself, the stretch past either end, the
 * coasting after a flick and the range for different window sizes. The scene's x is the measure
 * throughout; it falls as the view moves right.
 */
#include "shell/yard.h"

namespace shell {
namespace {

class CameraTest : public YardTest {
protected:
    static constexpr double LEFT_END = -400;
    static constexpr double RIGHT_END = 1920 - WIDTH - 400;

    double position() { return scene().x(); }
};

TEST_F(CameraTest, FollowsOneFingerOnTheBackground) {
    ASSERT_EQ(position(), 1920 - 3300);
    game.down({900, 200}, 1);
    game.down({500, 200}, 2);
    game.move({700, 400}, 1);
    game.move({900, 200}, 2);
    game.up({900, 200}, 2);
    game.move({600, 400}, 1);
    // Only the first finger counts, and only sideways: it went from 900 to 600, so the scene moves
    // by -300.
    EXPECT_EQ(position(), -1380 - 300);
    EXPECT_EQ(park::onStage<play::DarkLayer>()->x(), position());
}

TEST_F(CameraTest, StretchesPastEachEndAndGlidesBack) {
    for (const auto& [end, outwards] : {std::pair{LEFT_END, 1}, {RIGHT_END, -1}}) {
        look(outwards > 0 ? 0 : WIDTH);
        ASSERT_DOUBLE_EQ(position(), end);
        game.down({960, 200});
        game.move({960.0 + outwards * 10, 200});
        game.move({960.0 + outwards * 490, 200});
        // Past the end the scene lags behind the finger: 490 pixels stretch it by 110, and 9000 by
        // no more than 400.
        EXPECT_NEAR(position(), end + outwards * 110, 1e-6);
        game.move({960.0 + outwards * 9000, 200});
        EXPECT_NEAR(position(), end + outwards * 400, 1e-6);

        game.up({960, 200});
        game.wait(100);
        // Half the stretch is gone after 100 ms and all of it after 201.
        EXPECT_NEAR(position(), end + outwards * 200, 1e-6);
        game.wait(101);
        EXPECT_NEAR(position(), end, 1e-6);
    }
}

TEST_F(CameraTest, CoastsAfterAFlickButNotAfterARest) {
    const auto coastAfter = [&](int framesAtRest) {
        look(2000);
        game.down({1400, 200});
        game.move({1000, 200});
        game.waitFrames(framesAtRest);
        game.up({1000, 200});
        const double released = position();
        game.wait(2000);
        return position() - released;
    };
    // The flick leaves 4 pixels per ms, about 167 on a tick of 1000/24 ms; losing a fifth each
    // tick sums to five times that, about 833.
    EXPECT_NEAR(coastAfter(1), -4 * (1000.0 / 24) / 0.2, 25);  // top speed, a fifth less on each tick
    EXPECT_NEAR(coastAfter(120), 0, 2);
}

TEST_F(CameraTest, ItsRangeFollowsTheWindow) {
    look(WIDTH);
    game.resize(1280, 540);
    // The stage is 1080 units high, so a 1280 by 540 window shows 2560 units across, and 1024 by
    // 768 shows 1440.
    EXPECT_DOUBLE_EQ(position(), 2560 - WIDTH - 400);
    game.resize(1024, 768);
    look(WIDTH);
    EXPECT_NEAR(position(), 1440 - WIDTH - 400, 0.1);
}

}  // namespace
}  // namespace shell
