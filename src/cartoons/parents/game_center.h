#pragma once

#include "cartoons/parents/cover_rotation.h"
#include "cartoons/parents/scrolling_page.h"

namespace cartoons {

/// The more-apps page: a rotating cover, a tile for each of the maker's other apps, and a plea for a rating.
class GameCenter final : public Service<GameCenter> {
public:
    /// After the configuration has arrived. The view belongs in a layer whose units are the screen's pixels.
    void init(Clip& view);
    void show();
    void hide();

private:
    void setUpCovers();
    void setUpTiles(Clip& apps);
    void layout();

    std::optional<ScrollingPage> page_;
    std::optional<CoverRotation> covers_;
};

}  // namespace cartoons
