/*
 * Feeds coins to the hall's cabinets and checks the games they start, the status bar over them,
 * and the hall that is given back afterwards. A coin is carried to a cabinet's slot, an eating
 * sound tells that it was taken, and some seconds later a MiniGame is on the stage in place of the
 * hall. The back button ends the game, after which the coin must lie where it was. Other tests
 * interrupt that course: a package that cannot be read, a cabinet out of view, a hall that is left
 * too early. The last one times the two levers that turn the robot's eyes.
 */
#include "books/collection_page.h"
#include "core/assets_manager.h"
#include "minigames/players.h"
#include "play/characters/person_panel.h"
#include "scenes/game_hall/game_hall_test.h"
#include "shell/game/fade_cover.h"

namespace play {
namespace {

using minigames::MiniGame;
using park::onStage;

class Cabinets : public GameHallTest {
protected:
    /// Where every movable thing of the hall lies, and whether it is seen.
    std::map<int, std::tuple<double, double, bool>> whereabouts() const {
        std::map<int, std::tuple<double, double, bool>> all;
        for (SceneItem* item : scene().sceneItems()) {
            for (const InteractiveObj* each : park::allIn<InteractiveObj>(*item)) {
                // Places are rounded to whole units, so that tiny differences in arithmetic do not
                // count as a move. The id ties each place to its thing, whatever the order in
                // which the things are found.
                const Point place = scenePoint(*each);
                all[each->id()] = {std::round(place.x), std::round(place.y), each->visible()};
            }
        }
        return all;
    }

    /// Whether the cabinet swallows the coin, let go at that offset from its slot.
    bool insert(const InteractiveObj& coin, const Clip& cabinet, Point offset = {}) {
        // Reading the sounds also empties their record, so the count below concerns this coin
        // alone.
        sounds();
        carry(coin, cabinet.child("ani"), offset);
        return std::ranges::count(sounds(), "audio/youxiting/eatcoin.mp3") == 1;
    }

    /// Waits for the first picture in which the game shows, and gives what its bar shows then: "0 1:30", or "0" with
    /// the time hidden.
    std::string barAtFirstSight() {
        // The bar has to be read in the very first picture. A fixed wait could pass over a moment
        // in which it still shows the previous game.
        await([] { return onStage<MiniGame>() && onStage<MiniGame>()->isShown(); });
        return barText();
    }
    static std::string barText() {
        const auto& bar = *onStage<minigames::GameStatusBar>();
        const std::string score = bar.child<TextField>("scoreView.scoreTxt").text();
        if (!bar.child("timeView").visible()) return score;
        return concat(score, " ", bar.child<TextField>("timeView.timeTxt").text());
    }
};

TEST_F(Cabinets, ACoinStartsEachGameAndLeavingItGivesTheHallBackAsItWas) {
    const struct {
        const char* cabinet;
        size_t coin;
        const char* game;
    } cases[] = {{"MiniGameJumpStore", 0, "GameFlying"},
                 {"MiniGameLianLianKanStore", 9, "GameLianLianKan"},
                 {"MiniGamePickUpStore", 11, "GamePickEggs"}};
    const auto before = whereabouts();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.game);
        ASSERT_TRUE(insert(thing("Coin", each.coin), fixture(each.cabinet)));
        game.wait(500);
        // Taken once the coin is in, because this is the view that the game covers and has to give
        // back.
        const Point camera = scene().localToGlobal();
        game.wait(4000);
        ASSERT_TRUE(onStage<MiniGame>());
        EXPECT_TRUE(onStage<MiniGame>()->classPath().ends_with(each.game));
        EXPECT_FALSE(scene().isOnStage());

        minigames::players::tapBackButton(game, *onStage<MiniGame>());
        settle();
        EXPECT_FALSE(onStage<MiniGame>());
        EXPECT_EQ(scene().localToGlobal(), camera);
        // The map holds visibility too, so a coin that stayed hidden inside the cabinet would fail
        // here.
        EXPECT_EQ(whereabouts(), before);
    }
    EXPECT_THAT(analytics(), Contains(testing::StartsWith("投币数量")).Times(3));
}

TEST_F(Cabinets, TheStatusBarShowsEachNewGameFromItsFirstPicture) {
    const auto play = [&](size_t coin, const char* cabinet) {
        EXPECT_TRUE(insert(thing("Coin", coin), fixture(cabinet)));
        const std::string seen = barAtFirstSight();
        // While the cover is fading the run has not begun, so the bar must read the same before
        // and after it.
        await([] { return !onStage<shell::FadeCover>()->visible(); });
        EXPECT_EQ(seen, barText()) << "as the run begins";
        return seen;
    };
    const auto leave = [&] {
        minigames::players::tapBackButton(game, *onStage<MiniGame>());
        settle();
    };

    const std::string fresh = play(9, "MiniGameLianLianKanStore");
    EXPECT_THAT(fresh, testing::MatchesRegex("0 [0-9]+:[0-9][0-9]"));
    ASSERT_TRUE(minigames::players::matchPair(game, *onStage<minigames::GameLianLianKan>()));
    game.wait(3000);
    // Without a changed score or time here, the comparison with the third game would prove
    // nothing.
    ASSERT_NE(barText(), fresh);
    leave();

    // This game hides its time, so a bare "0" also shows that the time of the game before is gone.
    EXPECT_EQ(play(0, "MiniGameJumpStore"), "0");
    leave();
    EXPECT_EQ(play(10, "MiniGameLianLianKanStore"), fresh);
}

