#pragma once

#include "cartoons/vocabulary.h"
#include "core/slide_ctrller.h"
#include "runtime/clip.h"

namespace cartoons {

/// The corner's first screen: the episodes, a page at a time, under a row of page buttons.
class MovieList final : public Service<MovieList> {
public:
    void init(Clip& view, Container& container);
    void layout(double width, double height);

    void show();
    void hide();

    /// The points are in the view's coordinates.
    void handleSlideTouch(Point press, Point release);

private:
    Clip& content() const { return view_->child("content"); }
    /// Pages count from 0. Null when the art has no button for that page.
    Clip* pageButton(int page) const;

    void addPage(int first, int last);
    void showPage(int page);
    void tapEpisode(Point inContent);
    void tapPageButton(Point inRow);

    std::shared_ptr<Clip> view_;
    Weak<Container> container_;
    std::vector<std::shared_ptr<Container>> pages_;
    int page_ = 0;
    std::optional<SlideCtrller> scroller_;
};

}  // namespace cartoons
