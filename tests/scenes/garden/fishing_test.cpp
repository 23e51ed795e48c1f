#include "books/collection_page.h"
#include "scenes/garden/garden_test.h"

namespace play {
namespace {

constexpr auto BOOK = "ui.collects.CollectedBook3";

class Fishing : public GardenTest {
protected:
    /// Casts rod 1, 2 or 3, and gives what then hangs on its line.
    InteractiveObj& fish(int number) {
        Clip& rod = thing(concat("DiaoYuGan", number));
        tap(rod);
        game.waitFrames(26);
        EXPECT_TRUE(rod.isOnLastFrame());
        return *rod.child("cast.objs").firstChild<InteractiveObj>();
    }
    /// Pulls the catch off the line, onto the lawn.
    InteractiveObj& land(InteractiveObj& caught) {
        carry(*caught.parent(), {scenePoint(caught).x - 200, 820});
        return caught;
    }
};

TEST_F(Fishing, TheBookBitesFirstOnOneLineOnlyUntilItIsFound) {
    EXPECT_EQ(fish(3).classPath(), BOOK);
    EXPECT_NE(fish(2).classPath(), BOOK);
    visitAgain();  // while it hangs

    InteractiveObj& book = land(fish(1));
    ASSERT_EQ(book.classPath(), BOOK);
    EXPECT_NE(fish(1).classPath(), BOOK);
    EXPECT_FALSE(books::CollectionPage::getInstance().isBookGot(GARDEN));

    // Left lying until another launch, and found there before the first cast.
    comeBackTo(GARDEN);
    tap(find(BOOK));
    EXPECT_TRUE(books::CollectionPage::getInstance().isBookGot(GARDEN));
    settle();
    books::CollectionPage::getInstance().onBack();  // as after reading it
    settle();
    EXPECT_NE(fish(1).classPath(), BOOK);
}

TEST_F(Fishing, ACatchHangsUntilItIsPulledOffAndThenStaysInTheScene) {
    land(fish(2));
    analytics();
    sounds();
    InteractiveObj& caught = fish(2);
    const std::string kind(caught.classPath());
    game.tap(thing("DiaoYuGan2").localToGlobal({-22, 90}));  // its bucket
    EXPECT_THAT(analytics(), Contains(testing::StartsWith("钓鱼次数")).Times(1));
    EXPECT_THAT(sounds(), Contains("audio/huwai/fishing.mp3").Times(2));

    EXPECT_TRUE(liesOnTheFloor(land(caught)));
    EXPECT_EQ(thing("DiaoYuGan2").currentFrame(), 1);
    comeBackTo(GARDEN);
    EXPECT_TRUE(liesOnTheFloor(find<SceneItem>(kind)));
}

TEST_F(Fishing, TheOysterOpensAndShutsAtATap) {
    fish(1);
    fish(2).parent()->as<Clip>()->gotoAndStop(1);  // luck
    InteractiveObj& oyster = land(find<InteractiveObj>("ui.diaoyude.Obj1"));
    for (const int frame : {17, 1}) {
        tap(oyster);
        settle();
        EXPECT_EQ(oyster.currentFrame(), frame);
    }
}

}  // namespace
}  // namespace play
