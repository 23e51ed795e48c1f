/*
 * Decides where the video lies and hands that rectangle to a device surface or to a plain video
 * inside the view. `useSurface` has to come before `attach`, which reaches only what exists by
 * then. Placing the view, choosing the surface and switching full screen all lead to `placeVideo`.
 * `normal_` has a value exactly while the video fills the screen, and carries what `restore`
 * needs.
 */
#include "cartoons/player/player_frame.h"

#include "cartoons/player/ctrl_bar.h"
#include "cartoons/player/v_player.h"
#include "core/screen_solution.h"
#include "runtime/stage.h"

namespace cartoons {

PlayerFrame::PlayerFrame(Clip& view) : view_(hold(view)), aspectRatio_(VIDEO_RECT.width / VIDEO_RECT.height) {}

void PlayerFrame::useSurface(device::VideoSurface* surface) {
    surface_ = surface;
    if (!surface) {
        plain_ = make<PlainVideo>();
        plain_->setName("video");
        // Index 1 puts it just above the view's lowest child; in an empty view the index drops to
        // 0.
        view_->addChildAt(*plain_, std::min(1, view_->numChildren()));
    }
    placeVideo();
}

void PlayerFrame::attach(device::VideoStream& stream) {
    if (surface_) surface_->attach(stream);
    if (plain_) plain_->attach(stream);
}

void PlayerFrame::layout(double scale) {
    videoRect_ = videoRectAt(view_->position(), scale);
    placeVideo();
}

void PlayerFrame::setFullScreen(bool isFull) {
    // A repeated call ends here; a second `fillScreen` would save the full-screen poses as the
    // normal ones.
    if (isFull == normal_.has_value()) return;
    view_->child("vpBg").setAlpha(isFull ? 0 : 1);
    if (isFull) {
        fillScreen();
    } else {
        restore();
    }
    placeVideo();
}

void PlayerFrame::fillScreen() {
    Clip& background = view_->child("vpBg");
    Clip& bar = view_->child("ctrlBar");
    Clip& loading = view_->child("loading");
    normal_ = NormalLayout{.videoRect = videoRect_};
    for (Clip* part : {view_.get(), &background, &bar, &loading}) normal_->poses.emplace_back(part, part->pose());

    const Rect screen = stage().screen();
    const double scale = screen.width / DESIGN_WIDTH;
    // The largest size of this ratio that fits: at 16:9 on 2400 by 1080, the smaller of 2400 and
    // 1920 is taken, which gives 1920 by 1080 with 240 free on either side.
    const double width = std::min(screen.width, screen.height * aspectRatio_);
    const Point half = Point{width, width / aspectRatio_} / 2;
    videoRect_ = Rect::spanning(screen.centre() - half, screen.centre() + half);

    place(*view_, {}, 1);
    stretchTo(background, screen.width, screen.height);
    bar.setPosition({0, screen.height - CtrlBar::HEIGHT * scale});
    place(loading, screen.centre(), scale);
}

void PlayerFrame::restore() {
    for (const auto& [part, pose] : normal_->poses) {
        // The parts are held weakly, so one that has gone since is passed over.
        if (part) part->setPose(pose);
    }
    videoRect_ = normal_->videoRect;
    normal_.reset();
}

void PlayerFrame::placeVideo() {
    if (surface_ && videoRect_) surface_->setViewPort(*videoRect_);
    if (!plain_) return;
    if (normal_) {
        plain_->cover(stage().screen(), *videoRect_);  // the view's units are then the screen's
    } else {
        plain_->cover(VIDEO_RECT, VIDEO_RECT);
    }
}

}  // namespace cartoons
