#pragma once

#include "cartoons/player/plain_video.h"
#include "runtime/clip.h"

namespace cartoons {

/// Puts the video where it belongs, in the player's frame or over the whole screen, on a surface or a plain video.
class PlayerFrame {
public:
    explicit PlayerFrame(Clip& view);

    /// Without a surface, a plain video goes into the view.
    void useSurface(device::VideoSurface* surface);
    void attach(device::VideoStream& stream);

    /// The view has been placed, at this scale.
    void layout(double scale);
    /// Width by height. It counts from the next switch to full screen on.
    void setAspectRatio(double ratio) { aspectRatio_ = ratio; }
    void setFullScreen(bool isFull);

private:
    struct NormalLayout {
        std::vector<std::pair<Weak<DisplayObject>, Pose>> poses;
        std::optional<Rect> videoRect;
    };

    void fillScreen();
    void restore();
    void placeVideo();

    const std::shared_ptr<Clip> view_;
    device::VideoSurface* surface_ = nullptr;
    std::shared_ptr<PlainVideo> plain_;
    std::optional<Rect> videoRect_;  // on the screen
    double aspectRatio_;
    std::optional<NormalLayout> normal_;  // while in full screen
};

}  // namespace cartoons
