/*
 * Runs the whole app through its changes of screen: from scene to selector, to a mini game or a
 * book and back, with the tray, effects and lamps along the way. Requests go in through ask() or
 * back2Hall(), and the screens change only after a transition, so many checks are placed at a
 * chosen moment within it. Leaving a scene for the selector saves its records, while a mini game
 * or a book only sets it aside and gives the same scene back.
 */
#include "books/book.h"
#include "books/collection_page.h"
#include "core/data_manager.h"
#include "minigames/mini_game.h"
#include "play/effects/balloon_bomb.h"
#include "promo/cross_promo.h"
#include "shell/game/special_mht.h"
#include "shell/screens/book_selector.h"
#include "shell/yard.h"

namespace shell {
namespace {

using namespace testing;
using minigames::MiniGame;
using park::allIn;
using park::onStage;

using GameAppTest = YardTest;

TEST_F(GameAppTest, AVisitIsReportedAndSavedOnlyWhenTheCurtainHasOpenedAgain) {
    EXPECT_THAT(analytics(), Contains("售票场景进入"));
    EXPECT_GT(game.device().speaker.volumeOf("BG_DATING"), 0);
    game.background();
    game.foreground();

    runTurn([] { app().back2Hall(); });
    // The second request arrives while the first is still being carried out and must not report
    // another exit.
    runTurn([] { app().back2Hall(); });
    EXPECT_THAT(analytics(), Contains("售票场景退出").Times(1));
    game.wait(2900);
    game.tap({960, 500});  // the selector's middle cover is in plain sight by now
    // At 2.9 seconds nothing is saved yet; the records appear once the transition is over. That no
    // scene is open then shows that the tap was ignored.
    EXPECT_FALSE(readData("store_yard"));
    game.wait(4000);
    EXPECT_EQ(app().curStore(), nullptr);
    EXPECT_TRUE(readData("store_yard") && readData("personinfo_DaTing") && readData("person_10"));
}

TEST_F(GameAppTest, NoRecordLosesACharacterOrShowsOneTwice) {
    const char* const layouts[] = {
        R"({"cur":[{"view":3,"x":0,"y":0}],"others":[]})",   // lacks nearly everybody
        R"({"cur":[{"view":10,"x":0,"y":0}],"others":[]})",  // has the pig, who is in the scene
        "{ damaged",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        // Leaving saves this record itself, so the scene has to be closed before the layout is
        // planted.
        leave();
        saveData("personinfo_DaTing", layout);
        openScene(1);
        for (int animal = 1; animal <= play::ANIMAL_COUNT; ++animal) {
            // All three layouts must end the same way: the pig and the giraffe are out of the
            // tray, and everybody else is in it once.
            EXPECT_EQ(isInTray(animal), animal != play::A_PIG && animal != play::A_GIRAFFE) << animal;
        }
    }
    // Only the unreadable layout is worth a warning; the incomplete one and the one with a double
    // are put right silently.
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("personinfo_DaTing")));
}

TEST_F(GameAppTest, TheOpenTrayLiftsTheSceneUntilItIsLeftAlone) {
    setTrayOpen(true);
    EXPECT_EQ(scene().localToGlobal().y, -113);
    game.wait(9000);
    // The tray stays up for 9 seconds without a touch and has closed by 10.5.
    EXPECT_EQ(scene().localToGlobal().y, -113);
    game.wait(1500);
    EXPECT_EQ(scene().localToGlobal().y, 0);

    setTrayOpen(true);
    leave();
    openScene(1);
    // The lift belongs to the open tray and must not carry over to the next scene.
    EXPECT_EQ(scene().localToGlobal().y, 0);
}

TEST_F(GameAppTest, ASceneThatCannotBeMadeLeavesTheSelectorWorking) {
    leave();
    // Binding the scene's symbol to a plain Container makes building scene 3 fail. Opening scene 1
    // afterwards proves that the selector still takes a choice.
    library().bind<Container>("ui.stores.HuWai");
    EXPECT_THROW(openScene(3), park::Stuck);
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("ui.stores.HuWai")));
    openScene(1);
}

