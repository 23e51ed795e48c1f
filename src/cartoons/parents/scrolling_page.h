#pragma once

#include <string>

#include "cartoons/vocabulary.h"
#include "core/slide_ctrller.h"
#include "runtime/clip.h"
#include "runtime/shape.h"

namespace cartoons {

/// What the two pages for parents share: a "content" as wide as the screen that scrolls over a "bg", and has links.
class ScrollingPage final : public Owner {
public:
    /// Hides the view. The content can be scrolled until `overhang` pixels of it are left below the screen.
    ScrollingPage(Clip& view, double overhang);

    Clip& view() const { return *view_; }
    Clip& content() const { return view_->child("content"); }

    /// To be called when the content has its final size, and whenever the screen's changes.
    void layout();
    /// Shows the page from its top.
    void show();
    void hide() { view_->setVisible(false); }

    /// A tap on `button` opens the address outside the app. A finger that has scrolled the page has not tapped.
    void link(DisplayObject& button, std::function<std::string()> address);
    void link(DisplayObject& button, const std::string& address);

private:
    const std::shared_ptr<Clip> view_;
    const std::shared_ptr<Shape> grip_;  // takes the touches between the content's parts
    SlideCtrller scroller_;
    double overhang_;
    Point press_;
};

}  // namespace cartoons
