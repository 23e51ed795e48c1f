/*
 * Plays the linking game on a simulated device by tapping cards, and compares what is displayed
 * with the board that the rules keep. The fixture searches the display tree for cards and lines,
 * since these come and go during play. Tests wait for the cards to be dealt before they tap, then
 * follow the lines, the countdown, the shuffles and the restart.
 */
#include "minigames/arcade.h"

namespace minigames {
namespace {

using namespace players;
using testing::ElementsAre;

// Goes through the tree depth first, and also looks inside a match. The pointers it collects hold
// only as long as the objects stay alive.
template <class T>
void gather(const Container& root, std::vector<T*>& found) {
    for (Container* child : root.children<Container>()) {
        if (T* match = child->as<T>()) found.push_back(match);
        gather(*child, found);
    }
}

class LinkingGame : public testing::Test {
protected:
    // Searches anew on each call, so a result goes stale once cards are dealt, matched or removed.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        gather(game_, found);
        return found;
    }

    long selectedCards() const { return std::ranges::count_if(all<LianLianKanCard>(), &LianLianKanCard::isSelected); }
    // Skips the minute and the colon, so 0:19 gives 19. It is right only below one minute: 1:05
    // would give 5.
    int secondsLeft() const { return std::stoi(arcade_.timeText().substr(2)); }
    bool awaitLines() {
        return sim_.waitUntil([&] { return all<LinkLine>().empty(); });
    }

    /// Whether the child sees the board that the rules know.
    bool showsItsBoard() const {
        // Equal counts together with a fitting card for each occupied cell leave no room for a
        // stray card.
        const auto cards = all<LianLianKanCard>();
        return cards.size() == game_.board().occupiedCells().size() &&
               std::ranges::all_of(game_.board().occupiedCells(), [&](Cell cell) {
                   return std::ranges::any_of(cards, [&](const LianLianKanCard* card) {
                       return card->position() == game_.centreOf(cell) && card->kind() == game_.board().at(cell);
                   });
               });
    }

