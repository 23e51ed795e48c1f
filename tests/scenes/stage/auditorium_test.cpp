/*
 * Plays the front-of-house half of the theatre by tapping, dropping and scrolling, then checks the
 * clips on screen, the logged sounds and reports, and the stored records. Most tests end with
 * comeBackTo, which shows what the scene restores from its records rather than what it still had
 * in memory. Clips are looked up afresh after such a return instead of through the references
 * taken before it. The last test spoils the records and expects the starting arrangement.
 */
#include "scenes/stage/theatre_test.h"

namespace stage {
namespace {

using Auditorium = TheatreTest;

TEST_F(Auditorium, TheBackdropChangesBehindTheCurtainsAndIsKept) {
    Clip& boards = the("StageArea");
    // Looks the area up on each call, so the same lambda still serves after comeBackTo, when
    // boards is no longer used.
    const auto shown = [&] { return the("StageArea").child("ani.stageObjs.bg").currentFrame(); };
    look(2867);
    // Drains the reports gathered so far, as the exact match below must see those of the three
    // taps alone.
    analytics();
    tap(boards.child("a2"));  // chosen already
    tap(boards.child("a3"));
    tap(boards.child("a1"));  // during the change
    EXPECT_THAT(analytics(), ElementsAre("更换舞台背景"));
    EXPECT_THAT(sounds(), Contains("audio/juesebanyan/drop.mp3"));
    // The old backdrop, frame 2, is still up right after the taps; the swap comes later in the
    // curtain animation.
    EXPECT_EQ(shown(), 2);

    // The frame is watched until the swap happens, because the next check ties it to frame 30 of
    // the curtain animation, which a wait until everything is at rest would miss.
    ASSERT_TRUE(game.waitUntil([&] { return shown() == 3; }));
    EXPECT_EQ(boards.child("ani").currentFrame(), 30);
    EXPECT_EQ(boards.child("ani.bg1").currentFrame(), 3);
    settle();
    EXPECT_FALSE(boards.child("ani").isPlaying());
    EXPECT_EQ(boards.child("ani.bg").currentFrame(), 3);

    comeBackTo(THEATRE);
    EXPECT_EQ(shown(), 3);
    // Frame 2 marks the chosen button and frame 1 the others, so the choice must have moved from
    // a2 to a3 along with the backdrop.
    EXPECT_EQ(the("StageArea").child("a3").currentFrame(), 2);
    EXPECT_EQ(the("StageArea").child("a2").currentFrame(), 1);
}

TEST_F(Auditorium, PlayersFallOntoTheBoardsAndStayThere) {
    // Let go at y 100, above the boards, the dog falls until its bottom edge is at 341. The pig at
    // y 400 is already low enough and keeps its exact point.
    put(person(A_DOG), the("StageArea"), {-300, 100});
    put(person(A_PIG), the("StageArea"), {300, 400});
    comeBackTo(THEATRE);
    const Clip& boards = the("StageArea");
    EXPECT_NEAR(person(A_DOG).getValidRect(boards).bottom(), 341, 1);
    EXPECT_THAT(person(A_PIG).getPointIn(boards), IsAt(300, 400));
    // Nobody moved the lion, so this is its starting place, which must survive the others being
    // stored.
    EXPECT_THAT(person(A_LION).getPointIn(boards), IsAt(45, 281));
    EXPECT_TRUE(person(A_PIG).isWithin(boards));
}

TEST_F(Auditorium, TheAudienceSitsInSilhouetteAndMakesRoom) {
    Clip& stands = the("GuanYingTai");
    look(2867);
    // The tint sits on the parent that holds the cat, not on the cat itself.
    EXPECT_EQ(person(A_CAT).parent()->colourTransform(), ColourTransform::tint(Colour::rgb(0x5b1a1a)));

    put(person(A_LION), stands, {-150, -20});  // the cat's seat
    // A seat pulls its sitter in: let go at -150, -20, the lion ends at -208, 0, and the cat that
    // sat there is turned out onto the floor.
    EXPECT_THAT(person(A_LION).getPointIn(stands), IsAt(-208, 0));
    EXPECT_TRUE(liesOnTheFloor(person(A_CAT)));

    // The drag takes hold of the fox's parent instead of the fox, which is the way that gives the
    // report checked next. At x 408 no seat takes the fox, so it ends on the floor.
    put(*person(A_FOX).parent(), stands, {408, 0});  // the gap between two seats
    EXPECT_THAT(analytics(), Contains("拖拽观众椅子人物"));
    EXPECT_TRUE(liesOnTheFloor(person(A_FOX)));
    put(person(A_FOX), stands, {608, -60});  // too high
    EXPECT_TRUE(liesOnTheFloor(person(A_FOX)));
    // Same x as the refused drop but 20 lower, so the height limit for this seat lies between -60
    // and -40.
    put(person(A_FOX), stands, {608, -40});

    comeBackTo(THEATRE);
    EXPECT_EQ(stored("juesebanyan_guanyingtai"), "[1,12,0,6]");
    EXPECT_THAT(person(A_FOX).getPointIn(the("GuanYingTai")), IsAt(608, 0));
}

TEST_F(Auditorium, TheBoothHidesWhoeverWentInWhileItWasOpen) {
    Clip& booth = the("LianZi");
    put(person(A_DOG), booth, {0, 100});
    // The curtain is still closed here, and a closed booth takes nobody in.
    EXPECT_TRUE(liesOnTheFloor(person(A_DOG)));

    carry(person(A_DOG), Point{1700, 1000});
    tap(booth.child("lian"));
    put(person(A_DOG), booth, {8, 150});
    put(person(A_PIG), booth, {-60, 100});
    tap(booth.child("lamp"));
    EXPECT_TRUE(person(A_PIG).isShown());
    tap(booth.child("lian"));
    EXPECT_FALSE(person(A_PIG).isShown());

    comeBackTo(THEATRE);
    look(1678);
    EXPECT_FALSE(person(A_DOG).isShown());
    EXPECT_EQ(the("LianZi").child("lamp").currentFrame(), 1);
    // The booth came back closed with both characters hidden inside; this tap opens it, and they
    // reappear at their resting places. The dog, let go at 8, 150, stands at 8, 37.
    tap(the("LianZi").child("lian"));
    EXPECT_TRUE(person(A_DOG).isShown());
    EXPECT_THAT(person(A_DOG).getPointIn(the("LianZi")), IsAt(8, 37));
    EXPECT_THAT(person(A_PIG).getPointIn(the("LianZi")), IsAt(-51, 136));
}

TEST_F(Auditorium, TheBinGivesAHatBackKeepsAMaskAndRefusesACharacter) {
    Clip& hat = find("ui.hats.Hat28");
    throwAway(hat);
    settle();
    EXPECT_EQ(hat.ancestor<SceneItem>(), &the("HatContainer"));
    EXPECT_THAT(hat.position(), IsAt(-95.35, -5.75));
    // Position alone would also pass for a hat that is back in place but still hidden or shrunk.
    EXPECT_TRUE(hat.visible() && hat.scaleX() == 1);

    throwAway(the("MakeupDesk3").child("mianmos"));
    EXPECT_THAT(findAll("ui.juesebanyan.MianMo"), IsEmpty());
    throwAway(person(A_WOLF));
    EXPECT_TRUE(liesOnTheFloor(person(A_WOLF)));
}

TEST_F(Auditorium, TheProjectorIsHeardOnlyWhileItIsOnAndInView) {
    // Two frames pass before the speaker is read, so that it can follow the last tap or scroll.
    // Value gives a plain bool, which lets the same check be used for both outcomes.
    const auto whirs = [&] {
        game.waitFrames(2);
        return testing::Value(game.device().speaker.playing(), Contains("audio/juesebanyan/video.mp3"));
    };
    tap(the("FangYingJi"));
    EXPECT_TRUE(whirs());
    look(900);
    EXPECT_FALSE(whirs());
    look(3822);
    EXPECT_TRUE(whirs());
    tap(the("FangYingJi"));
    EXPECT_FALSE(whirs());
    // Switches the projector on again, as leaving would otherwise have nothing to silence.
    tap(the("FangYingJi"));
    leave();
    EXPECT_FALSE(whirs());
}

TEST_F(Auditorium, AMimosaPlaysOnceHoweverOftenItIsTapped) {
    Clip& mimosa = find("ui.f1.HanXiuCao", 2);
    bringIntoView(mimosa);
    sounds();
    tap(mimosa);
    game.wait(500);
    tap(mimosa);
    game.wait(6000);
    // The second tap, 500 ms into the opening, adds its click but no second opening or closing
    // sound.
    EXPECT_THAT(sounds(), ElementsAre("FX_CLICK", "FX_HXC_OPEN", "FX_CLICK", "FX_HXC_CLOSE"));
}

TEST_F(Auditorium, DamagedRecordsGiveTheFirstVisit) {
    leave();
    const char* keys[] = {"wutai", "guanyingtai", "lianzi", "yijia2", "treeclothsuit", "makeupdengdengzi1"};
    // The text breaks off inside an array and cannot be parsed. Each of the six keys must give one
    // warning of its own and fall back by itself.
    for (const char* key : keys) saveData(concat("juesebanyan_", key), "{\"idx\":[");
    openScene(THEATRE);
    EXPECT_THAT(warnings(), SizeIs(std::size(keys)));
    EXPECT_TRUE(person(A_LION).isWithin(the("StageArea")));
    EXPECT_TRUE(person(A_CAT).isWithin(the("GuanYingTai")));
    EXPECT_TRUE(person(A_WOLF).isWithin(the("MakeupDesk")));
    EXPECT_EQ(the("YiJia2").child("c1").currentFrame(), 26);
}

}  // namespace
}  // namespace stage
