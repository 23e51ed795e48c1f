#pragma once

#include "cartoons/corner/thumbs_list.h"
#include "cartoons/player/v_player.h"
#include "cartoons/singleton.h"
#include "runtime/shape.h"

namespace cartoons {

/// The corner's second screen: the stream player and the strip. It plays the episodes one after another.
class MoviePlay final : public Singleton<MoviePlay> {
public:
    void init(Clip& view, Container& container);
    /// For a landscape screen.
    void layout(double width, double height);
    /// Episodes count from 1.
    void show(int episode);

private:
    void play(int episode);
    void onCtrlBar(bool isShown);
    void onFullScreen(bool isFull);
    void backToList();

    std::shared_ptr<Clip> view_;
    Weak<Container> container_;
    const std::shared_ptr<Shape> aroundVideo_ = make<Shape>();  // the background's mask
    std::unique_ptr<VPlayer> player_;
    std::optional<ThumbsList> strip_;
    int episode_ = 1;
    bool isTablet_ = false;
    Scope shown_;
};

}  // namespace cartoons