    Arcade arcade_;
    sim::Simulator& sim_ = arcade_.sim;
    GameLianLianKan& game_ = arcade_.open<GameLianLianKan>();
};

TEST_F(LinkingGame, TakesTapsAndCountsDownOnlyAfterTheFirstDeal) {
    for (const auto* card : all<LianLianKanCard>()) EXPECT_FALSE(card->screenBounds().intersects(stage().screen()));
    ASSERT_TRUE(sim_.waitUntil([&] { return stage().screen().contains(all<LianLianKanCard>()[0]->position()); }));
    // The first card has reached the screen but the deal is still going on, so the tap must do
    // nothing.
    sim_.tap(all<LianLianKanCard>()[0]->position());
    EXPECT_EQ(selectedCards(), 0);

    ASSERT_TRUE(awaitCards(sim_, game_));
    EXPECT_EQ(game_.centreOf({1, 1}), (Point{801.5, 461.5}));
    // The display rounds up: after 900 ms, 19.1 seconds are left and show as 0:20. After 200 ms
    // more it is 18.9, shown as 0:19.
    sim_.wait(900);
    EXPECT_EQ(arcade_.timeText(), "0:20");
    sim_.wait(200);
    EXPECT_EQ(arcade_.timeText(), "0:19");
}

TEST_F(LinkingGame, ATapSelectsLetsGoOrIsWrong) {
    ASSERT_TRUE(awaitCards(sim_, game_));
    const Cell first{1, 1};
    const Cell unlike{2, 2};  // a board with its pairs on the diagonals is never dealt
    // The same card is selected, let go and selected again; then a card of another kind clears the
    // selection.
    for (const auto& [cell, selected] : {std::pair{first, 1}, {first, 0}, {first, 1}, {unlike, 0}}) {
        tapCard(sim_, game_, cell);
        EXPECT_EQ(selectedCards(), selected);
    }
    const char* click = "audio/minigame/lianliankan/click.mp3";
    EXPECT_THAT(arcade_.sounds(), ElementsAre(click, click, click, "audio/minigame/lianliankan/wrong.mp3"));
    EXPECT_EQ(game_.score(), 0);
}

TEST_F(LinkingGame, ALineBetweenNeighboursCoversOnlyTheGap) {
    ASSERT_TRUE(matchPair(sim_, game_));
    LinkLine& line = *all<LinkLine>().at(0);
    line.advance(1000);
    const Rect drawn = line.firstChild<Shape>()->bounds();
    EXPECT_EQ(drawn.centre(), (line.card1.position() + line.card2.position()) / 2);
    // The pair may lie side by side or one above the other. The sum of both sides is 51 either
    // way.
    EXPECT_NEAR(drawn.width + drawn.height, 35 + 2 * 8, 0.01);
}

TEST_F(LinkingGame, LinesInFlightPassUnderTheCards) {
    ASSERT_TRUE(matchPair(sim_, game_));
    const LinkLine& line = *all<LinkLine>().at(0);
    const auto cards = all<LianLianKanCard>();
    // Matched cards become children of their line, so a card with another parent is still on the
    // board.
    const auto onBoard = std::ranges::find_if(cards, [&](const auto* card) { return card->parent() != &line; });
    ASSERT_NE(onBoard, cards.end());
    const Container& layers = *line.parent()->parent();
    ASSERT_EQ((*onBoard)->parent()->parent(), &layers);
    // Children are drawn in order, so the lower index lies underneath.
    EXPECT_LT(layers.childIndex(*line.parent()), layers.childIndex(*(*onBoard)->parent()));
}

TEST_F(LinkingGame, ALineRoundTheOutsideStaysOnTheScreen) {
    ASSERT_TRUE(awaitCards(sim_, game_));
    const auto cards = all<LianLianKanCard>();
    const Rect screen{0, 0, 1920, 1080};
    // Row 3 is the free row below a board of two rows, so this line goes round the lower edge.
    auto& line =
        game_.add<LinkLine>(*cards[2], *cards[3], std::vector{game_.centreOf({3, 1}), game_.centreOf({3, 2})}, screen);
    while (!line.isComplete()) line.advance(1000);
    EXPECT_LE(line.firstChild<Shape>()->bounds().bottom(), screen.bottom());
}

TEST_F(LinkingGame, IsClearedThroughTheLastLevelWithShufflesAndTimeCards) {
    int shuffles = 0;
    int timeCards = 0;
    // The 20 levels hold 236 cards. The last level then repeats until a shuffle has been seen too.
    while (game_.score() < 236 + 18 || shuffles == 0) {
        // Ends the test if no shuffle ever comes.
        ASSERT_LT(game_.score(), 5000);
        ASSERT_TRUE(awaitCards(sim_, game_) && showsItsBoard()) << "level " << game_.level();
        // Must be read before the match, which takes the pair off the board.
        const bool isTimeCard = game_.board().at(game_.board().findPair()->first) == TIME_CARD;
        const int before = secondsLeft();
        ASSERT_TRUE(matchPair(sim_, game_));
        // Extra time comes when the line has finished, not at the tap.
        EXPECT_LE(secondsLeft(), before);
        // A cleared board leads to a new level, where the old time is no measure.
        if (game_.board().isCleared()) continue;

        ASSERT_TRUE(awaitLines());
        const int after = secondsLeft();
        // Without a time card the clock can only have gone down, so a gain of more than four
        // seconds shows the bonus.
        EXPECT_EQ(after > before + 4, isTimeCard);
        timeCards += isTimeCard;
        // If touches are still refused after the lines are gone, a shuffle is running. The clock
        // stands still until it ends.
        if (game_.canTouch()) continue;

        ++shuffles;
        ASSERT_TRUE(awaitCards(sim_, game_));
        EXPECT_EQ(secondsLeft(), after);
    }
    EXPECT_EQ(game_.level(), 20);
    EXPECT_GT(timeCards, 0);
    EXPECT_EQ(arcade_.result(), concat("UI_BEST_PANEL ", game_.score(), " ", game_.score()));
}

TEST_F(LinkingGame, RestartsCleanlyWhenTimeRanOutOnALineAndASelection) {
    ASSERT_TRUE(reachLevel(sim_, game_, 2));
    // Nothing waits between press and release, so the first line is still in flight when the next
    // card is tapped.
    const auto tapAtOnce = [&](Cell cell) {
        sim_.down(game_.centreOf(cell));
        sim_.up(game_.centreOf(cell));
    };
    const auto [first, second] = *game_.board().findPair();
    tapAtOnce(first);
    tapAtOnce(second);
    // The matched pair has already left the board, so this selects one of the remaining cards.
    tapAtOnce(game_.board().occupiedCells().front());
    // One jump of a minute ends the run with the line and the selection still there. The restart
    // has to clear away both.
    Clock::getInstance().advanceTo(now() + 60'000);
    ASSERT_TRUE(awaitResult(sim_, game_));
    ASSERT_EQ(all<LinkLine>().size(), 1);
    ASSERT_EQ(selectedCards(), 1);

    tapResultButton(sim_, game_, "btnRestart");
    ASSERT_TRUE(awaitCards(sim_, game_));
    EXPECT_EQ(game_.level(), 1);
    EXPECT_TRUE(showsItsBoard());
    ASSERT_TRUE(reachLevel(sim_, game_, 2));
    EXPECT_EQ(selectedCards(), 0);
}

}  // namespace
}  // namespace minigames
