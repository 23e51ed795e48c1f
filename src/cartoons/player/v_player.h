#pragma once

#include <string>

#include "cartoons/web_art.h"

namespace cartoons {

// All are dispatched on the player's view.
inline constexpr EventType<Event> FULL_SCREEN{"FullScreen"};
inline constexpr EventType<Event> NORMAL_SCREEN{"NormalScreen"};
inline constexpr EventType<Event> CONTROL_BAR_SHOW{"ContrlBarShow"};
inline constexpr EventType<Event> CONTROL_BAR_HIDE{"ContrlBarHide"};
inline constexpr EventType<Event> PLAY_COMPLETE{"complete"};

/// The opening in the player's frame.
inline constexpr Rect VIDEO_RECT{44, 50, 1280, 720};

/// Where that lies when the player's view stands at `corner`.
inline Rect videoRectAt(Point corner, double scale) {
    return Matrix::scaling(scale, scale).apply(VIDEO_RECT).moved(corner);
}

/// What the player screen asks of a stream player.
class VPlayer : public Owner {
public:
    explicit VPlayer(Clip& view) : view_(hold(view)) {}
    virtual ~VPlayer() = default;

    /// The app has come back, or gone to the background.
    virtual void onActive(bool /*isActive*/) {}
    /// The view has been placed, at this scale.
    virtual void layout(double /*scale*/) {}
    /// Closes the stream. The player can be used again.
    virtual void destroy() {}
    virtual void playVideo(const std::string& /*url*/) {}
    virtual void reShow() {}
    virtual void setFullScreen(bool isFull) { view_->dispatch(isFull ? FULL_SCREEN : NORMAL_SCREEN); }

protected:
    Clip& view() const { return *view_; }

    void onPlayComplete() { view_->dispatch(PLAY_COMPLETE); }
    void onCtrlBarShow(bool isShown) { view_->dispatch(isShown ? CONTROL_BAR_SHOW : CONTROL_BAR_HIDE); }

private:
    const std::shared_ptr<Clip> view_;
};

}  // namespace cartoons
