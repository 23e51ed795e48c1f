/*
 * Plays seven scenes in turn by touch, gets a book in each, reads it, and at the end looks for the
 * medal. One number is both scene and book: what is done in scene 3 must yield book 3, which
 * `read` then opens. The helpers wait for the game to settle or for an object to come or go before
 * the next touch, since the next target is looked up on the stage at that moment. The books got
 * are kept by the one `CollectionPage`, which both tests ask.
 */
#include "books/book.h"
#include "books/collection_page.h"
#include "minigames/players.h"
#include "shell/curtain.h"
#include "support/park_test.h"

namespace park {
namespace {

using namespace play;
namespace players = minigames::players;

/// A child's whole first day, by real touches only. Like every park test, it fails at any warning.
class FirstDay : public support::ParkTest {
protected:
    static books::CollectionPage& collection() { return books::CollectionPage::getInstance(); }

    void unwrapTheFirstBook() { tap(find("ui.common.GBox6")); }

    // `pad` is raised before it is used, so the cat goes to SmallFlyDian1 and the dog to
    // SmallFlyDian4.
    void putEachAnimalOnItsPad() {
        for (int pad = 0; const int animal : {A_CAT, A_RABBIT, A_MONEKY, A_DOG}) {
            carry(person(animal), find(concat("ui.bcgc.SmallFlyDian", ++pad)).child("person"), {0, -60});
            settle();
        }
    }

    void fishForABook() {
        tap(find("ui.huwai.DiaoYuGan1"));
        settle();
        // Looked up only after the rod has settled. What is carried is the book's parent, while
        // the tap at the end goes to the book itself.
        const Clip& book = find("ui.collects.CollectedBook3");
        carry(*book.parent(), {scenePoint(book).x - 200, 820});
        settle();
        tap(book);
    }

    void digForABook() {
        tap(find("ui.huatipanpa.ShaBao"));
        game.wait(3000);
        tap(find("ui.collects.CollectedBook6"));
    }

    /// The book that was just found is opened, heard for a while and closed, and flies home.
    void read(int number) {
        // A failed ASSERT leaves only this method, so the caller has to check for it, as the loop
        // over the scenes does.
        ASSERT_TRUE(collection().isBookGot(number));
        settle();
        tap(collection().child("books"));
        await([] { return !onStage<shell::MaskDark>(); });
        const Clip& reader = *onStage<books::Book>()->firstChild<Clip>();
        tap(reader.child("modeView.listenMode"));
        game.wait(8000);
        EXPECT_THAT(sounds(), testing::Contains(concat("audio/huiben/", number, "/1.mp3")));
        tap(reader.child("btnBack"));
        await([] { return !onStage<shell::MaskDark>(); });
        settle();
    }

    /// Pays at the cabinet, plays until `play` has lost, and comes back through the result page.
    template <class Game, class Play>
    void playAt(std::string_view cabinet, size_t coin, Play play) {
        carry(find("ui.youxiting.Coin", coin), find(concat("ui.youxiting.", cabinet)).child("ani"));
        // `onStage` gives null until the game is there, so that is asked first.
        await([] { return onStage<Game>() && onStage<Game>()->isShown(); });
        game.wait(1000);
        // Good only until the back button has taken the game off the stage; nothing below may use
        // it after that.
        Game& running = *onStage<Game>();
        play(running);
        EXPECT_GT(running.score(), 0) << cabinet;
        ASSERT_TRUE(players::awaitResult(game, running, 120'000));
        players::tapResultButton(game, running, "btnBack");
        await([] { return !onStage<Game>(); });
        settle();
    }

    void playTheThreeGames() {
        using namespace minigames;
        playAt<GameFlying>("MiniGameJumpStore", 0,
                           [&](auto& flight) { EXPECT_TRUE(players::passColumns(game, flight, 2)); });
        playAt<GameLianLianKan>("MiniGameLianLianKanStore", 9,
                                [&](auto& cards) { EXPECT_TRUE(players::reachLevel(game, cards, 3)); });
        // The bomb comes after the eggs, as `playAt` wants a score above zero once this returns.
        playAt<GamePickEggs>("MiniGamePickUpStore", 11, [&](auto& eggs) {
            EXPECT_TRUE(players::catchEggs(game, eggs, 3));
            players::catchBomb(game, eggs);
        });
    }
};

// The book is found but not read, so the collection still covers the scene when the next one is
// opened.
TEST_F(FirstDay, ThePlayerLeavesFromAFoundBookAndFromTheReader) {
    openScene(1);
    unwrapTheFirstBook();
    settle();
    ASSERT_TRUE(collection().coversScene());
    openScene(5);

    tap(collection().child("btnCollection"));
    tap(collection().child("content.b1"));
    ASSERT_TRUE(onStage<books::Book>());
    leave();
    EXPECT_FALSE(onStage<books::Book>() || collection().coversScene());
}

TEST_F(FirstDay, VisitsEverySceneFindsEveryBookPlaysEveryGameAndWinsTheMedal) {
    // The order matters: the first entry runs in scene 1 and must find book 1, the fourth runs in
    // scene 4 and must find book 4.
    const std::function<void()> ways[] = {
        [&] { unwrapTheFirstBook(); },
        [&] { putEachAnimalOnItsPad(); },
        [&] { fishForABook(); },
        [&] {
            playTheThreeGames();
            tap(scene().child("book"));
        },
        [&] { tap(find("ui.collects.CollectedBook5")); },
        [&] { digForABook(); },
        [&] { tap(find("ui.yongchi.NBalloon3")); },
    };
    for (int number = 0; const auto& findItsBook : ways) {
        // This line also does the counting: `number` is 1 from here on in the first round, and the
        // lines below rely on it.
        SCOPED_TRACE(++number);
        openScene(number);
        findItsBook();
        ASSERT_NO_FATAL_FAILURE(read(number));
    }

    tap(collection().child("btnCollection"));
    settle();
    EXPECT_TRUE(collection().child("medalAni").isShown());
    EXPECT_THAT(analytics(), testing::Contains("获得智慧小帮手勋章"));
}

}  // namespace
}  // namespace park
