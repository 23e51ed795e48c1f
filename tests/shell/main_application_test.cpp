/*
 * Plays the app from its start on a simulated device and checks the way through the loading
 * screen, the title, the curtain and the intro to the selector. The `Launches` tests use the
 * fixture's one game, in which a relaunch keeps the device and so shows what carries over from one
 * start to the next. The `StartUp` tests build a `Simulator` for each case, since platform,
 * language and hidden files must be settled before the app starts. Waits placed just before and
 * just after a moment pin down when something happens.
 */
#include "core/assets_manager.h"
#include "native/permission_request.h"
#include "play/characters/person.h"
#include "promo/cross_promo.h"
#include "runtime/library.h"
#include "runtime/timers.h"
#include "shell/curtain.h"
#include "shell/game/game_app.h"
#include "shell/screens/intro_movie.h"
#include "shell/screens/loading.h"
#include "shell/screens/start_scene.h"
#include "support/park_test.h"

namespace shell {
namespace {

using namespace testing;
using park::onStage;
using park::Player;
using sim::Kind;
using sim::Platform;
using sim::Simulator;

constexpr Point PLAY_BUTTON{960, 780};

// False means that the simulator gave up waiting, so a test can also expect a screen not to come.
template <class Screen>
bool reach(Simulator& game) {
    return game.waitUntil([] { return onStage<Screen>() != nullptr; });
}

// The name is captured by value, because the returned function runs after this one has ended.
std::function<void(sim::SimDevice&)> without(std::string file) {
    return [file](sim::SimDevice& device) { device.files.hide(file); };
}

using Launches = support::ParkTest;

TEST_F(Launches, TheFirstHasTheIntroAndTheSecondAsksForARating) {
    game.device().dialogs.isPackaged = true;
    // The relaunch is the loop's step, so every pass begins at the loading of a new start.
    for (int launch = 1; launch <= 3; ++launch, game.relaunch()) {
        SCOPED_TRACE(launch);
        ASSERT_TRUE(reach<StartScene>(game));
        game.wait(1000);
        EXPECT_FALSE(game.device().dialogs.shown);
        game.wait(1000);
        // The dialog comes between one and two seconds after the title, on launch 2 alone. On
        // launch 3 it must be gone again.
        EXPECT_EQ(game.device().dialogs.shown.has_value(), launch == 2);

        reachSelector();
        // The comparison serves as the count: once on launch 1, zero times later. Since `sounds()`
        // takes the events away, launch 2 does not find the intro of launch 1 here.
        EXPECT_THAT(sounds(), Contains("audio/intro_en.mp3").Times(launch == 1));
        EXPECT_EQ(onStage<GameApp>()->getState(), STATE_STARTED);
        EXPECT_FALSE(onStage<Loading>() || onStage<StartScene>() || onStage<IntroMovie>());
        // Leaving the stage is not enough: the library must have let go of these packages too.
        for (const char* gone : {"loading", "startscene", "intro"}) EXPECT_EQ(library().find(gone), nullptr) << gone;
    }
}

TEST_F(Launches, ThePlayButtonWaitsForItsAnimationAndTheCurtainTakesThreeSeconds) {
    ASSERT_TRUE(reach<StartScene>(game));
    // At frame 39 the button's animation is still running, so this tap must do nothing.
    game.waitFrames(39);
    game.tap(PLAY_BUTTON);
    EXPECT_FALSE(onStage<MaskDark>());

    game.wait(1000);
    game.tap(PLAY_BUTTON);
    // The screens change places half a second after the tap, between 490 and 510 ms. The intro
    // starts only at three seconds: 490 + 20 + 2480 = 2990 ms is too early, and 3010 ms is late
    // enough.
    game.wait(490);
    EXPECT_TRUE(onStage<StartScene>()->isShown() && !onStage<IntroMovie>()->isShown());
    game.wait(20);
    EXPECT_TRUE(!onStage<StartScene>()->isShown() && onStage<IntroMovie>()->isShown());
    game.wait(2480);
    EXPECT_EQ(onStage<IntroMovie>()->getState(), STATE_UNSET);
    game.wait(20);
    EXPECT_EQ(onStage<IntroMovie>()->getState(), STATE_STARTED);
    // Exactly one sound, so the first tap was not even heard.
    EXPECT_THAT(sounds(), ElementsAre("FX_PLAY_BTN"));
    EXPECT_THAT(analytics(), Contains("开始按钮"));
}

TEST_F(Launches, TheGameWaitsForALateAnswerOnStorageAndLosesNoRecord) {
    constexpr Millis LATE = 20'000;  // after the question, and so well after the title has offered play
    openScene(1);
    carry(find("ui.dating.YiJia1").child("body.hat"), person(play::A_RABBIT), {0, -200});
    settle();
    ASSERT_EQ(person(play::A_RABBIT).wardrobe().outfit().hat, 35);
    leave();
    const auto stored = [&] { return game.device().disk.read("data/person_1.txt").value(); };
    const std::string dressed = stored();

    using native::PermissionRequest;
    sim::NativeHalves& natives = game.device().natives;
    natives.withheld = {std::string(PermissionRequest::WRITER_FILE), std::string(PermissionRequest::READ_FILE)};
    bool isAnswered = false;
    natives[sim::PERMISSIONS].handle("requestPermission", [&](const device::Value::List&) {
        after(LATE, {game, [&] {
                         // Storage opens before the result is reported, so that an app which reads
                         // its records on hearing the result can find them.
                         natives.withheld.clear();
                         isAnswered = true;
                         natives[sim::PERMISSIONS].report({"Result", concat(PermissionRequest::WRITER_FILE, "|0#",
                                                                            PermissionRequest::READ_FILE, "|0")});
                     }});
        // The request returns at once with an empty value; the answer itself arrives later through
        // `report`.
        return device::Value();
    });
    game.relaunch();
    ASSERT_TRUE(game.waitUntil([] {
        const auto* title = onStage<StartScene>();
        // The title can be on stage before it has any content, so the children are counted before
        // the first is asked for.
        return title && title->numChildren() && title->firstChild<Clip>()->child("ani").isOnLastFrame();
    }));
    tap(onStage<StartScene>()->firstChild<Clip>()->child("ani.btnPlay"));
    ASSERT_TRUE(game.waitUntil([] { return onStage<GameApp>() != nullptr; }));
    // Had the game come on without waiting for the answer, this would still be false.
    EXPECT_TRUE(isAnswered);

    openScene(1);
    EXPECT_EQ(person(play::A_RABBIT).wardrobe().outfit().hat, 35);
    leave();
    // Another visit to the scene gives the app a chance to write the record anew. Had it started
    // from an empty one, the text would differ.
    EXPECT_EQ(stored(), dressed);
}

TEST_F(Launches, TheBackgroundPausesTheScreenAndSilencesIt) {
    game.background();  // while there is no screen to pause
    game.foreground();
    ASSERT_TRUE(reach<StartScene>(game));
    game.background();
    EXPECT_EQ(onStage<StartScene>()->getState(), STATE_PAUSED);
    // Music with no volume to report counts as silent.
    EXPECT_EQ(game.device().speaker.volumeOf("BG_START").value_or(0), 0);
    game.foreground();
    EXPECT_EQ(onStage<StartScene>()->getState(), STATE_STARTED);
    // An empty optional compares less than any value, so this also fails if the music is not there
    // at all.
    EXPECT_GT(game.device().speaker.volumeOf("BG_START"), 0);
}

TEST_F(Launches, TheHomeButtonLeadsToTheTitleAndBackToAWorkingSelector) {
    game.relaunch();
    reachSelector();
    Clip& home = promo::CrossPromo::getInstance().child("btnHome");
    home.setVisible(true);
    tap(home);
    // A little more than the three seconds of the curtain.
    game.wait(3100);
    EXPECT_TRUE(onStage<StartScene>() && !onStage<GameApp>());
    openScene(1);
}

// With a height of 108, a width of 144 gives 4:3 and one of 252 gives 21:9.
TEST(StartUp, EveryScreenAndTheCurtainCoverScreensFrom4To3To21To9) {
    // The picture starts out white, and no drawing is pure white in a corner.
    const auto expectCovered = [](const Simulator& game, const char* what) {
        const Picture picture = game.screen();
        const auto pixels = picture.pixels();
        const size_t width = picture.width();
        // The pixels lie row by row, so a picture of 144 by 108 has its corners at 0, 143, 15408
        // and 15551.
        for (const size_t corner : {size_t{0}, width - 1, pixels.size() - width, pixels.size() - 1}) {
            EXPECT_NE(pixels[corner], 0xFFFFFFFF) << what << " on a width of " << width;
        }
    };
    for (const double width : {144, 252}) {
        Simulator game({.width = width, .height = 108, .start = start});
        game.wait(3000);
        expectCovered(game, "loading");
        game.wait(6000);
        expectCovered(game, "title");
        // The button is a point of the title, and a screen of another shape may place the title
        // elsewhere.
        game.tap(onStage<StartScene>()->localToGlobal(PLAY_BUTTON));
        game.wait(501);
        // The intro has just replaced the title beneath the curtain. With it hidden, only the
        // curtain can cover the corners.
        onStage<IntroMovie>()->setVisible(false);
        expectCovered(game, "curtain");
        onStage<IntroMovie>()->setVisible(true);
        game.wait(4000);
        expectCovered(game, "intro");
        Player(game).reachSelector();
        expectCovered(game, "selector");
    }
}

TEST(StartUp, TitleVoiceAndCoversFollowTheLanguage) {
    struct Case {
        const char* language;
        int title;
        const char* voice;
        int caption;
    };
    // The three choices are independent: zh-HK shares the title and voice of zh-CN, but takes the
    // caption of fr-FR.
    for (const auto& [language, title, voice, caption] :
         {Case{"fr-FR", 1, "audio/intro_en.mp3", 1}, Case{"zh-CN", 2, "audio/intro_zh.mp3", 2},
          Case{"zh-TW", 2, "audio/intro_zh.mp3", 3}, Case{"zh-HK", 2, "audio/intro_zh.mp3", 1}}) {
        SCOPED_TRACE(language);
        Simulator game({.language = language, .start = start});
        game.wait(9000);
        EXPECT_EQ(onStage<StartScene>()->firstChild<Clip>()->child("ani.titleMc").currentFrame(), title);
        Player(game).reachSelector();
        EXPECT_THAT(game.events().names(Kind::Sound), Contains(voice));
        EXPECT_THAT(park::allIn<Clip>(stage()),
                    Contains(AllOf(Property(&Clip::name, "title1"), Property(&Clip::currentFrame, caption))));
    }
}

TEST(StartUp, WaitsForTheSplashThatThePlatformHas) {
    struct Case {
        Platform platform;
        const char* language;
        const char* liveVersion;
        bool hasAdmobSplash;
    };
    // On iOS, en-US has the splash with a live version of 99.0 but not with 0.0.1, and zh-CN has
    // none even with 99.0. Android has it with 0.0.1.
    for (const auto& [platform, language, liveVersion, hasAdmobSplash] :
         {Case{Platform::Android, "zh-CN", "0.0.1", true}, Case{Platform::IOS, "en-US", "99.0", true},
          Case{Platform::IOS, "en-US", "0.0.1", false}, Case{Platform::IOS, "zh-CN", "99.0", false}}) {
        SCOPED_TRACE(concat(language, " ", liveVersion));
        const auto prepare = [&version = liveVersion](sim::SimDevice& device) {
            device.network.answer("lookup", concat(R"({"resultCount":1,"results":[{"version":")", version, "\"}]}"));
            device.natives[sim::ADMOB].answer("showSplash", true);  // and never ends
        };
        Simulator game({.platform = platform, .language = language, .prepare = prepare, .start = start});
        // As the splash never ends, a start that waits for it never reaches the title.
        EXPECT_EQ(reach<StartScene>(game), !hasAdmobSplash);
        EXPECT_THAT(game.events().names(Kind::Native), Contains("admob.showSplash").Times(hasAdmobSplash));
    }
}

TEST(StartUp, GoesOnWithoutWhatItCanSpare) {
    for (const char* file : {"packages/loading.pack", "packages/intro.pack", "audio/intro_en.mp3"}) {
        Simulator game({.prepare = without(file), .start = start});
        EXPECT_NO_THROW(Player(game).reachSelector()) << file;
        // Exactly one warning, which names the file: doing without it must cause no further
        // trouble.
        EXPECT_THAT(game.events().names(Kind::Warning), ElementsAre(HasSubstr(file)));
    }
    Simulator offline({.prepare = [](sim::SimDevice& device) { device.network.setOnline(false); }, .start = start});
    EXPECT_NO_THROW(Player(offline).reachSelector());
}

TEST(StartUp, APackageThatLacksItsPartsCountsAsFailed) {
    for (const std::string id : {"intro", "startscene", "book_selector"}) {
        SCOPED_TRACE(id);
        Simulator game({.start = start});
        ASSERT_TRUE(reach<Loading>(game));
        // The wrong package takes the id while the loading screen is still up, ahead of the screen
        // that needs it.
        AssetsManager::getInstance().requestAssets(id, "packages/game_picegg.pack", {}, {});  // sound, but another's
        // The app can do without the intro, but not without the title or the selector, so those
        // two end it.
        if (id == "intro") {
            EXPECT_NO_THROW(Player(game).reachSelector());
        } else {
            EXPECT_THROW(Player(game).reachSelector(), park::Stuck);
            EXPECT_EQ(game.device().exitStatus, EXIT_FAILURE);
        }
        EXPECT_THAT(game.events().names(Kind::Warning), Contains(HasSubstr(packageFile(id))));
    }
}

TEST(StartUp, NamesAPackageThatItCannotSpareAndExits) {
    for (const char* file : {"packages/main.pack", "packages/startscene.pack", "packages/book_selector.pack"}) {
        Simulator game({.prepare = without(file), .start = start});
        // The player gets stuck because the app has exited; the simulator outlives it and still
        // has the status and the warnings.
        EXPECT_THROW(Player(game).reachSelector(), park::Stuck);
        EXPECT_EQ(game.device().exitStatus, EXIT_FAILURE);
        EXPECT_THAT(game.events().names(Kind::Warning), Contains(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace shell
