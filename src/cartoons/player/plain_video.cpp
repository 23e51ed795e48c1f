/*
 * Keeps the latest picture of a stream and draws it over a dark shape; a new picture and a new
 * placement both end in `redraw`, which rebuilds the children from the stored fields.
 */
#include "cartoons/player/plain_video.h"

#include "cartoons/web_art.h"
#include "runtime/drawing.h"
#include "runtime/shape.h"

namespace cartoons {

void PlainVideo::attach(device::VideoStream& stream) {
    const auto show = [this](std::shared_ptr<const Picture> picture) {
        picture_ = std::move(picture);
        redraw();
    };
    stream.pictureReplaced.add({*this, show});
}

void PlainVideo::cover(const Rect& backdrop, const Rect& screen) {
    setPosition(screen.topLeft());
    // This container now stands at the screen's corner, so the backdrop is shifted back by it:
    // with `screen` at x 320, a backdrop at 0 goes to -320.
    backdrop_ = backdrop.moved(-screen.topLeft());
    screen_ = screen;
    redraw();
}

void PlainVideo::redraw() {
    removeChildren();
    add<Shape>(backdrop_, Colour::rgb(0x2e2038));
    if (picture_) stretchTo(add<Bitmap>(picture_), screen_.width, screen_.height);
}

}  // namespace cartoons
