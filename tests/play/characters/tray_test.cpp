/*
 * Drives the character tray with taps and drags and checks the row in it: who is there, in what
 * order and at which x. Cases fill the tray from a layout, let a frame pass, and most then open it
 * with its button before touching the row. The row settles over time, so positions are read only
 * after a wait, while the order is taken from the layout that the tray would save.
 */
#include "play/characters/playroom.h"
#include "services/admob_controller.h"

namespace play {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::SizeIs;

class TrayTest : public Playroom {
protected:
    static constexpr double BELLY_Y = 1020;  // on the screen, while the tray is open

    TrayTest() {
        tray.setX(1175);
        stage().addChild(tray);
    }

    void tapButton() {
        // Looked up for each tap, because the button moves with the tray.
        const Point button = tray.child("btn").screenBounds().centre();
        sim.down(button);
        sim.up(button);
    }

    /// Opens it with `count` animals in it, from the mouse upwards.
    void openWith(int count) {
        PersonPanelInfo info;
        for (int index = 0; index < count; ++index) info.cur.push_back({A_MOUSE + index});
        tray.initWithInfo(info);
        sim.waitFrames(1);
        tapButton();
        sim.wait(500);
    }

    /// Where the characters stand once the row has settled, left to right.
    std::vector<long> places() {
        sim.wait(3000);
        std::vector<long> xs;
        for (const Person* person : tray.child("personList").children<Person>()) xs.push_back(std::lround(person->x()));
        // The order of the children need not be that of the row, so the positions are sorted.
        std::ranges::sort(xs);
        return xs;
    }

    // Neighbours stand 240 apart. Five from 480 end at 1440, which centres the row on 960.
    static std::vector<long> row(long first, size_t count) {
        std::vector<long> xs;
        while (xs.size() < count) xs.push_back(first + 240 * static_cast<long>(xs.size()));
        return xs;
    }

    std::vector<int> order() {
        std::vector<int> animals;
        for (const auto& entry : tray.saveInfo().cur) animals.push_back(entry.view);
        return animals;
    }