TEST_F(GameAppTest, AMiniGameTakesTheScenesPlaceAndGivesItBack) {
    const auto& ball = pickUp(find("yard.Ball"));
    ask(play::START_MINI_GAME, std::string("GameFlying"));
    // The first request wins: this one comes during the transition and the next during the game,
    // and GameFlying remains the only mini game.
    ask(play::START_MINI_GAME, std::string("GamePickEggs"));
    // Asking for a mini game puts a held thing back into the scene at once, so it is not left
    // behind in the drag layer.
    EXPECT_TRUE(ball.isWithin(scene()));
    game.wait(450);
    // At this point the game already exists but is hidden, and the scene is still in view.
    EXPECT_TRUE(scene().isShown() && !onStage<MiniGame>()->isShown());
    game.wait(1000);
    ask(play::START_MINI_GAME, std::string("GamePickEggs"));
    ASSERT_THAT(allIn<MiniGame>(app()), ElementsAre(Property(&MiniGame::classPath, EndsWith("GameFlying"))));
    EXPECT_FALSE(scene().isOnStage() || promo::CrossPromo::getInstance().visible());

    tap(onStage<minigames::GameStatusBar>()->child("btnBack"));
    game.wait(850);
    EXPECT_EQ(onStage<MiniGame>(), nullptr);
    EXPECT_TRUE(ball.isShown() && promo::CrossPromo::getInstance().visible());
    // The scene was only set aside, so no record has been written.
    EXPECT_FALSE(readData("store_yard"));

    runTurn([] { app().back2Hall(); });
    ask(play::START_MINI_GAME, std::string("GameFlying"));
    // Once the way back to the selector has begun, a mini game is refused.
    EXPECT_EQ(onStage<MiniGame>(), nullptr);
}

TEST_F(GameAppTest, APanelOpenedJustBeforeAMiniGameCanBeClosedAfterIt) {
    auto& page = books::CollectionPage::getInstance();
    tap(page.child("btnCollection"));
    ask(play::START_MINI_GAME, std::string("GameFlying"));
    game.wait(1500);
    tap(onStage<minigames::GameStatusBar>()->child("btnBack"));
    game.wait(850);
    tap(page.child("btnBack"));
    // The panel was open across the whole mini game, and its back button must still work
    // afterwards.
    EXPECT_FALSE(page.coversScene());
    EXPECT_TRUE(promo::CrossPromo::getInstance().visible());
}

TEST_F(GameAppTest, ABookTakesTheScenesPlaceBehindTheCurtainAndNeedsAScene) {
    const auto& ball = pickUp(find("yard.Ball"));
    ask(books::ENTER_BOOK, 2);
    // The held ball returns to the scene at once, while the scene stays in view until the curtain
    // has closed.
    EXPECT_TRUE(ball.isWithin(scene()) && scene().isShown());
    game.wait(3100);
    EXPECT_TRUE(onStage<books::Book>()->isShown() && !scene().isOnStage());

    ask(books::BOOK_COMPLETE);
    game.wait(3100);
    EXPECT_TRUE(ball.isShown());

    runTurn([] { app().back2Hall(); });
    game.wait(3100);
    ask(books::ENTER_BOOK, 2);
    // From the selector there is no scene to come back to, so the request is ignored.
    EXPECT_EQ(onStage<books::Book>(), nullptr);
}

TEST_F(GameAppTest, EffectsShowWhereTheyAreAskedForAndThenGo) {
    game.resize(960, 540);
    // Discards the sounds made so far, so that the list below holds only those of the three
    // effects.
    sounds();
    ask(play::SHOW_SMOKE, Point{300, 200});
    ask(play::BALLOON_BOMBED, play::BalloonBurst{2, {100, 100}});
    ask(play::BALLOON_BOMBED, play::BalloonBurst{6, {400, 100}});
    const auto burstSound = AnyOf("FX_BALLOON_BOMB_1", "FX_BALLOON_BOMB_2");
    EXPECT_THAT(sounds(), ElementsAre("audio/youxiting/bomb.mp3", burstSound, burstSound));

    const auto effects = onStage<EffectLayer>()->children<Clip>();
    ASSERT_THAT(effects, SizeIs(3));
    EXPECT_EQ(effects[0]->localToGlobal(), (Point{300, 200}));
    // The number in the burst picks the frame of the scraps, 2 and 6 here.
    EXPECT_EQ(effects[1]->child("scraps").currentFrame(), 2);
    EXPECT_EQ(effects[2]->child("scraps").currentFrame(), 6);
    game.wait(1000);
    EXPECT_EQ(onStage<EffectLayer>()->numChildren(), 0);
}

TEST_F(GameAppTest, ALampSwitchesOnlyItsOwnPatchOfTheNight) {
    const Clip& patch = onStage<play::DarkLayer>()->child("lamp1");
    ask(play::LAMP, play::LampSwitch{"lamp2", true});
    // The patch starts hidden, and switching lamp2 on must leave it so.
    EXPECT_FALSE(patch.visible());
    ask(play::LAMP, play::LampSwitch{"lamp1", true});
    EXPECT_TRUE(patch.visible());
}

TEST_F(GameAppTest, TheSurpriseSweetFallsIntoTheSceneAndIsEatenForGood) {
    ask(SHOW_EGG, std::string("mht"));
    settle();
    carry(find("SpecialMHT"), person(play::A_PIG), {0, -98});
    settle();
    // Unlike the yard's bun, the sweet is not reborn after being eaten.
    EXPECT_THAT(findAll("SpecialMHT"), IsEmpty());
}

}  // namespace
}  // namespace shell
