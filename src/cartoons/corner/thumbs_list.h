#pragma once

#include "cartoons/vocabulary.h"
#include "core/slide_ctrller.h"
#include "runtime/clip.h"

namespace cartoons {

struct ThumbEvent : Event {
    int thumbId;  ///< the episode's number
};

/// Dispatched on the strip's view.
inline constexpr EventType<ThumbEvent> THUMB_CLICKED{"thumb clicked"};

/// The strip of episodes beside the player: a column at the right on a phone, a row along the bottom on a tablet.
class ThumbsList final : public Owner {
public:
    explicit ThumbsList(Clip& view);

    void layout(double width, double height, double scale, bool isTablet);
    /// Marks the episode as playing, and slides it towards the middle.
    void setPlayed(int episode);

    void show() { view_->setVisible(true); }
    void hide() { view_->setVisible(false); }

    /// The points are in the view's coordinates.
    void handleSlideTouch(Point press, Point release);

private:
    double along(Point point) const { return isTablet_ ? point.x : point.y; }

    const std::shared_ptr<Clip> view_;
    const std::shared_ptr<Container> thumbs_;  // in the order of their numbers
    bool isTablet_ = false;
    double room_ = 0;  // the screen's extent along the strip
    std::optional<SlideCtrller> scroller_;
};

}  // namespace cartoons