    PersonPanel& tray = PersonPanel::getInstance();
};

TEST_F(TrayTest, AFreshTrayHasTheRabbitInTheMiddleAndNoGiraffe) {
    // The bat and the cat are passed as characters to leave out. Of the 17 that remain the rabbit
    // is ninth, with eight on either side.
    tray.initWithInfo({}, {&tray.getPerson(A_BAT), &tray.getPerson(A_CAT)});
    sim.waitFrames(1);
    EXPECT_THAT(order(), ElementsAre(2, 4, 5, 6, 7, 9, 10, 11, 1, 12, 13, 14, 15, 16, 17, 18, 19));
    for (const Person* person : tray.child("personList").children<Person>()) EXPECT_GT(person->screenBounds().y, 1080);
}

TEST_F(TrayTest, TheButtonOpensAndClosesAndEveryFourthTapAsksForAnAd) {
    std::vector<int> moves;
    tray.on(PERSON_PANEL_MOVE, {*this, [&](ExEvent<int>& move) { moves.push_back(move.data); }});
    services::AdmobController::getInstance().init();
    for (int tap = 1; tap <= 9; ++tap) {
        tapButton();
        sim.wait(tap < 5 ? 500 : 20);  // the later taps cut a slide short
        // The events add up over the loop, so whole division gives the count so far: 0 up to tap
        // 3, 1 for taps 4 to 7, and 2 from tap 8.
        EXPECT_THAT(sim.events().names(sim::Kind::Native), Contains("admob.isInterstitialReady").Times(tap / 4));
    }
    EXPECT_THAT(moves, ElementsAre(-1, 1, -1, 1, -1, 1, -1, 1, -1));
    // With the 20 after the last tap this makes 9920, when the tray does not yet count as idle; at
    // 10120 it does.
    sim.wait(9900);
    EXPECT_EQ(tray.y(), 1087);
    EXPECT_FALSE(tray.isIdle());
    sim.wait(200);
    EXPECT_TRUE(tray.isIdle());
}

TEST_F(TrayTest, ACharacterPulledOutSaysHelloAndTheRestCloseUp) {
    openWith(5);
    EXPECT_EQ(places(), row(480, 5));
    // 720 is the second place of the row, where the pig stands. A pull of 30 upwards leaves it
    // there and 31 takes it out.
    sim.down({720, BELLY_Y});
    sim.move({720, BELLY_Y - 30});
    EXPECT_FALSE(dragged());
    sim.move({720, BELLY_Y - 31});
    EXPECT_EQ(dragged(), &tray.getPerson(A_PIG));
    EXPECT_EQ(tray.getPerson(A_PIG).status(), Mood::TALK);
    EXPECT_THAT(sounds(), Contains("FX_ANIMAL_10"));
    // Four that are centred on 960 start at 960 - 1.5 * 240 = 600.
    EXPECT_EQ(places(), row(600, 4));
}

TEST_F(TrayTest, ALongRowClosesItsGapWithoutShowingOrHidingAnEnd) {
    const struct {
        // Unmoved, twelve start at -360 and the eleven left are centred again from -240. Slid
        // right, the row rests with its first at 140, and stays there whoever is pulled out. Slid
        // left, its last rests at 1780, and eleven ending there start at 1780 - 10 * 240 = -620.
        double slide;
        double pullAt;
        long first;
    } cases[] = {{0, 840, -240}, {1500, 860, 140}, {1500, 140, 140}, {-1500, 1060, -620}, {-1500, 1780, -620}};
    for (const auto& each : cases) {
        openWith(12);
        sim.drag({960 - each.slide / 2, BELLY_Y}, {960 + each.slide / 2, BELLY_Y});
        sim.wait(3000);
        sim.drag({each.pullAt, BELLY_Y}, {each.pullAt, 500});
        EXPECT_EQ(places(), row(each.first, 11)) << each.slide << ", " << each.pullAt;
    }
}

TEST_F(TrayTest, AShortRowSlidesReluctantlyPullsNobodyOutAndGlidesBack) {
    openWith(5);
    sim.down({480, BELLY_Y});
    sim.move({511, BELLY_Y});
    // The sideways move came first, so going far up no longer pulls anybody out. The finger is now
    // 200 to the right of where it began, but the short row follows by only 60, to 540.
    sim.move({680, 500});
    EXPECT_FALSE(dragged());
    EXPECT_EQ(places(), row(540, 5));
    sim.up({680, 500});
    sounds();
    sim.tap({1000, BELLY_Y});  // not heard while the row glides
    EXPECT_THAT(sounds(), SizeIs(0));
    EXPECT_EQ(places(), row(480, 5));
}

TEST_F(TrayTest, OnlyALowDropOnTheOpenTrayIsTaken) {
    const struct {
        int count;
        long first;
        // The drop at x 1000 decides the place: among three at 720, 960 and 1200 it falls after
        // the second, so the index is 2. Among twelve it falls between 840 and 1080, which gives
        // 6.
        size_t index;
    } cases[] = {{0, 960, 0}, {3, 600, 2}, {12, -480, 6}};
    for (const auto& each : cases) {
        EXPECT_FALSE(tray.handlePerson(stand(A_FOX, {1000, 1200})));
        openWith(each.count);
        EXPECT_FALSE(tray.handlePerson(stand(A_FOX, {1000, 987})));
        EXPECT_FALSE(tray.handlePerson(stand(A_GIRAFFE, {1000, 1037})));  // it is never stored, nor its layout
        EXPECT_FALSE(tray.handlePerson(stand(A_GIRAFFE), true));
        EXPECT_TRUE(tray.handlePerson(stand(A_FOX, {1000, 1037})));
        EXPECT_EQ(places(), row(each.first, each.count + 1));
        EXPECT_EQ(order().at(each.index), A_FOX);
        sim.wait(500);
    }
}

TEST_F(TrayTest, AStoredLayoutKeepsItsOrderAndSurvivesDamage) {
    saveData("layout", R"({"cur":[{"view":7,"x":9},{"view":21},null,{"view":8},{"view":1e300},{"view":3,"y":-1e300},)"
                       R"({"view":2,"x":1}]})");
    tray.initWithInfo(PersonPanelInfo::read("layout"));
    sim.waitFrames(1);
    tray.saveInfo().write("layout");
    tray.initWithInfo(PersonPanelInfo::read("layout"));
    // The order is that of the list and not of x, as 7 has x 9 and 2 has x 1. Entry 3 survives its
    // wild y, while the other bad entries and the giraffe, 8, are dropped.
    EXPECT_THAT(order(), ElementsAre(7, 3, 2));

    saveData("layout", R"({"cur":5})");
    EXPECT_FALSE(PersonPanelInfo::read("layout"));
    EXPECT_THAT(sim.events().names(sim::Kind::Warning), SizeIs(5));  // a number out of bounds is told of once
}

}  // namespace
}  // namespace play
