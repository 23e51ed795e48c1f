/*
 * Follows found books from the scene to the shelf and checks what is shown, logged and stored. The
 * stored list has eight entries: entries 1 to 7 stand for the books and entry 0 for the medal.
 * Several tests call comeBack to see that the stored state is taken up again.
 */
#include "books/collected_book_item.h"
#include "books/reading_test.h"
#include "device/local_store.h"
#include "promo/cross_promo.h"

namespace books {
namespace {

using testing::Contains;
using testing::SizeIs;

class Collection : public ReadingTest {
protected:
    static bool shows(std::string_view path) { return page().child(path).isShown(); }
    static bool showsOverlay() { return promo::CrossPromo::getInstance().visible(); }
    /// As they are on the disk.
    static std::string storedFlags() { return device::LocalStore("frolvane_huiben")["books"].toJson(); }
    static bool storedFlagsAre(std::string_view json) {
        // Parses the expected text and writes it out again, so that spacing makes no difference.
        return storedFlags() == device::Value::fromJson(json)->toJson();
    }

    // Puts book 4 under the screen point (700, 500), where the test taps. The result is weak, so
    // it becomes empty once the item is destroyed.
    Weak<CollectedBookItem> hideBook4() {
        const auto item = library().create<CollectedBookItem>("ui.collects.CollectedBook4");
        item->setPosition(scene().globalToLocal({700, 500}));
        runTurn([&] { scene().addChild(*item); });
        return *item;
    }
};

TEST_F(Collection, ATouchedBookIsShownOpenedAndFliesHomeAndIsNotHiddenAgain) {
    const auto item = hideBook4();
    game.tap({700, 500});
    EXPECT_FALSE(item);
    EXPECT_TRUE(storedFlagsAre("[0,0,0,0,1,0,0,0]"));
    EXPECT_THAT(analytics(), Contains("找到室内游戏场景的书"));
    EXPECT_FALSE(showsOverlay());

    game.wait(400);
    // A tap away from the book must not open the shelf while the find is being shown.
    game.tap({1830, 90});
    EXPECT_FALSE(shows("content")) << "the only way on is to open the book";
    openFoundBook();
    EXPECT_EQ(part("books").currentFrame(), 4);

    closeBook();
    EXPECT_THAT(sounds(), Contains("audio/huiben/collect.mp3"));
    EXPECT_FALSE(shows("books"));
    EXPECT_TRUE(shows("btnCollection.ani"));
    EXPECT_TRUE(showsOverlay());
    // The page must no longer cover the scene, so a touch at the old place reaches it again.
    EXPECT_TRUE(stage().hitTest({700, 500}).isWithin(scene()));

    comeBack();
    const auto again = hideBook4();
    // The item may be gone or merely off the stage; either will do for a book already found.
    EXPECT_FALSE(again && again->isOnStage());
}

TEST_F(Collection, TheShelfOpensOnlyFoundBooksAndStaysOpenBehindTheReader) {
    collect(2);
    openFromShelf(3);
    EXPECT_EQ(book(), nullptr);

    openFromShelf(2);
    EXPECT_THAT(analytics(), Contains("绘本2"));
    closeBook();
    EXPECT_TRUE(shows("content"));
    EXPECT_FALSE(showsOverlay());

    tap(page().child("btnBack"));
    EXPECT_FALSE(shows("content"));
    EXPECT_FALSE(shows("btnCollection.ani"));
    EXPECT_TRUE(showsOverlay());
}

TEST_F(Collection, SevenFindsBringTheMedalOnceAndTheNextLaunchRemembers) {
    for (int number = 1; number <= BOOK_COUNT; ++number) {
        // Opens the shelf before each find, with 0 to 6 books collected, to show that the medal
        // doesn't come early.
        tap(page().child("btnCollection"));
        EXPECT_FALSE(shows("medalAni"));
        tap(page().child("btnBack"));
        collect(number);
    }
    tap(page().child("btnCollection"));
    // Entry 0 is stored as soon as the shelf opens with seven books, before the medal has been
    // tapped away.
    EXPECT_TRUE(storedFlagsAre("[1,1,1,1,1,1,1,1]"));
    game.wait(1000);
    game.tap({965, 600});
    EXPECT_TRUE(shows("medalAni")) << "it is still swinging";
    game.wait(1500);
    game.tap({965, 600});
    EXPECT_FALSE(shows("medalAni"));
    EXPECT_EQ(page().child("content.medal").currentFrame(), 1);
    tap(page().child("btnBack"));

    comeBack();
    tap(page().child("btnCollection"));
    EXPECT_FALSE(shows("medalAni"));
    EXPECT_EQ(page().child("content.medal").currentFrame(), 1);
    EXPECT_TRUE(page().isBookGot(7));
    // Counted after the second visit, so a repeated award would show up here.
    EXPECT_EQ(std::ranges::count(analytics(), "获得智慧小帮手勋章"), 1);
}

TEST_F(Collection, AFindTakesOverFromTheShelfFromAnotherFindAndFromAFlightHome) {
    tap(page().child("btnCollection"));
    findBook(1);
    // Arrives before book 1 has been opened and takes its place on the page, yet book 1 stays
    // collected, as the stored list shows at the end.
    findBook(5);
    openFoundBook();
    EXPECT_EQ(part("books").currentFrame(), 5);
    tap(part("btnBack"));
    awaitCurtain();

    // Comes as soon as the curtain is done, while book 5 is still flying home; the wait gives that
    // flight time to interfere.
    findBook(6);
    game.wait(2000);
    openFoundBook();
    closeBook();
    EXPECT_TRUE(storedFlagsAre("[0,1,0,0,0,1,1,0]"));
    EXPECT_TRUE(shows("btnCollection"));
}

TEST_F(Collection, ADamagedListKeepsItsSoundEntries) {
    auto& store = device::LocalStore::open("frolvane_huiben");
    // Three entries are unusable and two are missing. Entries 1 and 3 must survive, the others
    // count as 0, and the whole list causes one warning.
    store.set("books", *device::Value::fromJson(R"([0, 1, "x", 1, null, -4])"));
    store.flush();
    comeBack();
    EXPECT_THAT(warnings(), SizeIs(1));
    findBook(7);
    EXPECT_TRUE(storedFlagsAre("[0,1,0,1,0,0,0,1]"));
}

}  // namespace
}  // namespace books
