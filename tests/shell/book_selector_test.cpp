/*
 * Drives the ring of book covers with swipes and taps and reads back which scene stands where. The
 * fixture opens the selector and collects its choices in `chosen`; ring() lets any movement finish
 * before it looks. Three cover clips show a ring of seven scenes, so 7 and 1 are neighbours.
 */
#include "shell/screens/book_selector.h"
#include "support/park_test.h"

namespace shell {
namespace {

using namespace testing;

/// Hears the choice in the main game screen's place.
class BookSelectorTest : public support::ParkTest {
protected:
    BookSelectorTest() {
        reachSelector();
        selector().on(SELECT_BOOK, {selector(), [this](ExEvent<int>& choice) {
                                        chosen.push_back(choice.data);
                                        choice.consume();
                                    }});
    }

    static BookSelector& selector() { return *park::onStage<BookSelector>(); }

    /// Once the ring is at rest: the scenes on the left edge, in the middle and on the right edge.
    std::vector<int> ring() {
        game.wait(2000);
        std::vector<int> scenes(3);
        for (const char* name : {"book1", "book", "book2"}) {
            const Clip& cover = selector().firstChild<Clip>()->child(name);
            // Dividing by half the screen's width turns the edges and the middle into 0, 1 and 2:
            // in a 1920 window, x = 960 gives 1. Any other value means that the ring rests askew.
            const double place = cover.localToGlobal().x / stage().screen().centre().x;
            EXPECT_NEAR(place, std::round(place), 1e-6);
            scenes.at(std::lround(place)) = cover.currentFrame();
        }
        return scenes;
    }

    void swipe(double by) { game.drag({960, 500}, {960 + by, 500}); }

    std::vector<int> chosen;
};

TEST_F(BookSelectorTest, ALongSwipeTurnsTheRingByOneSceneAndChangesTheMusic) {
    EXPECT_THAT(ring(), ElementsAre(7, 1, 2));
    // Each swipe starts from the scene the last one left. The limit lies between 287 and 289
    // pixels, and a longer swipe still turns one step: -640 leads from 2 to 3, and the last 640
    // from 1 to 7.
    const std::pair<double, int> swipesAndScenes[] = {{-100, 1}, {-287, 1}, {-289, 2}, {-640, 3},
                                                      {900, 2},  {300, 1},  {640, 7}};
    for (const auto& [by, scene] : swipesAndScenes) {
        swipe(by);
        EXPECT_EQ(ring()[1], scene) << by;
    }
    EXPECT_THAT(ring(), ElementsAre(6, 7, 1));
    EXPECT_EQ(game.events().take(sim::Kind::Music).back(), "BG_YONGCHI");
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(BookSelectorTest, ATapFetchesASideCoverOrChoosesTheMiddleOneOnce) {
    game.tap({1850, 750});
    game.wait(200);
    game.tap({960, 20});  // stops the flip, which must not leave the ring askew
    EXPECT_THAT(ring(), ElementsAre(7, 1, 2));

    game.tap({1850, 750});
    EXPECT_THAT(ring(), ElementsAre(1, 2, 3));
    // Too short to turn the ring, this drag must not count as a choice either.
    swipe(99);
    game.tap({960, 500});
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(BookSelectorTest, IgnoresASecondFingerAndFollowsTheWindow) {
    game.down({960, 20}, 1);
    // While finger 1 is down, a long swipe by finger 2 must not turn the ring.
    game.drag({960, 500}, {200, 500}, 2);
    game.up({960, 20}, 1);
    EXPECT_THAT(ring(), ElementsAre(7, 1, 2));

    game.resize(2520, 1080);
    swipe(-700);
    EXPECT_THAT(ring(), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace shell
