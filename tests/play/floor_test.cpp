/*
 * Drives a small scene with simulated touches and checks what the floor does with the things on
 * it: when a press becomes a drag, where a dropped thing rests, how things are sorted, and what a
 * save brings back. carry() waits for a thing to settle, so placeOf() may be read straight after
 * it. the() and all() see only what is on display, so a far-off thing needs lookAt() first.
 */
#include "core/data_manager.h"
#include "play/floor/day_night.h"
#include "play/floor/floor_vo.h"
#include "play/floor/reach.h"
#include "play/scene_events.h"
#include "play/test_floor.h"
#include "runtime/library.h"

namespace play {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct FloorTest : TestFloor {
    /// The names of the things on display, back to front.
    std::string order() const {
        std::string names;
        for (const InteractiveObj* toy : all("test.Toy")) names += toy->name();
        return names;
    }
};

TEST_F(FloorTest, ATouchBecomesADragByTimeOrByDistance) {
    open({{"test.Toy", 300, 800}});
    InteractiveObj& toy = the("test.Toy");
    struct Case {
        Millis held;
        double moved;
        bool drags;
    };
    // The limits lie between the rows: 20 units is still a tap, 21 units or 170 ms of holding is a
    // drag. A dragged toy has no floor, since FingerDrag moved it to its own layer, so floor() is
    // read before the finger goes up.
    for (const auto [held, moved, drags] : {Case{80, 20, false}, {170, 0, true}, {0, 21, true}}) {
        const Point press = placeOf(toy);
        sim.down(press);
        sim.wait(held);
        sim.move(press + Point{moved, 0});
        EXPECT_EQ(toy.floor() == nullptr, drags) << held << " ms, " << moved << " units";
        sim.up(press + Point{moved, 0});
        sim.wait(600);
        EXPECT_EQ(toy.scaleX(), 1);
    }
}

TEST_F(FloorTest, ASecondFingerCannotTakeWhatOneHolds) {
    open({{"test.Toy", 300, 800}});
    int drags = 0;
    stage().on(DRAG_START, {*this, [&] { ++drags; }});
    sim.down({300, 800}, 1);
    sim.wait(200);
    sim.down({300, 800}, 2);
    sim.wait(200);
    EXPECT_EQ(drags, 1);
}

TEST_F(FloorTest, ThingsRestInThePlayZoneAndClearOfWhatIsForbidden) {
    open({{"test.Toy", 300, 800}, {"test.Bubble", 500, 800}});
    // The toy reaches 30 units from its origin, so {5, 1075} is clamped to 30 from the left edge
    // and to 1080 - 30 = 1050.
    for (const auto& [dropped, rests] : {std::pair<Point, Point>{{700, 900}, {700, 900}},
                                         {{5, 1075}, {30, 1050}},        // clamped
                                         {{700, 100}, {700, 480}},       // off the wall
                                         {{1400, 100}, {1260, 480}},     // off the wall, then out of the pit
                                         {{1700, 550}, {1700, 670}}}) {  // onto the slope
        carry(the("test.Toy"), dropped);
        EXPECT_EQ(placeOf(the("test.Toy")), rests);
    }
    carry(the("test.Bubble"), {900, 900});
    EXPECT_EQ(placeOf(the("test.Bubble")), (Point{900, 40}));
}

TEST_F(FloorTest, NothingRestsUnderAButtonWhereTheCameraGoesNoFurther) {
    // The toy at 2500 serves the last two rows: with the camera at 2080 it shows at 420, while the
    // first is out of view, where the() cannot find it.
    open({{"test.Toy", 300, 800}, {"test.Bubble", 500, 800}, {"test.Toy", 2500, 800}});
    ScreenButtons::getInstance().areas = [] {
        // The second reaches up into the wall, where nothing may stand.
        return std::vector<Rect>{{0, 0, 150, 150}, {0, 480, 150, 140}, {0, 900, 150, 180}, {1770, 900, 150, 180}};
    };
    struct Case {
        double look;  ///< from the scene's left end
        const char* thing;
        Point dropped;
        Point rests;
    };
    // A button is cleared by the shortest way allowed. From {60, 545}, up takes 95 units to 450,
    // but that is wall; right takes 120 and down 105, to 620 + 30, so down wins. At 2080 the
    // camera is at the right end, as 2080 + 1920 = 4000, and the toy moves to 1770 - 30 = 1740.
    for (const auto& [look, thing, dropped, rests] : {
             Case{0, "test.Toy", {5, 1075}, {180, 1050}},      // wholly under, and clamped
             Case{0, "test.Toy", {150, 1050}, {180, 1050}},    // until a fingertip of it shows
             Case{0, "test.Bubble", {60, 300}, {180, 40}},     // along the ceiling
             Case{0, "test.Toy", {60, 545}, {60, 650}},        // down, as the wall is nearer but forbidden
             Case{0, "test.Toy", {1890, 1050}, {1890, 1050}},  // the camera can bring it out
             Case{2080, "test.Toy", {60, 1050}, {60, 1050}},
             Case{2080, "test.Toy", {1890, 1050}, {1740, 1050}},
         }) {
        lookAt(look);
        carry(the(thing), dropped);
        EXPECT_EQ(placeOf(the(thing)), rests) << thing << " let go at " << dropped.x << ", " << dropped.y;
    }
}

TEST_F(FloorTest, ThingsAreSortedByBandAndBottomAlsoWhenTheyComeBackIntoView) {
    open({{"test.Toy", 300, 600, Band::Top, "t"},
          {"test.Toy", 400, 900, Band::Normal, "b"},
          {"test.Toy", 500, 700, Band::Normal, "a"},
          {"test.Toy", 600, 1000, Band::Static, "s"},
          {"test.Toy", 2051, 700, Band::Normal, "far"}});
    // Band counts before bottom: "s" stands lowest, at 1000, and is still at the very back. "far"
    // is 131 units past the screen's edge and off display.
    EXPECT_EQ(order(), "sabt");
    carry(*all("test.Toy")[1], {500, 950});
    lookAt(2000);
    EXPECT_EQ(order(), "far");
    lookAt(0);
    EXPECT_EQ(order(), "sbat");
}

TEST_F(FloorTest, ASecondLaunchFindsEverythingAsItWasLeft) {
    open({{"test.Toy", 300, 800, Band::Normal, "", Matrix::scaling(-2, 2)},
          {"test.Cake", 3500, 800},
          {"ui.hats.Hat7", 600, 900},
          {"ui.base.Person", 1000, 900, Band::Normal, "Person12"}});
    carry(Person::getPerson(A_LION), {900, 1000});
    carry(the("ui.hats.Hat7"), {900, 800});
    relaunch();

    EXPECT_EQ(the("test.Toy").scaleX(), -2);
    EXPECT_EQ(placeOf(Person::getPerson(A_LION)), (Point{900, 1000}));
    EXPECT_EQ(Person::getPerson(A_LION).child("hat").currentFrame(), 7);
    // Toy, cake and lion: the cake counts though it is out of view, and the hat is now worn, no
    // longer an item of the floor.
    EXPECT_THAT(floor->sceneItems(), SizeIs(3));
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(FloorTest, ADamagedListFallsBackAndADamagedRowIsSkipped) {
    const std::string good = R"({"c":"test::Toy","x":1,"y":2})";
    struct Case {
        std::string stored;
        size_t things;
        size_t warnings;
    };
    // An empty list is a sound save and stays empty. Text that is cut short, is no list or nests
    // too deep gives the two rows of open() and one warning. In a readable list a bad row costs
    // only itself, and the good one still loads.
    for (const auto& [stored, things, warned] :
         {Case{"[]", 0, 0},
          {"", 2, 0},
          {"[" + good, 2, 1},
          {good, 2, 1},
          {std::string(5000, '[') + std::string(5000, ']'), 2, 1},
          {R"([{"c":"no.Such","x":1,"y":2},{"c":"test.Dark","x":1,"y":2},)" + good + "]", 1, 2},
          {R"([{"c":"SmallPerson","n":"person21","x":1,"y":2},null,7,)" + good + "]", 1, 2},
          {R"([{"c":"test.Toy","x":1e300,"y":2},{"c":"test.Toy","x":"1","y":2},)" + good + "]", 1, 2}}) {
        // The fixture's relaunch() would save the old floor and reopen it before the text under
        // test is stored.
        sim.relaunch();
        DataManager::getInstance().saveData("floor", stored);
        open({{"test.Toy", 300, 800}, {"test.Toy", 400, 800}});
        EXPECT_THAT(floor->sceneItems(), SizeIs(things)) << stored.substr(0, 90);
        EXPECT_THAT(warnings(), SizeIs(warned)) << stored.substr(0, 90);
    }
}

TEST_F(FloorTest, ARowWhosePlaceIsDamagedKeepsItFromItsTransform) {
    // x goes in as raw JSON, so a damaged value brings its own quotes. The transform's tx, 500, is
    // what it then falls back to.
    const auto row = [](std::string_view x) {
        return concat(R"([{"c":"test::Toy","x":)", x, R"(,"y":700,"m":{"a":1,"b":0,"c":0,"d":1,"tx":500,"ty":700}}])");
    };
    DataManager::getInstance().saveData("floor", row("500"));
    open({});
    const Point sound = placeOf(the("test.Toy"));

    for (const std::string_view damaged : {R"("five")", "1e300", "null"}) {
        sim.relaunch();
        DataManager::getInstance().saveData("floor", row(damaged));
        open({});
        ASSERT_THAT(all("test.Toy"), SizeIs(1)) << damaged;
        EXPECT_EQ(placeOf(the("test.Toy")), sound) << damaged;
        EXPECT_THAT(warnings(), SizeIs(damaged == "null" ? 0 : 1)) << damaged;
    }
}

TEST_F(FloorTest, NightFallsAtAPressOnTheSunAndALampCutsItsPatch) {
    open({{"test.Lamp", 600, 600, Band::Static, "lamp1"}});
    auto& dark = addSymbol<DarkLayer>(stage(), "test.Dark");
    // The layer lies over the floor, so it has to let the taps through to the sun and the lamp.
    dark.setIgnoresTouches(true);
    dark.setX(floor->x());
    dark.update();
    stage().on(LAMP,
               {*this, [&](ExEvent<LampSwitch>& lamp) { dark.child(lamp.data.str).setVisible(lamp.data.visible); }});
    const auto wallIsWhite = [&](int x) { return sim.screen().pixels()[400 * 1920 + x] == 0xffffffff; };

    EXPECT_TRUE(wallIsWhite(150));
    sim.tap(floor->child("dayNightSwitcher").localToGlobal());
    EXPECT_FALSE(wallIsWhite(150));
    sim.tap({600, 600});
    EXPECT_TRUE(wallIsWhite(150));
    EXPECT_FALSE(wallIsWhite(1900));
}

TEST_F(FloorTest, ALampWithATouchAreaAnswersOnlyThere) {
    open({{"test.StreetLamp", 600, 600}});
    const SceneItem& lamp = *floor->sceneItems().at(0);
    sim.tap({600, 750});
    EXPECT_EQ(lamp.currentFrame(), 1);
    sim.tap({600, 600});
    EXPECT_EQ(lamp.currentFrame(), 2);
}

TEST_F(FloorTest, AStoreyIsOnDisplayOnlyWithinAScreenOfTheCamera) {
    const auto view = make<BaseFloor>(symbol("test.Floor"), FloorSetup{.viewWidth = 4000});
    const auto dark = make<DarkLayer>();
    FloorVo storey(view, dark, stage().add(), stage().add());
    // The screen is 1080 high: a storey exactly that far down is still kept on display, one unit
    // more is not.
    storey.setY(1081);
    storey.setX(-700);
    EXPECT_FALSE(view->isOnStage() || dark->isOnStage());
    storey.setY(1080);
    EXPECT_TRUE(view->isOnStage() && dark->isOnStage());
    EXPECT_EQ(dark->position(), (Point{-700, 1080}));
}

TEST(Curves, KnowWhereTheyAre) {
    // {70, 40} is on the edge, as 0.6² + 0.8² = 1, and counts as inside; 41 gives 1.03. The
    // ellipse ends at x 110, so 111 has no y.
    const Eclipse mat{{10, 0}, 100, 50};
    EXPECT_TRUE(mat.contains({70, 40}));
    EXPECT_FALSE(mat.contains({70, 41}));
    EXPECT_FALSE(mat.getY(111));
    EXPECT_EQ(BezierLine({0, 0}, {100, 200}).getX(50), 25);
    // y 100 is reached halfway, where the control point weighs one half: 0.5 * 100 = 50.
    EXPECT_EQ(BezierLine({0, 0}, {0, 200}, Point{100, 100}).getX(100), 50);
}

}  // namespace
}  // namespace play
