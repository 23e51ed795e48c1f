/*
 * Checks the rules of the linking game without a display: finding a path between two cards,
 * dealing and shuffling. Boards are written as rows of letters or filled at random. The path
 * finder is compared with a slow search that tries each route, so both would have to be wrong in
 * the same way to agree on an error.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "minigames/link_board.h"
#include "runtime/chance.h"
#include "runtime/launch.h"
#include "runtime/log.h"

namespace minigames {
namespace {

/// One text for each row: a letter is a picture, a dot a free cell.
LinkBoard boardOf(const std::vector<std::string>& rows) {
    std::vector<CardKind> kinds;
    for (const std::string& row : rows) {
        // The letter a becomes kind 1, b becomes 2, and so on.
        for (const char letter : row) kinds.push_back(letter == '.' ? NO_CARD : letter - 'a' + 1);
    }
    // The first row sets the width, so there must be one, and the others must be as long.
    return {static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), kinds};
}

// Free cells are not counted, so equal results mean the same cards, wherever they lie.
std::map<CardKind, int> census(const LinkBoard& board) {
    std::map<CardKind, int> counts;
    for (const Cell cell : board.occupiedCells()) ++counts[board.at(cell)];
    return counts;
}

/// Tries every path of so many straight legs.
bool reaches(const LinkBoard& board, Cell from, Cell to, int legs) {
    if (legs == 0) return false;
    for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
        for (Cell cell = from;;) {
            cell = {cell.row + step.row, cell.column + step.column};
            // Tested before the check for a free cell, because the target usually holds a card
            // itself.
            if (cell == to) return true;
            // Row 0, column 0 and the row and column just past the board are allowed: paths may
            // run round the outside by one cell.
            if (cell.row < 0 || cell.row > board.rows() + 1 || cell.column < 0 || cell.column > board.columns() + 1)
                break;
            if (board.at(cell) != NO_CARD) break;
            // Each free cell on the way may be a turn, with one leg fewer for the rest.
            if (reaches(board, cell, to, legs - 1)) return true;
        }
    }
    return false;
}

class LinkBoardTest : public testing::Test {
    runtime::Launch launch_;
};

TEST_F(LinkBoardTest, AgreesWithAPlainSearchOnRandomBoards) {
    int linked = 0;
    int blocked = 0;
    for (int round = 0; round < 400; ++round) {
        const int rows = runtime::randomInt(1, 5);
        const int columns = runtime::randomInt(2, 6);
        const double fullness = runtime::randomBetween(0.3, 1);
        std::vector<CardKind> kinds(rows * columns);
        // With just three kinds, many pairs are alike, both linked and blocked.
        for (CardKind& kind : kinds) kind = runtime::chance() < fullness ? runtime::randomInt(1, 3) : NO_CARD;
        const LinkBoard board(rows, columns, kinds);

        for (const Cell from : board.occupiedCells()) {
            for (const Cell to : board.occupiedCells()) {
                const bool alike = from != to && board.at(from) == board.at(to);
                const auto corners = board.link(from, to);
                // Three legs mean at most two corners.
                ASSERT_EQ(corners.has_value(), alike && reaches(board, from, to, 3)) << "round " << round;
                if (alike) ++(corners ? linked : blocked);
                if (!corners) continue;

                // A path must also be usable: its corners are free cells, and each leg between
                // them is straight and open.
                Cell last = from;
                for (const Cell corner : *corners) {
                    ASSERT_TRUE(board.at(corner) == NO_CARD && reaches(board, last, corner, 1));
                    last = corner;
                }
                ASSERT_TRUE(reaches(board, last, to, 1));
            }
        }
    }
    // Guards against a test that passes because hardly any pair was compared.
    EXPECT_GT(linked, 1000);
    EXPECT_GT(blocked, 1000);
}

// Cells count from 1, so 0 is the free ring outside. In the last case the direct corners, {1, 4}
// and {2, 1}, both hold a b. Two turns are needed, and column 2 is preferred to column 3.
TEST_F(LinkBoardTest, ChoosesAmongSeveralPaths) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        Cell from, to;
        LinkBoard::Corners corners;
    } cases[] = {
        {"neighbours straight", {"aa"}, {1, 1}, {1, 2}, {}},
        {"above before below", {"aba"}, {1, 1}, {1, 3}, {{0, 1}, {0, 3}}},
        {"below when above is shut", {"ccb", "aba"}, {2, 1}, {2, 3}, {{3, 1}, {3, 3}}},
        {"left before right", {"a", "b", "a"}, {3, 1}, {1, 1}, {{3, 0}, {1, 0}}},
        {"along the row first", {"a..", "..a"}, {1, 1}, {2, 3}, {{1, 3}}},
        {"the nearest turn to the right", {"a..b", "b..a"}, {1, 1}, {2, 4}, {{1, 2}, {2, 2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(boardOf(c.rows).link(c.from, c.to), c.corners) << c.what;
}

TEST_F(LinkBoardTest, EveryDealIsFullOfPairsAndCanBeStarted) {
    // Ten deals for each level: rounds 0 to 9 are level 1, rounds 10 to 19 level 2.
    for (int round = 0; round < 10 * LAST_LINK_LEVEL; ++round) {
        const LinkLevel& level = linkLevel(round / 10 + 1);
        const LinkBoard board = LinkBoard::deal(level);
        auto counts = census(board);
        EXPECT_EQ(std::ssize(board.occupiedCells()), level.rows * level.columns);
        for (const auto& [kind, count] : counts) EXPECT_EQ(count % 2, 0);
        // Reading the count this way adds an entry of 0 if the level has no time cards. The next
        // line relies on that when it subtracts one kind.
        EXPECT_EQ(counts[TIME_CARD], 2 * level.tcard);
        EXPECT_EQ(std::ssize(counts) - 1, level.seeds);
        EXPECT_TRUE(board.findPair());
    }
}

TEST_F(LinkBoardTest, ShufflesOnlyWhenStuckAndKeepsItsCards) {
    EXPECT_FALSE(boardOf({"ab", "ab"}).shuffleIfStuck());
    EXPECT_FALSE(boardOf({"..", ".."}).shuffleIfStuck());

    // Both pairs lie on diagonals and block each other: even round the outside, a path would need
    // more than two corners.
    LinkBoard stuck = boardOf({"ab.", "ba."});
    const auto before = census(stuck);
    EXPECT_TRUE(stuck.shuffleIfStuck());
    EXPECT_TRUE(stuck.findPair());
    EXPECT_EQ(census(stuck), before);
}

TEST_F(LinkBoardTest, GivesUpOnAHopelessBoard) {
    runtime::Scope listening;
    std::string heard;
    runtime::logLines().add({listening, [&](runtime::Severity, std::string_view line) { heard += line; }});
    // One a and one b can never pair in any order, so the shuffle has to stop trying. It must
    // leave exactly one warning.
    boardOf({"ab"}).shuffleIfStuck();
    EXPECT_EQ(heard, "[GameLianLianKan] [WARNING] : sort more than 10 times");
}

}  // namespace
}  // namespace minigames
