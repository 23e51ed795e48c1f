/*
 * Moves a storey and its dark together. `setY` also decides whether the two are on display, while
 * `setX` leaves that as it is.
 */
#include "play/floor/floor_vo.h"

namespace play {

FloorVo::FloorVo(std::shared_ptr<BaseFloor> view, std::shared_ptr<DarkLayer> dark, Container& container,
                 Container& darkContainer)
    : view_(std::move(view)),
      dark_(std::move(dark)),
      container_(container),
      darkContainer_(darkContainer),
      position_(view_->position()) {
    view_->on(ADDED_TO_STAGE, {*this, [this] { view_->setPosition(position_); }});
}

void FloorVo::setX(double x) {
    position_.x = x;
    place();
}

void FloorVo::setY(double y) {
    position_.y = y;
    if (std::abs(y) <= FLOOR_HEIGHT && container_ && darkContainer_) {
        container_->addChild(*view_);
        darkContainer_->addChild(*dark_);
    } else {
        view_->removeFromParent();
        dark_->removeFromParent();
    }
    // Comes after the adding, so that a dark layer that has just reached the stage is fitted to
    // the screen too.
    place();
}

void FloorVo::place() {
    view_->setPosition(position_);
    dark_->setPosition(position_);
    view_->update();
    if (dark_->isOnStage()) dark_->update();
}

}  // namespace play
