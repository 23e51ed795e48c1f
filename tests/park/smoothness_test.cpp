/*
 * Builds the draw list for a moment between two frames and compares where things are shown with
 * where they are. A `Pin` puts a dot on an object and finds it again in the list: what glides is
 * shown on the straight line from its last place to its present one, and what follows a finger or
 * jumps is shown at its present place at once. The tests apply this to the camera, a carried toy,
 * the selector's ring and the flying game's landscape. They also check that nothing is missing at
 * the edges while the floor is shown behind its true place.
 */
#include "minigames/arcade.h"
#include "play/floor/day_night.h"
#include "runtime/bitmap_painter.h"
#include "runtime/library.h"
#include "runtime/shape.h"
#include "shell/scene_table.h"
#include "shell/screens/book_selector.h"
#include "support/park_test.h"

// What a screen that is faster than the frames shows between them.

namespace park {
namespace {

using namespace runtime;

/// What `root` holds, as the screen shows it that far between two frames.
DrawList shown(const DisplayObject& root, double between, Rect area = stage().screen()) {
    return makeDrawList(root, {.area = area, .matrix = root.globalMatrix(), .between = between});
}

/// Whether it covers each pixel of the screen's middle row.
bool fillsTheWidth(const DrawList& list) {
    // One pixel high, painted from the middle of the screen's height. A pixel counts as covered if
    // its top byte is at least 241 of 255, and a single one below that fails the row.
    Picture row(static_cast<int>(stage().screen().width), 1);
    paint(list, row, {0, stage().screen().centre().y});
    return std::ranges::all_of(row.pixels(), [](std::uint32_t pixel) { return pixel >> 24 > 0xf0; });
}

/// A dot on an object's origin, by which draw lists tell where the object is shown.
class Pin {
public:
    // The colour comes from the object's id, 0.25 red for id 4, so pins on different objects are
    // told apart. The dot stays in the object as a child, and the object must outlive the pin.
    explicit Pin(Container& object) : object_(object), colour_{.red = 1.0 / object.id()} {
        object.add<Shape>(Rect{0, 0, 1, 1}, colour_);
    }

    Point at(double between) const {
        // The area reaches far beyond the screen, so that the dot is also found while its object
        // is out of view.
        for (const draw::Step& step : shown(stage(), between, stage().screen().inflated(1e5, 1e5))) {
            const auto* fill = std::get_if<draw::Fill>(&step);
            if (fill && fill->colour == colour_) return fill->matrix.apply(Point{});
        }
        throw Stuck("the pinned object is not shown");
    }

    /// Expects that the next frame moves the object, and that it is shown going that way evenly.
    void expectGlide(sim::Simulator& game) const {
        // Moves the game on by one frame. If that takes the object from x 100 to 110, it must be
        // shown at 100, 104 and 108 for the three fractions.
        const Point from = object_.localToGlobal();
        game.waitFrames(1);
        const Point way = object_.localToGlobal() - from;
        EXPECT_GT(way.length(), 1);
        for (const double between : {0.0, 0.4, 0.8}) EXPECT_LT(distance(at(between), from + way * between), 0.01);
    }

    // At 0 a gliding object is still shown where it was a frame ago, so any distance from its
    // present place means that it glides.
    bool lags() const { return distance(at(0), object_.localToGlobal()) > 0.01; }

private:
    Container& object_;
    Colour colour_;
};

class Smoothness : public support::ParkTest {
protected:
    /// As fast as the camera goes: to the right for 1, to the left for -1.
    void fling(int direction) {
        // The finger goes against the camera: 200 to the left for a fling to the right. It is
        // finger 1, so that the first finger can carry a toy meanwhile.
        const Point from = backgroundPoint();
        const Point to = from - Point{200.0 * direction, 0};
        game.down(from, 1);
        game.move(to, 1);
        game.waitFrames(1);
        game.up(to, 1);
    }

    play::InteractiveObj& toyOnTheFloor() {
        const auto toy = library().create<play::InteractiveObj>("ui.dating.Ticket");
        toy->setPosition({2400, 900});
        scene().putItem(*toy, toy->position());
        return *toy;
    }

