#pragma once

#include "runtime/clip.h"
#include "runtime/clock.h"
#include "shell/events.h"

namespace shell {

inline constexpr EventType<Event> MASK_COMPLETE{"MaskComplete"};

/// The curtain's art: an aeroplane, and the cloth that it flies across.
class ZhuanChang final : public Clip, public OnePerLaunch<ZhuanChang> {
public:
    // The aeroplane's x before, while and after the screen is covered.
    static constexpr double START = -500;
    static constexpr double MIDDLE = 911;
    static constexpr double END = 2336;

    ZhuanChang();

    Clip& ani() { return ani_; }
    /// Puts the aeroplane at `x`. The cloth is wider than any screen, so it has to go faster to be out of sight at both
    /// ends.
    void slideTo(double x);

private:
    Clip& ani_ = child("ani");
    Clip& cloth_ = child("cloth");
};

/// One change of view, which lies on the curtain layer and takes every touch until it sends `MASK_COMPLETE`.
class MaskController : public Container {
public:
    MaskController(DisplayObject& curView, DisplayObject& nextView);
    virtual void start() {}

protected:
    void maskComplete();

    Weak<DisplayObject> curView_;
    Weak<DisplayObject> nextView_;
};

/// The curtain: it slides in, the views are swapped behind it, and it slides out.
class MaskDark final : public MaskController {
public:
    static constexpr Millis SLIDE = 500;
    static constexpr Millis HOLD = 2000;

    using MaskController::MaskController;
    std::string_view classPath() const override { return "MaskDark"; }
    void start() override;

private:
    void slide(double from, double to, Callback<> then);
    void swapViews();
    void open();

    ZhuanChang& curtain_ = ZhuanChang::getInstance();
};

/// Runs the curtain from one view to the other. They are only hidden and shown: the rest is for `then` to do.
void runCurtain(DisplayObject& curView, DisplayObject& nextView, Callback<> then);

}  // namespace shell