TEST_F(Cabinets, AGameWhosePackageFailedCoversTheHallAndLetsNothingBeneathItBeTouched) {
    // The file has to be out of reach before the coin goes in, since the coin is what sets off the
    // loading.
    game.device().files.hide(packageFile("game-flying"));
    ASSERT_TRUE(insert(thing("Coin"), fixture("MiniGameJumpStore")));
    game.wait(4500);
    ASSERT_TRUE(onStage<MiniGame>());
    EXPECT_THAT(warnings(), ElementsAre(testing::HasSubstr("game-flying")));

    auto& page = books::CollectionPage::getInstance();
    for (const Clip* beneath : {&PersonPanel::getInstance().child("btn"), &page.child("btnCollection")}) {
        // The buttons lie under the game, so their places on the screen are still known although a
        // press there must reach the game.
        const Point point = beneath->screenBounds().centre();
        EXPECT_TRUE(runtime::stage().hitTest(point).isWithin(*onStage<MiniGame>())) << beneath->name();
    }
    // The hit test above tells who would get the press. A real tap then shows that the panel stays
    // shut.
    game.tap(PersonPanel::getInstance().child("btn").screenBounds().centre());
    game.wait(500);
    EXPECT_FALSE(PersonPanel::getInstance().isOpen());
    EXPECT_FALSE(page.coversScene());
    EXPECT_EQ(barText(), "0");

    minigames::players::tapBackButton(game, *onStage<MiniGame>());
    settle();
    EXPECT_FALSE(onStage<MiniGame>());
}

TEST_F(Cabinets, OneThatIsSlidOutOfViewStillStartsItsGameAndGivesTheCoinBack) {
    const auto before = whereabouts();
    Clip& robot = fixture("MiniGameJumpStore");
    ASSERT_TRUE(insert(thing("Coin"), robot));
    robot.child("ani").stop();  // the player slides more slowly than a child can
    look(4000);
    // Makes sure that the cabinet has really left the stage, or the rest would repeat the ordinary
    // case.
    ASSERT_FALSE(robot.isOnStage());
    robot.child("ani").play();
    game.wait(4500);
    ASSERT_TRUE(onStage<MiniGame>());

    minigames::players::tapBackButton(game, *onStage<MiniGame>());
    settle();
    EXPECT_EQ(whereabouts(), before);
}

TEST_F(Cabinets, TakeOnlyACoinAtTheSlotOfAnIdleCabinet) {
    const Clip& robot = fixture("MiniGameJumpStore");
    const InteractiveObj& coin = thing("Coin");
    // Each miss lies just past an edge of the slot's reach. To the right the edge is between 59
    // and 61, and below between 29 and 31, as the coin at {59, 29} is taken further down.
    for (const Point miss : {Point{61, 0}, {-61, 0}, {0, -61}, {0, 31}}) {
        EXPECT_FALSE(insert(coin, robot, miss)) << miss.x << ' ' << miss.y;
        settle();
    }
    // Nearer to the slot than the coin that missed at 61 to the left, so it is refused for not
    // being a coin.
    EXPECT_FALSE(insert(thing("Donut1"), robot, {-55, 0}));
    settle();

    // The second coin is already in another finger when the first goes in, so it can be let go
    // while the cabinet is still busy.
    const InteractiveObj& second = pickUp(thing("Coin", 2), 1);
    ASSERT_NE(&second, &coin);
    EXPECT_TRUE(insert(coin, robot, {59, 29}));
    holdAt(scenePoint(robot.child("ani")), 1);
    letGo(1);
    EXPECT_TRUE(second.visible());
    EXPECT_FALSE(coin.visible());
}

TEST_F(Cabinets, ACoinThatIsInsideWhenTheHallIsLeftIsKeptAtItsPlaceOfBirth) {
    const Point birthplace = scenePoint(thing("Coin"));
    ASSERT_TRUE(insert(thing("Coin"), fixture("MiniGameJumpStore")));
    fixture("MiniGameJumpStore").child("ani").stop();  // or it would be out again before the curtain has closed
    comeBackTo(GAME_HALL);
    // Neither lost with the cabinet nor there twice, once stored and once from the hall's own set.
    EXPECT_EQ(count("Coin"), 12);
    EXPECT_LT(distance(scenePoint(thing("Coin")), birthplace), 0.01);
    EXPECT_TRUE(thing("Coin").visible());
}

TEST_F(Cabinets, TheRobotsEyesFollowTheLeversAndSpinWhenBothArePulled) {
    // The pulls below tap bare screen positions, so the levers must be in view beforehand.
    look(1055);
    const Clip& eyes = fixture("MiniGameJumpStore").child("eyes");
    const auto pull = [&](const char* lever, Millis after) {
        game.wait(after);
        game.tap(fixture(lever).localToGlobal());
        return eyes.currentFrame();
    };
    EXPECT_EQ(eyes.currentFrame(), 1);
    EXPECT_EQ(pull("YaoGan1", 0), 3);
    // Frame 4 needs both levers within a short time: a pause of 350 between them is enough, while
    // the 600 at the end is too long and gives the second lever's own frame, 2.
    EXPECT_EQ(pull("YaoGan2", 350), 4);
    EXPECT_EQ(pull("YaoGan2", 100), 4);  // it is still swinging
    EXPECT_EQ(pull("YaoGan1", 100), 3);  // the dizzy pull was not remembered
    EXPECT_EQ(pull("YaoGan2", 600), 2);
    EXPECT_THAT(analytics(), Contains("红色拉杆").Times(2));
}

}  // namespace
}  // namespace play
