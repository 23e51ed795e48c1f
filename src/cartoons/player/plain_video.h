#pragma once

#include "cartoons/vocabulary.h"
#include "device/video.h"
#include "runtime/container.h"

namespace cartoons {

/// Shows a stream in the display tree, where the device has no video surface. It is dark where there is no picture.
class PlainVideo final : public Container {
public:
    void attach(device::VideoStream& stream);
    /// Darkens `backdrop` and stretches the picture over `screen`, both in its parent's coordinates.
    void cover(const Rect& backdrop, const Rect& screen);

private:
    void redraw();

    Rect backdrop_;
    Rect screen_;
    std::shared_ptr<const Picture> picture_;
};

}  // namespace cartoons
