/*
 * Holds the linking game's rules: dealing pairs, finding a path with at most two turns, and
 * shuffling when no pair can be linked. Cells count from 1, and a ring of empty cells around the
 * board lets paths run outside it. `link` tries the straight path first, then paths with turns,
 * all built on `isOpenBetween` and `walk`. The corners it returns are none, one or two cells, in
 * order from the first card to the second.
 */
#include "minigames/link_board.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "runtime/chance.h"
#include "runtime/log.h"

namespace minigames {
namespace {

// `deal` relies on an even number of cells and on seeds plus time cards being no more than half of
// it; otherwise there would be more cards than cells.
constexpr std::array<LinkLevel, LAST_LINK_LEVEL> LEVEL_DATA{{
    {2, 2, 2, 0, 20}, {2, 3, 2, 0, 15}, {2, 3, 3, 0, 15}, {2, 4, 3, 0, 15}, {2, 4, 4, 0, 15},
    {2, 5, 3, 0, 15}, {2, 5, 4, 0, 15}, {2, 5, 5, 0, 15}, {2, 6, 4, 0, 15}, {2, 6, 5, 0, 15},
    {2, 6, 5, 1, 15}, {2, 6, 6, 0, 15}, {3, 4, 5, 0, 15}, {3, 4, 5, 1, 15}, {3, 4, 6, 0, 15},
    {3, 6, 7, 1, 15}, {3, 6, 7, 0, 15}, {3, 6, 8, 1, 15}, {3, 6, 8, 0, 15}, {3, 6, 9, 0, 15},
}};

constexpr int MOST_SHUFFLES = 11;

constexpr Cell UP{-1, 0};
constexpr Cell DOWN{1, 0};
constexpr Cell LEFT{0, -1};
constexpr Cell RIGHT{0, 1};

constexpr Cell operator+(Cell cell, Cell step) {
    return {cell.row + step.row, cell.column + step.column};
}

constexpr bool inLine(Cell a, Cell b) {
    return a.row == b.row || a.column == b.column;
}

}  // namespace

const LinkLevel& linkLevel(int number) {
    // Numbers past the last level give the last one. Below 1, `at` throws.
    return LEVEL_DATA.at(std::min(number, LAST_LINK_LEVEL) - 1);
}

LinkBoard::LinkBoard(int rows, int columns, const std::vector<CardKind>& kinds)
    : rows_(rows), columns_(columns), kinds_(kinds) {}

LinkBoard LinkBoard::deal(const LinkLevel& level) {
    std::vector<CardKind> pairs(PICTURE_KINDS);
    std::iota(pairs.begin(), pairs.end(), 1);
    runtime::shuffleFairly(pairs);
    pairs.resize(level.seeds);
    pairs.insert(pairs.end(), level.tcard, TIME_CARD);
    // Only the first `seeds` entries are drawn from, so time cards are never multiplied. With 3
    // rows, 6 columns, 7 seeds and 1 time card, 9 pairs are needed: 7 pictures, the time card and
    // one repeated picture.
    while (std::ssize(pairs) < level.rows * level.columns / 2) {
        pairs.push_back(pairs[runtime::randomInt(0, level.seeds - 1)]);
    }

    std::vector<CardKind> cards = pairs;
    cards.insert(cards.end(), pairs.begin(), pairs.end());
    runtime::shuffleFairly(cards);
    LinkBoard board(level.rows, level.columns, cards);
    board.shuffleIfStuck();
    return board;
}

CardKind LinkBoard::at(Cell cell) const {
    // Cells outside the board, the ring's among them, count as empty; path finding depends on
    // that.
    return isWithin(cell, 0) ? kinds_.at(indexOf(cell)) : NO_CARD;
}

std::vector<Cell> LinkBoard::occupiedCells() const {
    std::vector<Cell> cells;
    for (int row = 1; row <= rows_; ++row) {
        for (int column = 1; column <= columns_; ++column) {
            if (at({row, column}) != NO_CARD) cells.push_back({row, column});
        }
    }
    return cells;
}

std::optional<LinkBoard::Corners> LinkBoard::link(Cell from, Cell to) const {
    if (from == to || at(from) == NO_CARD || at(from) != at(to)) return std::nullopt;
    return inLine(from, to) ? linkInLine(from, to) : linkAcross(from, to);
}

std::optional<std::pair<Cell, Cell>> LinkBoard::findPair() const {
    const std::vector<Cell> cells = occupiedCells();
    for (auto first = cells.begin(); first != cells.end(); ++first) {
        for (auto second = first + 1; second != cells.end(); ++second) {
            if (link(*first, *second)) return std::pair{*first, *second};
        }
    }
    return std::nullopt;
}

bool LinkBoard::shuffleIfStuck() {
    if (isCleared() || findPair()) return false;
    for (int shuffles = 0; shuffles < MOST_SHUFFLES; ++shuffles) {
        // Empty cells are shuffled too, so cards may land where others were removed, but the
        // number of each kind stays the same.
        runtime::shuffleFairly(kinds_);
        if (findPair()) return true;
    }
    runtime::log("GameLianLianKan", "[WARNING] : sort more than 10 times");
    // True means that the cards have changed places, even when no shuffle has produced a pair.
    return true;
}

bool LinkBoard::isWithin(Cell cell, int margin) const {
    // Margin 0 admits rows 1 to `rows_`; margin 1 admits 0 to `rows_` + 1, the board with its
    // ring.
    return cell.row > -margin && cell.row <= rows_ + margin && cell.column > -margin &&
           cell.column <= columns_ + margin;
}

// Neither end is looked at, so callers must know that a corner is empty themselves. Neighbours,
// and a cell with itself, count as open. The line check comes first because a slanting step might
// never meet `b`.
bool LinkBoard::isOpenBetween(Cell a, Cell b) const {
    if (!inLine(a, b)) return false;
    const Cell step{std::clamp(b.row - a.row, -1, 1), std::clamp(b.column - a.column, -1, 1)};
    for (Cell cell = a + step; cell != b; cell = cell + step) {
        if (at(cell) != NO_CARD) return false;
    }
    return true;
}

// The empty cells from `from` outward, up to the first card or through the ring. The entry at
// index i lies i + 1 steps away, which `linkInLine` uses to keep both ends level.
std::vector<Cell> LinkBoard::walk(Cell from, Cell step) const {
    std::vector<Cell> cells;
    for (Cell cell = from + step; isWithin(cell, 1) && at(cell) == NO_CARD; cell = cell + step) cells.push_back(cell);
    return cells;
}

std::vector<Cell> LinkBoard::walkAllWays(Cell from) const {
    std::vector<Cell> cells;
    for (const Cell step : {RIGHT, LEFT, DOWN, UP}) std::ranges::copy(walk(from, step), std::back_inserter(cells));
    return cells;
}

std::optional<LinkBoard::Corners> LinkBoard::linkInLine(Cell from, Cell to) const {
    if (isOpenBetween(from, to)) return Corners{};
    // Both ends step aside together until nothing lies between them.
    for (const Cell aside : from.row == to.row ? std::array{UP, DOWN} : std::array{LEFT, RIGHT}) {
        const std::vector<Cell> near = walk(from, aside);
        const std::vector<Cell> far = walk(to, aside);
        for (size_t steps = 0; steps < std::min(near.size(), far.size()); ++steps) {
            // With like cards at (1 1) and (1 3) and another between them, the first step up gives
            // (0 1) and (0 3), joined along the ring.
            if (isOpenBetween(near[steps], far[steps])) return Corners{near[steps], far[steps]};
        }
    }
    return std::nullopt;
}

std::optional<LinkBoard::Corners> LinkBoard::linkAcross(Cell from, Cell to) const {
    for (const Cell corner : {Cell{from.row, to.column}, Cell{to.row, from.column}}) {
        // The corner needs its own check, since `isOpenBetween` skips the ends.
        if (at(corner) == NO_CARD && isOpenBetween(from, corner) && isOpenBetween(corner, to)) return Corners{corner};
    }
    const std::vector<Cell> aroundTo = walkAllWays(to);
    for (const Cell near : walkAllWays(from)) {
        for (const Cell far : aroundTo) {
            // Pairs that share no row or column are turned down here. From (1 1) to (3 3) with
            // both direct corners taken, (1 2) and (3 2) will do if (2 2) is empty too. The first
            // path found is used, not the shortest.
            if (isOpenBetween(near, far)) return Corners{near, far};
        }
    }
    return std::nullopt;
}

}  // namespace minigames
