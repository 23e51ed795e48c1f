/*
 * Tests what surrounds the garden's seats: mud and river, bees, the vegetable patch, the wall that
 * can be drawn on, and the sun. Touches are sent at points given in a clip's own coordinates, and
 * the results are read from frames, positions, analytics or, for the wall, from the pixels of its
 * bitmap. The patch and wall fixtures split a gesture into steps, so a test can look at the state
 * while a finger is still down. The last suite runs once for each screen width and searches the
 * sun's face for anything that would take its press.
 */
#include "runtime/draw_list.h"
#include "runtime/drawing.h"
#include "scenes/garden/garden_test.h"

namespace play {
namespace {

using testing::IsEmpty;
using GardenScenery = GardenTest;

TEST_F(GardenScenery, MudSticksToACharacterUntilItIsInTheRiver) {
    struct Step {
        Point at;
        bool muddy;
    };
    Person& deer = person(A_DEER);
    // The steps form one journey and depend on their order. Pairs two units apart close in on the
    // edges: mud begins between x 1315 and 1313, and the river washes it off between 3850 and
    // 3852. The third step also shows that mud lasts on dry ground.
    for (const auto [at, muddy] : {Step{{1315, 980}, false},
                                   {{1313, 980}, true},
                                   {{3850, 800}, true},
                                   {{3852, 800}, false},
                                   {{586, 901}, false},
                                   {{586, 903}, true}}) {
        settle();
        carry(deer, at);
        game.waitFrames(2);
        EXPECT_EQ(deer.child("mud").visible(), muddy) << at.x << ", " << at.y;
    }
    EXPECT_EQ(deer.status(), Person::SAD);
    carry(thing("PiaoLiuPing"), {1074, 980});
    // The deer got muddy at the second and the sixth step, which makes two, so the bottle adds no
    // sound.
    EXPECT_THAT(sounds(), Contains("audio/huwai/mud.mp3").Times(2));
}

TEST_F(GardenScenery, TheBeesDanceAtATapAndSettleAgain) {
    Clip& bees = thing("Bees");
    tap(bees);
    // The first tap gives the frame to compare with, so the test does not rest on its number.
    const int dance = bees.currentFrame();
    EXPECT_GT(dance, 1);
    for (int again = 0; again < 5; ++again) {
        tap(bees);
        EXPECT_EQ(bees.currentFrame(), dance);
    }
    EXPECT_TRUE(game.waitUntil([&] { return bees.currentFrame() == 1; }));
}

class VegetablePatch : public GardenTest {
protected:
    Clip& part(std::string_view path) const { return thing("FrontFlower2").child(path); }
    // A bare tap at the plant's origin, which does not move the camera, so the patch must be in
    // view and its grass opened first.
    void press(int plant) { game.tap(part("foods").childAt(plant).localToGlobal()); }
    InteractiveObj& harvest(int plant) {
        press(plant);
        settle();
        // The crop is still in the finger when this returns. The caller has to hold it somewhere
        // and let go.
        return pickUp(part("rabbit.picking.food"));
    }
};

TEST_F(VegetablePatch, TheCropsTakeTurnsAndAreEatenForGood) {
    // Three kinds take turns from visit to visit, so the fourth visit brings the first kind again.
    for (const std::string kind : {"Cabbage", "Potato", "HuLuoBo", "Cabbage"}) {
        look(2265);
        tap(part("grass"));
        EXPECT_EQ(harvest(0).classPath(), "ui.huwai." + kind);
        holdAt(scenePoint(person(A_MOUSE), {0, -98}));
        letGo();
        settle();
        EXPECT_TRUE(findAll("ui.huwai." + kind).empty());
        visitAgain();
    }
}

TEST_F(VegetablePatch, TheRabbitPullsOneAtATimeAndABarePatchClosesOutOfSight) {
    game.resize(1440, 1080);  // a wider screen always shows some of the patch
    look(2265);
    tap(part("grass"));
    press(0);
    // Pressed while the rabbit is busy with plant 0, so plant 1 must stay in the ground.
    press(1);
    EXPECT_TRUE(part("foods").childAt(1).visible());

    for (int plant = 0; plant < part("foods").numChildren(); ++plant) {
        harvest(plant);
        // Set down 100 apart, so that each crop has its own place on the ground.
        holdAt({1900.0 + 100 * plant, 800});
        letGo();
        settle();
        // Checked before the camera turns away: even when the last plant is gone, the patch stays
        // open as long as it is seen.
        EXPECT_EQ(part("grass").currentFrame(), 2);
        look(0);
        look(2265);
    }
    EXPECT_EQ(findAll("ui.huwai.Cabbage").size(), 6);
    EXPECT_EQ(part("grass").currentFrame(), 1);
}

class PaintWall : public GardenTest {
protected:
    Clip& wall_ = thing("PaintWall");

