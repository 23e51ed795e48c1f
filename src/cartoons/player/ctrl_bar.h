#pragma once

#include <string>

#include "cartoons/vocabulary.h"
#include "runtime/clip.h"

namespace cartoons {

/// What the control bar asks of its player.
class CtrlBarClient {
public:
    virtual void onCtrlBarPlay(bool showsPlayIcon) = 0;
    virtual void onCtrlBarDragStart() = 0;
    /// `position` runs from 0 to 1.
    virtual void onCtrlBarDragStop(double position) = 0;
    virtual void setFullScreen(bool isFull) = 0;

protected:
    ~CtrlBarClient() = default;
};

/// The play button, the track with its thumb, the time and the full-screen switch. Times are in seconds.
class CtrlBar final : public Owner {
public:
    static constexpr double HEIGHT = 157;

    CtrlBar(Clip& view, CtrlBarClient& vp);

    void reset();
    void setDuration(double duration);
    void setTime(double time);
    /// From 0 to 1.
    void setProgress(double progress);

    // The button shows what a tap on it would do.
    void setPlay() { showPauseIcon(true); }
    void setResume() { showPauseIcon(true); }
    void setPause() { showPauseIcon(false); }
    void setFinished() { showPauseIcon(false); }

private:
    void showPauseIcon(bool shows) { view_->child("playMc").gotoAndStop(shows ? 2 : 1); }
    void showTime();
    std::string format(double time) const;

    void onPlayTap();
    void onFullScreenTap();
    void arrange(double scale, double width, double trackWidth);
    void onThumbPress(const TouchEvent& press);
    /// The filled track ends `overlap` of the thumb's width beyond the thumb's middle.
    void moveThumb(double x, double overlap);

    const std::shared_ptr<Clip> view_;
    CtrlBarClient& vp_;

    double duration_ = 0;
    double time_ = 0;
    double progress_ = 0;
    bool showsHours_ = false;

    double baseScale_ = 1;
    double lowest_;  // the thumb's range
    double highest_;
    bool isDragging_ = false;
    Scope dragging_;
};

}  // namespace cartoons