    // An item without a parent has been taken off the floor as out of view. Each is drawn here as
    // if it lay on the floor where that is shown. With the floor at -500 but shown at -470, an
    // item at 450 that is 40 wide truly ends at -10, yet would be seen up to 20, so it must not be
    // missing.
    void expectNothingMissing(const Pin& floor) {
        const Matrix floorAsShown = Matrix::translation(floor.at(0) - scene().localToGlobal()) * scene().globalMatrix();
        for (const play::SceneItem* item : scene().sceneItems()) {
            if (item->parent()) continue;
            EXPECT_TRUE(makeDrawList(*item, {stage().screen(), floorAsShown * item->matrix()}).empty())
                << item->classPath() << " at " << item->x() << " is culled while it can be seen";
        }
    }
};

TEST_F(Smoothness, TheCameraStaysUnderTheFingerAndGlidesByItself) {
    openScene(1);
    const Pin floor(scene());
    fling(1);
    EXPECT_FALSE(floor.lags());
    for (int frame = 0; frame < 5; ++frame) floor.expectGlide(game);

    const Point finger = backgroundPoint();
    game.down(finger);
    game.move(finger + Point{10, 0});
    EXPECT_FALSE(floor.lags()) << "caught while coasting";

    // Pulls the floor far past its left end, so its x must fall again once the finger lets go.
    game.move(finger + Point{5000, 0});
    game.up(finger);
    const double stretched = scene().x();
    game.waitFrames(2);
    EXPECT_LT(scene().x(), stretched);
    EXPECT_FALSE(floor.lags()) << "the rubber band is a tween";

    fling(1);
    game.wait(2000);
    EXPECT_EQ(floor.at(0), floor.at(0.5)) << "at rest, so that there is nothing new to paint";
}

TEST_F(Smoothness, TheSceneGlidesPastACarriedToyWhichThenGlidesDown) {
    openScene(1);
    const Pin floor(scene());
    const Pin toy(pickUp(toyOnTheFloor()));
    game.move({1900, 100});
    for (int frame = 0; frame < 5; ++frame) {
        floor.expectGlide(game);
        EXPECT_FALSE(toy.lags());
    }

    // Back to the middle before letting go, so that the scene no longer scrolls and only the toy's
    // own way is measured.
    game.move({960, 100});
    game.waitFrames(1);
    game.up({960, 100});
    EXPECT_FALSE(toy.lags()) << "it has changed its parent";
    game.waitFrames(1);
    for (int frame = 0; frame < 3; ++frame) toy.expectGlide(game);
}

TEST_F(Smoothness, TheSelectorsRingGlidesButForTheCoverThatWraps) {
    findCover(1);
    std::vector<Pin> covers;
    for (Clip* clip : allIn<Clip>(*onStage<shell::BookSelector>())) {
        if (clip->classPath() == "SceneCover") covers.emplace_back(*clip);
    }
    game.tap({1900, 700});
    int glides = 0;
    int wraps = 0;
    for (int frame = 0; frame < 24; ++frame) {
        // At 1 a cover is shown where it is now. The array holds three and the loop below indexes
        // it by the number of covers, so the two must agree.
        const std::array before{covers.at(0).at(1), covers.at(1).at(1), covers.at(2).at(1)};
        game.waitFrames(1);
        for (size_t index = 0; index < covers.size(); ++index) {
            const Point after = covers[index].at(1);
            // The ring turns to the left, so a cover that is suddenly further right has wrapped.
            // It must be shown at its new place at once; one that goes from 900 to 860 is shown at
            // 880 halfway.
            const bool wrapped = after.x > before[index].x;
            wraps += wrapped;
            glides += after.x < before[index].x;
            EXPECT_LT(distance(covers[index].at(0.5), wrapped ? after : (before[index] + after) / 2), 0.01);
        }
    }
    EXPECT_EQ(wraps, 1);
    // Three covers over 24 frames give at most 72 glides; the bound makes sure that the ring did
    // turn for most of them.
    EXPECT_GT(glides, 50);
}

TEST_F(Smoothness, AFlingLosesNothingWhileAnotherFingerCarriesAToy) {
    openScene(1);
    const Pin floor(scene());
    game.down(backgroundPoint(), 1);  // first, so that in each frame the drag moves the floor again after the coast
    pickUp(toyOnTheFloor());
    game.up(backgroundPoint(), 1);
    for (const int direction : {1, 1, -1, -1, -1, 1, 1, 1, -1, -1, -1}) {
        fling(direction);
        game.move({960, 100});  // the middle, where the scene does not scroll
        for (int frame = 0; frame < 4; ++frame) {
            game.waitFrames(1);
            expectNothingMissing(floor);
        }
    }
}

TEST(FlyingSmoothness, TheLandscapeGlidesAndWrapsRoundWithoutAGap) {
    minigames::Arcade arcade;
    auto& flight = arcade.open<minigames::GameFlying>();
    auto& landscape = *onStage<minigames::FlyingLandscape>();
    const Pin pin(landscape);
    // The landscape itself moves on evenly; a wrap shows in its first child being set to another
    // x, which ends the loop.
    const double firstX = landscape.childAt(0).x();
    for (int frame = 0; landscape.childAt(0).x() == firstX; ++frame) {
        ASSERT_LT(frame, 400) << "it has crashed, or never wraps";
        // Taps on the first frame, and later only at the set interval and if the flight needs it.
        if (frame % minigames::players::FRAMES_BETWEEN_TAPS == 0 &&
            (frame == 0 || minigames::players::mustTap(flight))) {
            arcade.sim.down({900, 500});
            arcade.sim.up({900, 500});
        }
        pin.expectGlide(arcade.sim);
    }
    // Checked right after the wrap, with the landscape moved back to where it is shown, at the
    // frame's start and halfway.
    for (const double between : {0.0, 0.5}) {
        const Point lag = pin.at(between) - landscape.localToGlobal();
        const Matrix asShown = Matrix::translation(lag) * landscape.globalMatrix();
        EXPECT_TRUE(fillsTheWidth(makeDrawList(landscape, {stage().screen(), asShown, between})));
    }
}

class FastestFling : public Smoothness, public testing::WithParamInterface<int> {};

TEST_P(FastestFling, ShowsNoBareEdgeLosesNoThingAndKeepsTheNightOverTheScreen) {
    openScene(GetParam());
    play::DayNightListener::getInstance().change();
    const Pin floor(scene());
    for (const int direction : {-1, 1, -1}) {
        // Flings until a round no longer moves the floor, which means that the end is reached.
        // With the floor at 0, then -600, then -600 again, it compares 1 with 0, 0 with -600, and
        // stops at -600 with -600.
        for (double x = 1; std::exchange(x, scene().x()) != scene().x() && !HasFailure();) {
            fling(direction);
            for (int frame = 0; frame < 6; ++frame) {
                game.waitFrames(1);
                expectNothingMissing(floor);
                EXPECT_TRUE(fillsTheWidth(shown(*scene().parent(), 0))) << scene().x();

                const DrawList night = shown(*onStage<play::DarkLayer>()->parent(), 0.3);
                // The test for a layer serves as the index: 1 if the list opens with a layer,
                // otherwise 0. If no fill is there, `std::get` throws.
                const auto& band = std::get<draw::Fill>(night.at(std::holds_alternative<draw::Layer>(night.at(0))));
                EXPECT_NEAR(band.matrix.apply(band.rect).left(), 0, 0.01);
                EXPECT_NEAR(band.matrix.apply(band.rect).right(), stage().screen().right(), 0.01);
            }
            // Lets the floor come to rest, so that the loop compares resting places.
            game.wait(1000);
        }
    }
}

// The range leaves out its end, hence the 1 added to reach the last scene.
INSTANTIATE_TEST_SUITE_P(Scenes, FastestFling, testing::Range(1, shell::SCENE_COUNT + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace park
