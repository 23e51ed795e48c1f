/*
 * Keeps a row of equal slots, each with the x its view is bound for, and a list of pending moves
 * that a ticker listener plays out. Inserting and removing change the targets at once and queue
 * the distances, so the views catch up tick by tick. When the last move is done the ends of the
 * row are checked once, which may queue one more glide. Letting go of a finger allows that check
 * again.
 */
#include "play/characters/tray_row.h"

#include "core/constant.h"

namespace play {
namespace {

constexpr double MARGIN = 20;  // between the screen's edge and the end of a long row; also the least shift worth making
constexpr double RUBBER = 0.3;
constexpr double HALF_SLOT = HolderVo::WIDTH / 2;

}  // namespace

void TrayRow::layOut(const std::vector<DisplayObject*>& views) {
    moves_.clear();
    slots_.clear();
    // Every slot must be in before one is placed, as centredX takes the width from their count. On
    // a screen of 1000, two views stand at 380 and 620.
    for (DisplayObject* view : views) slots_.push_back({view, 0});
    for (size_t index = 0; index < slots_.size(); ++index) {
        slots_[index].targetX = centredX(index);
        slots_[index].view->setX(centredX(index));
    }
}

void TrayRow::insert(DisplayObject& view) {
    const auto next = std::ranges::find_if(slots_, [&](const HolderVo& slot) { return slot.targetX > view.x(); });
    const size_t index = next - slots_.begin();
    slots_.insert(next, {&view, view.x()});
    if (slots_.size() == 1 || width() <= screenWidth_) return recentre();

    shift(0, index, -HALF_SLOT);
    shift(index + 1, slots_.size(), HALF_SLOT);
    const bool isLast = index + 1 == slots_.size();
    // Reads a neighbour's target after the shifts: neighbours at 360 and 600 now aim for 240 and
    // 720, so the view goes to 480. A last slot has a left neighbour, since a row of one has
    // returned above.
    moveTo(slots_[index],
           isLast ? slots_[index - 1].targetX + HolderVo::WIDTH : slots_[index + 1].targetX - HolderVo::WIDTH);
}

void TrayRow::remove(const DisplayObject& view) {
    // Otherwise align would go on pushing a view that has left the row.
    std::erase_if(moves_, [&](const Move& move) { return move.person == &view; });
    const auto slot = std::ranges::find(slots_, &view, &HolderVo::view);
    if (slot == slots_.end()) return;

    // Measured with the gap still in the row, which matters when it is at an end.
    const double spareLeft = MARGIN - leftEdge();
    const double spareRight = rightEdge() - (screenWidth_ - MARGIN);
    const size_t gap = slot - slots_.begin();
    slots_.erase(slot);
    if (width() <= screenWidth_) return recentre();

    // Both sides close in alike, unless that would pull an end of the row onto the screen.
    double fromLeft = HALF_SLOT;
    // With the left edge at -50, spareLeft is 70: the left part moves 70 and ends at the margin of
    // 20, and the right part closes the other 170.
    if (spareLeft < HALF_SLOT) {
        fromLeft = spareLeft;
    } else if (spareRight < HALF_SLOT) {
        fromLeft = HolderVo::WIDTH - spareRight;
    }
    shift(0, gap, fromLeft);
    shift(gap, slots_.size(), fromLeft - HolderVo::WIDTH);
}

void TrayRow::slide(double dx) {
    if (slots_.empty()) return;
    if (leftEdge() + dx > 0 || rightEdge() + dx < screenWidth_) dx *= RUBBER;
    for (HolderVo& slot : slots_) {
        slot.targetX = slot.view->x() + dx;
        slot.view->setX(slot.targetX);
    }
}

void TrayRow::letGo(bool byLastFinger) {
    autoAdjusted_ = false;
    if (byLastFinger && !isAligning()) checkSides();
}

double TrayRow::centredX(size_t index) const {
    return (screenWidth_ - width()) / 2 + HolderVo::WIDTH * static_cast<double>(index) + HolderVo::leftOffset;
}

void TrayRow::checkSides() {
    autoAdjusted_ = true;
    if (slots_.empty()) return;

    double dx = 0;
    if (width() < screenWidth_) {
        dx = (screenWidth_ - width()) / 2 - leftEdge();
    } else if (leftEdge() > MARGIN) {
        dx = MARGIN - leftEdge();
    } else if (rightEdge() < screenWidth_ - MARGIN) {
        dx = screenWidth_ - MARGIN - rightEdge();
    }
    // A slide or an earlier move may have left the targets elsewhere, and shift adds to them.
    for (HolderVo& slot : slots_) slot.targetX = slot.view->x();
    if (std::abs(dx) > MARGIN) shift(0, slots_.size(), dx);
}

void TrayRow::recentre() {
    // moveTo measures from where a view stands now, so an older move left in the list would carry
    // it too far.
    moves_.clear();
    for (size_t index = 0; index < slots_.size(); ++index) moveTo(slots_[index], centredX(index));
}

void TrayRow::shift(size_t from, size_t to, double dx) {
    for (size_t index = from; index < to; ++index) {
        slots_[index].targetX += dx;
        addMove(*slots_[index].view, dx);
    }
}

void TrayRow::moveTo(HolderVo& slot, double x) {
    slot.targetX = x;
    addMove(*slot.view, x - slot.view->x());
}

void TrayRow::addMove(DisplayObject& view, double dx) {
    moves_.push_back({&view, dx});
    core::Ticker::getInstance().addListener({*this, &TrayRow::align});
}

void TrayRow::align(const core::TickInfo& tick) {
    const double reach = core::Constant::PERSON_ALIGN_SPEED * tick.dt;
    for (Move& move : moves_) {
        // The last step equals what is left, so dx reaches exactly 0 and the move can be erased:
        // with a reach of 8, a move of 20 goes 8, 8, 4.
        const double step = std::clamp(move.dx, -reach, reach);
        move.person->setX(move.person->x() + step);
        move.dx -= step;
    }
    std::erase_if(moves_, [](const Move& move) { return move.dx == 0; });
    // Comes before the listener is dropped, because it may queue a new glide that still needs the
    // ticks.
    if (!isAligning() && !autoAdjusted_) checkSides();
    if (!isAligning()) core::Ticker::getInstance().removeListener({*this, &TrayRow::align});
}

}  // namespace play
