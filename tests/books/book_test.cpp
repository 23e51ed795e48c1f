/*
 * Plays through the picture-book reader as a child would, by taps and waiting, and checks the
 * sounds, the page shown and the way back to the scene. Books are opened either just after being
 * found or from the shelf, and the tests cover reading, follow-read, timing, window changes and a
 * missing package.
 */
#include "books/reading_test.h"
#include "core/assets_manager.h"

namespace books {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr auto UNLOCK = "audio/huiben/unlock-record.mp3";

class Reader : public ReadingTest {
protected:
    std::vector<std::string> listenToTheEnd() {
        // Drops the sounds heard so far, so that the list returned covers this reading alone.
        sounds();
        tap(part("modeView.listenMode"));
        EXPECT_NEAR(musicFactor(), 0.2, 1e-9);
        // The mode view is hidden during the reading, so its return marks the end.
        EXPECT_TRUE(game.waitUntil([] { return part("modeView").visible(); }, 60'000));
        EXPECT_EQ(sentence(), 0);
        return sounds();
    }
};

TEST_F(Reader, EveryBookHasAVoiceForEachPageAndIsReadInOrder) {
    for (int number = 1; number <= BOOK_COUNT; ++number) {
        findBook(number);
        openFoundBook();
        std::vector<std::string> expected;
        for (int line = 1; line < part("books").firstChild<Clip>()->totalFrames(); ++line) {
            expected.push_back(concat("audio/huiben/", number, "/", line, ".mp3"));
        }
        // Keeps a book with hardly any pages from passing on a nearly empty list.
        ASSERT_GE(expected.size(), 6u);
        expected.push_back(UNLOCK);
        EXPECT_EQ(listenToTheEnd(), expected);
        closeBook();
    }
}

TEST_F(Reader, FollowReadIsUnlockedByHearingTheBookOrByOpeningItAgain) {
    findBook(1);
    openFoundBook();
    // The button is hidden by now, so it is shown just for the tap, which must bring the hint
    // instead of the tools while follow-read is locked.
    part("modeView.readMode").setVisible(true);
    tap(part("modeView.readMode"));
    part("modeView.readMode").setVisible(false);
    EXPECT_THAT(sounds(), Contains("audio/record_hint_en.mp3"));
    EXPECT_TRUE(part("modeView.modeHint").isShown());
    EXPECT_FALSE(part("readTools").isShown());

    EXPECT_THAT(listenToTheEnd(), Contains(UNLOCK));
    // The unlocking is announced at the first full hearing and not repeated.
    EXPECT_THAT(listenToTheEnd(), Not(Contains(UNLOCK)));
    EXPECT_EQ(part("modeView.readMode").currentFrame(), 3);
    EXPECT_FALSE(part("modeView.readMode").visible());
    closeBook();

    comeBack();
    openFromShelf(1);
    EXPECT_THAT(listenToTheEnd(), Not(Contains(UNLOCK)));
    part("modeView.readMode").setVisible(true);
    tap(part("modeView.readMode"));
    EXPECT_TRUE(part("readTools").isShown());
    EXPECT_FALSE(part("books").screenBounds().intersects(part("readTools").screenBounds()));
}

TEST_F(Reader, ThePageTurnsHalfASecondAfterItsSentenceUnlessTheChildHasGoneBack) {
    for (const auto* file : {"audio/huiben/3/1.mp3", "audio/huiben/3/2.mp3"}) {
        // Voices of a known length make the times below exact: a sentence of 1000 and a pause of
        // 500 turn the page at 1500, between the checks at 1400 and 1600.
        game.device().files.replace(file, sim::silence(1000));
    }
    findBook(3);
    openFoundBook();
    tap(part("modeView.listenMode"));
    game.wait(1400);
    EXPECT_EQ(sentence(), 1);
    game.wait(200);
    EXPECT_EQ(sentence(), 2);

    // This is about 2700 after the start: the second sentence ended near 2500 and its page would
    // turn near 3000. Closing the book inside that pause must leave the third sentence unread.
    game.wait(1100);
    sounds();
    closeBook();
    EXPECT_THAT(sounds(), ElementsAre("audio/huiben/collect.mp3"));
    EXPECT_NEAR(musicFactor(), 0.8, 1e-9);
    EXPECT_EQ(AssetsManager::getInstance().getAsset("book"), nullptr);
}

TEST_F(Reader, TheWaysInAndOutStayInReachWhenTheWindowChanges) {
    collect(2);
    game.resize(800, 600);
    // The top right corner of a window 800 by 600.
    EXPECT_TRUE((Rect{700, 0, 100, 100}).contains(page().child("btnCollection").localToGlobal()));
    game.resize(2340, 1080);
    openFromShelf(2);
    game.resize(800, 600);
    EXPECT_TRUE((Rect{700, 0, 100, 100}).contains(part("btnBack").localToGlobal()));
    closeBook();
    EXPECT_EQ(book(), nullptr);
}

TEST_F(Reader, WithoutItsPackageItLeadsBackToTheScene) {
    // Hidden before the book is opened, so the request for the package fails.
    game.device().files.hide("packages/book.pack");
    findBook(1);
    tap(page().child("books"));
    game.wait(8000);
    EXPECT_EQ(book(), nullptr);
    EXPECT_TRUE(page().child("btnCollection.ani").isShown());
    EXPECT_TRUE(scene().isShown());
    EXPECT_THAT(warnings(), Not(IsEmpty()));
}

}  // namespace
}  // namespace books
