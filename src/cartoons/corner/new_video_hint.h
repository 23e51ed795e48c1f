#pragma once

#include "cartoons/vocabulary.h"
#include "runtime/clip.h"
#include "runtime/shape.h"

namespace cartoons {

/// The popup that announces a new cartoon, over the dimmed game.
class NewVideoHint final : public Service<NewVideoHint> {
public:
    void init(Clip& view, Container& container);
    void layout(double width, double height);

    void show();
    void hide() { wrapper_->removeFromParent(); }

private:
    const std::shared_ptr<Container> wrapper_ = make<Container>();
    Shape& dimmer_ = wrapper_->add<Shape>();
    std::shared_ptr<Clip> view_;
    Weak<Container> container_;
    double scale_ = 1;
    Scope growing_;
};

}  // namespace cartoons
