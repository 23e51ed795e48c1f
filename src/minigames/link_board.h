#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace minigames {

/// What a card shows: 1 to `PICTURE_KINDS`, or `TIME_CARD`.
using CardKind = int;
inline constexpr CardKind NO_CARD = 0;
inline constexpr int PICTURE_KINDS = 19;
inline constexpr CardKind TIME_CARD = 20;

/// Cards lie in rows and columns from 1. Around them runs a ring of cells that are always free.
struct Cell {
    int row = 0;
    int column = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

struct LinkLevel {
    int rows;
    int columns;
    int seeds;  ///< how many different pictures
    int tcard;  ///< how many pairs of time cards
    int time;   ///< in seconds
};

inline constexpr int LAST_LINK_LEVEL = 20;
/// Levels count from 1, and the last one repeats.
const LinkLevel& linkLevel(int number);

/// The rules of the linking game: which card lies where, which two can be joined, and when to shuffle.
class LinkBoard {
public:
    /// Where a path turns, in order: nowhere, once or twice.
    using Corners = std::vector<Cell>;

    LinkBoard() = default;
    /// `kinds` fills the cells row by row.
    LinkBoard(int rows, int columns, const std::vector<CardKind>& kinds);
    /// A full board of random pictures with a pair to start on.
    static LinkBoard deal(const LinkLevel& level);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    CardKind at(Cell cell) const;
    /// Row by row.
    std::vector<Cell> occupiedCells() const;
    bool isCleared() const { return occupiedCells().empty(); }

    /// The path of at most two turns through free cells that joins two like cards, if there is one.
    std::optional<Corners> link(Cell from, Cell to) const;
    /// The first two cards that can be joined.
    std::optional<std::pair<Cell, Cell>> findPair() const;

    void remove(Cell cell) { kinds_.at(indexOf(cell)) = NO_CARD; }
    /// While cards are left and no two can be joined, shuffles them over all cells. Says whether it had to.
    bool shuffleIfStuck();

private:
    size_t indexOf(Cell cell) const { return (cell.row - 1) * columns_ + cell.column - 1; }
    /// Whether the cell lies no more than `margin` cells outside the cards' grid.
    bool isWithin(Cell cell, int margin) const;
    /// Whether the two share a row or column and all cells between them are free.
    bool isOpenBetween(Cell a, Cell b) const;
    /// The free cells that a straight walk passes, nearest first.
    std::vector<Cell> walk(Cell from, Cell step) const;
    std::vector<Cell> walkAllWays(Cell from) const;
    std::optional<Corners> linkInLine(Cell from, Cell to) const;
    std::optional<Corners> linkAcross(Cell from, Cell to) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<CardKind> kinds_;  // without the ring
};

}  // namespace minigames