    void grab(std::string_view tool, int finger = 0) { game.down(wall_.child(tool).localToGlobal(), finger); }
    void moveTo(Point point, int finger = 0) { game.move(wall_.localToGlobal(point), finger); }
    bool isDrawnAt(Point point) const {
        const auto& drawing = *wall_.firstChild<Bitmap>();
        const auto image = std::get<draw::Image>(makeDrawList(drawing, {drawing.bounds()}).front());
        // The two matrices lead from a pixel through the bitmap to the wall, so their inverse
        // leads from a wall point back to its pixel. The point must lie on the picture, as the
        // index is not checked.
        const Point pixel = (drawing.matrix() * image.matrix).inverse().apply(point);
        return image.picture->pixels()[int(pixel.y) * image.picture->width() + int(pixel.x)] != 0;
    }
};

TEST_F(PaintWall, ThePenDrawsAboveTheFingerAndTheEraserWipesItAway) {
    const size_t parts = park::allIn(wall_).size();
    grab("pen");
    moveTo({100, 250});
    moveTo({-200, 250});
    // The finger is at y 250 and the pen at 100, so the pen is carried 150 above the finger.
    EXPECT_LT(distance(wall_.child("pen").position(), {-200, 100}), 0.01);
    grab("ca", 1);  // a second finger, which is ignored
    EXPECT_EQ(wall_.child("ca").position(), (Point{372, 85}));
    game.up(wall_.child("ca").localToGlobal(), 1);
    moveTo({-200, 100});
    game.up({});
    settle();
    EXPECT_TRUE(isDrawnAt({0, 160}));
    // With the pen at 100 the stroke covers 160 but not 168, so its lower edge lies between them.
    EXPECT_FALSE(isDrawnAt({0, 168}));
    EXPECT_TRUE(isDrawnAt({-200, 50}));
    EXPECT_EQ(wall_.child("pen").position(), (Point{256, 104}));
    EXPECT_EQ(wall_.child("pen").rotation(), 0);
    EXPECT_THAT(analytics(), Contains("刻字").Times(1));

    grab("ca");
    moveTo({0, 100});
    moveTo({0, 240});
    game.up({});
    EXPECT_FALSE(isDrawnAt({10, 160}));
    // The eraser went down along x 0. It wipes at least 10 to the side but less than 20.
    EXPECT_TRUE(isDrawnAt({20, 160}));
    EXPECT_EQ(park::allIn(wall_).size(), parts) << "strokes must leave no objects behind";
}

TEST_F(PaintWall, ThePenCanBeTakenPastWhoeverSitsBeforeIt) {
    carry(person(A_LION), thing("StoneSeat3"), {-31, -70});
    settle();
    tap(wall_.child("pen"));
    EXPECT_THAT(analytics(), Contains("刻字"));
}

/// The garden on a screen of a width, 1080 high.
class GardenSky : public GardenTest, public testing::WithParamInterface<double> {
protected:
    GardenSky() : GardenTest({.width = GetParam()}) {}

    /// What a press on the sun's face, the disc within its outline, would go to instead.
    static std::set<std::string> coverings(const Clip& sun) {
        constexpr double FACE = 56;
        std::set<std::string> found;
        for (double x = -FACE; x <= FACE; x += 8) {
            for (double y = -FACE; y <= FACE; y += 8) {
                // The grid is square and the face round: {56, 0} is just on the rim and counts,
                // while {56, 56} is about 79 away and is skipped.
                if (std::hypot(x, y) > FACE) continue;
                DisplayObject* hit = &stage().hitTest(sun.localToGlobal({x, y}));
                if (hit->isWithin(sun) || hit->ancestor<Person>()) continue;  // a character can be moved away
                while (hit->classPath().empty() && hit->parent()) hit = hit->parent();
                // Most useful in a failure message, so the climb above looks for the nearest
                // parent that has a class path.
                found.insert(concat(hit->classPath(), " at ", x, ", ", y));
            }
        }
        return found;
    }
};

/// The sun lies behind everything, so nothing may reach up into the band of sky that it crosses.
TEST_P(GardenSky, NothingCoversTheSunsFaceWhereverTheCameraIs) {
    const Clip& sun = scene().child("dayNightSwitcher");
    // Against the scenery the sun moves about as far as the camera does: far less than its face is wide.
    for (double x = 0; x <= scene().viewWidth(); x += 40) {
        look(x);
        EXPECT_THAT(coverings(sun), IsEmpty()) << "looking at " << x;
    }
}

// At a height of 1080 these are the shapes 16:9, 4:3 and 21:9.
INSTANTIATE_TEST_SUITE_P(EveryShape, GardenSky, testing::Values(1920.0, 1440.0, 2520.0));

}  // namespace
}  // namespace play
