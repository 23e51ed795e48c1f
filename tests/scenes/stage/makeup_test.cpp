/*
 * Tries out the dressing room: tools used on a face, masks, a drawer, and the furniture that holds
 * things. Tools are picked up, held over a character and let go as separate steps, because their
 * effects depend on being held. Smoke is counted through the stage's SHOW_SMOKE event, while other
 * effects are read from frames, sounds and reports. Tests about keeping things return to the
 * theatre and look everything up again.
 */
#include "play/scene_events.h"
#include "scenes/stage/theatre_test.h"

namespace stage {
namespace {

class Makeup : public TheatreTest {
protected:
    // Scrolls to the dressing tables before each test. A return to the scene does not repeat this,
    // so a test that needs the view afterwards must call look again.
    Makeup() { look(4726); }
};

TEST_F(Makeup, ToolsPuffAtAFaceAndThenPause) {
    // Neither the tray nor any record brings out the giraffe, so it is seated as a drop would seat it.
    for (DisplayObject* each : findAll("ui.juesebanyan.MakeupDengZi")) {
        // The stools share one class path, so the asset id picks out the right one.
        auto& stool = *each->as<play::DropContainer>();
        if (stool.getAssetId() == "juesebanyan_makeupdengdengzi2")
            runTurn([&] { stool.handleDrop(person(A_GIRAFFE)); });
    }
    settle();
    ASSERT_TRUE(person(A_GIRAFFE).isShown());

    // Declared before listening and so destroyed after it: the listener holds a reference to this
    // counter.
    int puffs = 0;
    Scope listening;
    runtime::stage().on(SHOW_SMOKE, {listening, [&] { ++puffs; }});
    // Approaches from 300 above the character's origin, so that each dab enters the face anew,
    // then shifts the tool by 1.2 times its test point. For KouHong1 that gives 0, -100 minus 0,
    // -60, which is 0, -40. Returns the puffs since the last dab and resets the count.
    const auto dab = [&](int animal, Point testPoint) {
        holdAt(scenePoint(person(animal), {0, -300}));
        holdAt(scenePoint(person(animal), Point{0, -100} - testPoint * 1.2));
        return std::exchange(puffs, 0);
    };

    const std::pair<const char*, Point> tools[] = {{"FenDi", {}}, {"KouHong1", {0, -50}}, {"PenHu", {50, 50}}};
    for (const auto& [tool, testPoint] : tools) {
        SCOPED_TRACE(tool);
        pickUp(the(tool));
        game.wait(300);
        EXPECT_EQ(dab(A_GIRAFFE, testPoint), 0);
        EXPECT_EQ(dab(A_WOLF, testPoint), 1);
        // The pause outlasts these 4000 ms but is over after 1100 more, so it ends roughly five
        // seconds after a puff.
        game.wait(4000);
        EXPECT_EQ(dab(A_WOLF, testPoint), 0);
        game.wait(1100);
        EXPECT_EQ(dab(A_WOLF, testPoint), 1);
        // Takes the tool away from the wolf before letting go, so that the release is not a drop
        // onto a character.
        holdAt({4530, 900});
        letGo();
    }
    // The lipstick puffed twice at the wolf, yet it is reported once.
    EXPECT_THAT(analytics(), Contains("口红").Times(1));
}

TEST_F(Makeup, TheDryerAndTheSprayRunOnlyWhileHeld) {
    // Each tool comes with its tilt while held: the dryer turns to 65 degrees and the spray stays
    // upright. Both must return to frame 1 and no tilt when let go.
    for (const auto& [name, tilt] : {std::pair{"ChuiFengJi", 65}, {"PenHu", 0}}) {
        const Clip& tool = pickUp(the(name));
        game.wait(500);
        EXPECT_EQ(tool.currentFrame(), 2);
        EXPECT_EQ(tool.rotation(), tilt);
        letGo();
        settle();
        EXPECT_EQ(tool.currentFrame(), 1);
        EXPECT_EQ(tool.rotation(), 0);
    }
}

TEST_F(Makeup, AMaskFromThePileIsWornAndPushesTheOldOneOff) {
    for (int masks = 0; masks < 2; ++masks) put(the("MakeupDesk3").child("mianmos"), person(A_WOLF), {-5, -132});
    EXPECT_THAT(analytics(), Contains("面膜").Times(2));
    comeBackTo(THEATRE);
    EXPECT_TRUE(person(A_WOLF).child("mianMo").visible());
    // The worn mask is the wolf's own mianMo child, so the one loose mask left is the first,
    // pushed off by the second.
    EXPECT_THAT(findAll("ui.juesebanyan.MianMo"), SizeIs(1));
}

TEST_F(Makeup, OnlyAnOpenDrawerGivesAndTakes) {
    Clip& drawer = the("MakeupChouTi2");
    auto& puff = the<InteractiveObj>("FenDi");
    // What lies in a closed drawer is hidden, and the drop below shows that a closed drawer also
    // refuses things.
    EXPECT_FALSE(the("BigHamburger").isShown());
    put(puff, drawer, {0, -30});
    EXPECT_FALSE(puff.isWithin(drawer));

    tap(drawer.child("door"));
    put(puff, drawer, {70, -90});
    EXPECT_NEAR(puff.getValidRect(drawer).bottom(), -13, 0.5);
    put(person(A_DOG), drawer, {0, -40});  // too tall
    EXPECT_FALSE(person(A_DOG).isWithin(drawer));

    pickUp(the("BigHamburger"));
    holdAt(scenePoint(person(A_WOLF), {0, -100}));
    game.wait(100);
    EXPECT_THAT(sounds(), Contains("FX_EAT"));
    letGo();

    comeBackTo(THEATRE);
    look(4726);
    EXPECT_TRUE(the("FenDi").isWithin(the("MakeupChouTi2")));
    // The drawer is closed again after the return, so the puff is inside it but out of sight.
    EXPECT_FALSE(the("FenDi").isShown());
    EXPECT_EQ(the("MakeupChouTi2").child("container").numChildren(), 3);
}

TEST_F(Makeup, StoolsTablesAndThePlateKeepWhatIsPutOnThem) {
    // The wolf had this stool, and a stool seats one: the dog's arrival puts the wolf on the
    // floor.
    put(person(A_DOG), the("MakeupDesk").child("dengzi1"), {20, -20});
    EXPECT_TRUE(liesOnTheFloor(person(A_WOLF)));
    put(the("LittleFlower"), the("MakeupDesk3").child("dengzi3"), {10, -70});
    put(the("MakeupPlante"), the("MakeupDesk2"), {0, -200});
    put(the("FenDi"), the("MakeupDesk"), {110, -200});

    comeBackTo(THEATRE);
    EXPECT_THAT(person(A_DOG).getPointIn(the("MakeupDesk").child("dengzi1")), IsAt(0, 20));
    EXPECT_THAT(stored("juesebanyan_makeupdengdengzi3"), testing::HasSubstr("LittleFlower"));
    EXPECT_NEAR(the<InteractiveObj>("FenDi").getValidRect(the("MakeupDesk")).bottom(), 12, 0.5);
    EXPECT_TRUE(the("MakeupPlante").isWithin(the("MakeupDesk2")));
    // The count takes in the plate itself besides the four things it carries.
    EXPECT_THAT(park::allIn<InteractiveObj>(the("MakeupPlante")), SizeIs(1 + 4));
}

}  // namespace
}  // namespace stage
