/*
 * Plays with the fixed pieces of the slides scene: climbing holds, steps, the crab that eats
 * coins, the lever and the sand pile with its book. Things are carried to a piece, and their place
 * is then read in that piece's own coordinates. Cases reopen the scene to see what is kept, and
 * one relaunches the whole game. Where a piece is busy for a while, a second touch in that time
 * shows whether it is ignored.
 */
#include "books/collection_page.h"
#include "scenes/slides/slides_test.h"

namespace play {
namespace {

constexpr auto COIN = "ui.youxiting.Coin";
constexpr auto BOOK = "ui.collects.CollectedBook6";
constexpr auto DIGGING = "audio/huati/washa.mp3";

TEST_F(SlidesTest, ANewcomerTakesTheMonkeysHoldAndKeepsIt) {
    // Looked up on each call, so that after comeBackTo it is the hold of the reopened scene.
    const auto hold = [&]() -> Clip& { return piece("PanYan").child("p5"); };
    EXPECT_EQ(monkey().getPointIn(hold()), Point{});
    EXPECT_EQ(cat().getPointIn(piece("SuoDaoRuKou")), (Point{111.75, 136.75}));

    carry(cat(), hold(), {30, 30});
    settle();
    comeBackTo(SLIDES);
    // Let go at (30, 30), the cat has been drawn to the hold's origin, and the monkey that was
    // there is on the floor.
    EXPECT_EQ(cat().getPointIn(hold()), Point{});
    EXPECT_TRUE(liesOnTheFloor(monkey()));
}

TEST_F(SlidesTest, AListOfClimbersOfTheWrongLengthCountsAsNotStored) {
    leave();
    // Well-formed, but with six entries instead of the expected number. The list is dropped as a
    // whole, so the monkey is back on its first hold.
    saveData("huatipanpa_panyan", "[1,2,5,6,7,8]");
    openScene(SLIDES);
    EXPECT_TRUE(monkey().isWithin(piece("PanYan")));
    EXPECT_THAT(warnings(), ElementsAre(testing::HasSubstr("huatipanpa_panyan")));
}

TEST_F(SlidesTest, ThingsSettleOnTheStepBelowThem) {
    // Foot and level are both heights in the holder's coordinates. On TiaoLouJi a foot at 100
    // drops to 152 and one at 200 to 233, while one at 170 stays where it is.
    const struct {
        const char* holder;
        Point foot;
        double level;
    } cases[] = {
        {"TiaoLouJi", {0, 100}, 152},      {"TiaoLouJi", {0, 170}, 170},      {"TiaoLouJi", {0, 200}, 233},
        {"TiaoLouJi", {0, 280}, 320},      {"SuoDaoRuKou", {-100, -50}, 75},  {"SuoDaoRuKou", {-100, 200}, 200},
        {"SuoDaoRuKou", {-260, 240}, 425}, {"SuoDaoRuKou", {0, 240}, 284},    {"SuoDaoRuKou", {0, 320}, 320},
        {"SuoDaoRuKou", {0, 346}, 358},    {"SuoDaoRuKou", {-150, 346}, 425}, {"SuoDaoRuKou", {0, 410}, 425},
        {"SuoDaoRuKou", {200, 150}, 425},  {"SuoDaoRuKou", {200, 60}, 105},
    };
    // The cat starts on SuoDaoRuKou, so it is moved out of the way of the coin first.
    carry(cat(), Point{3700, 900});
    auto& coin = find<InteractiveObj>(COIN);
    for (const auto& [holder, foot, level] : cases) {
        SCOPED_TRACE(concat(holder, " ", foot.x, " ", foot.y));
        stand(coin, piece(holder), foot);
        EXPECT_TRUE(coin.isWithin(piece(holder)));
        EXPECT_NEAR(coin.getValidRect(piece(holder)).bottom(), level, 0.5);
    }

    comeBackTo(SLIDES);
    // The coin passed through all the cases, yet it must be kept once.
    EXPECT_EQ(piece("SuoDaoRuKou").child("things").numChildren(), 1);
    EXPECT_TRUE(liesOnTheFloor(cat()));
}

TEST_F(SlidesTest, CharactersStandOnTheStepsButNotBesideOrAboveThem) {
    carry(cat(), piece("SuoDaoRuKou"), {-100, -20});
    EXPECT_TRUE(liesOnTheFloor(cat()));
    // At x 95 the cat is beside the step and ends on the floor; at x 60 and the same height it is
    // taken and settles at 233.
    carry(cat(), piece("TiaoLouJi"), {95, 200});
    EXPECT_TRUE(liesOnTheFloor(cat()));

    carry(cat(), piece("TiaoLouJi"), {60, 200});
    settle();
    comeBackTo(SLIDES);
    EXPECT_NEAR(cat().getPointIn(piece("TiaoLouJi")).y, 233, 0.5);
}

TEST_F(SlidesTest, TheCrabEatsOneCoinAtATimeAndThenOpensTheStore) {
    Clip& crab = piece("SuoDaoKouCrab");
    auto& first = find<InteractiveObj>(COIN, 0);
    auto& second = find<InteractiveObj>(COIN, 2);
    const Point home = first.position();
    // The crab has eaten nothing yet, so a tap opens no store.
    tap(crab.child("crab"));
    EXPECT_THAT(game.events().take(sim::Kind::Link), IsEmpty());

    carry(first, crab.child("ani"));
    EXPECT_FALSE(first.isShown());
    // The first coin is still being eaten, so the second is refused and falls to the floor.
    carry(second, crab.child("ani"));
    EXPECT_TRUE(liesOnTheFloor(second));

    game.wait(4000);
    EXPECT_TRUE(first.isShown());
    EXPECT_EQ(first.position(), home);
    tap(crab.child("crab"));
    EXPECT_THAT(game.events().take(sim::Kind::Link), ElementsAre(testing::StartsWith("market://details?id=")));
}

TEST_F(SlidesTest, ACoinFromTheFloorIsKeptIfTheCrabIsLeftEatingIt) {
    constexpr Point ON_THE_SAND{3700, 900};
    carry(find(COIN), ON_THE_SAND);
    comeBackTo(SLIDES);
    // Counted after one reopening, so the coin on the sand is already a kept one when the crab
    // gets it.
    const size_t coins = findAll(COIN).size();

    Clip& mouth = piece("SuoDaoKouCrab").child("ani");
    carry(find(COIN), mouth);
    mouth.stop();  // the curtain may take longer than the meal
    comeBackTo(SLIDES);
    EXPECT_EQ(findAll(COIN).size(), coins);
    EXPECT_TRUE(find(COIN).visible());
    // It returns to where it lay on the sand, not into the crab.
    EXPECT_LT(distance(scenePoint(find(COIN)), ON_THE_SAND), 1);
}

TEST_F(SlidesTest, TheLeverRunsOnceHoweverOftenItIsTapped) {
    Clip& lever = piece("SuoDaoKouGan");
    look(5000);
    // Taken once while the lever is at rest, so that both taps meet the same spot.
    const Point housing = lever.localToGlobal();
    game.tap(housing);
    game.wait(1000);
    game.tap(housing);
    // A lever that had started over at the second tap would still be near its first frames.
    EXPECT_GT(lever.currentFrame(), 20);
    game.waitFrames(lever.totalFrames());
    EXPECT_EQ(lever.currentFrame(), 1);
}

TEST_F(SlidesTest, TheSandPileGivesItsBookUntilThatIsCollected) {
    // One whole dig: the sound must start with the tap and have ended 3 seconds later. Returns how
    // many books then lie in the scene.
    const auto dig = [&] {
        tap(piece("ShaBao"));
        EXPECT_TRUE(isPlaying(DIGGING));
        game.wait(3000);
        EXPECT_FALSE(isPlaying(DIGGING));
        return findAll(BOOK).size();
    };
    tap(piece("ShaBao"));
    leave();
    EXPECT_FALSE(isPlaying(DIGGING));

    openScene(SLIDES);
    EXPECT_EQ(dig(), 1U);
    // With the book lying out, a tap starts no new dig.
    tap(piece("ShaBao"));
    EXPECT_FALSE(isPlaying(DIGGING));

    // The book was not collected, so after the reopening the pile must give it again.
    comeBackTo(SLIDES);
    ASSERT_EQ(dig(), 1U);
    tap(find(BOOK));
    game.wait(8000);
    EXPECT_TRUE(books::CollectionPage::getInstance().isBookGot(6));

    // A fresh start of the game shows that the collected book is remembered in storage, not just
    // in memory.
    game.relaunch();
    openScene(SLIDES);
    EXPECT_EQ(dig(), 0U);
}

}  // namespace
}  // namespace play
