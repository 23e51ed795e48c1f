#pragma once

#include "runtime/clip.h"
#include "shell/events.h"

// Clips that do one small thing on one frame. Art names them as its `data-base`.

namespace shell {

class HiddenOnIosClip final : public Clip {
public:
    explicit HiddenOnIosClip(const Symbol& art);
};

/// Its frames are English, simplified Chinese and traditional Chinese.
class LanguageFrameClip final : public Clip {
public:
    explicit LanguageFrameClip(const Symbol& art);
};

/// The rating button's label: Chinese, then English.
class RateLabelClip final : public Clip {
public:
    explicit RateLabelClip(const Symbol& art);
};

/// Shows the colour of the balloon, or of the burst, that it lies in.
class ColourFrameClip final : public Clip {
public:
    explicit ColourFrameClip(const Symbol& art);

private:
    void showColour();
};

/// An animation that lives on a later frame of its parent. On its last frame it stops, and moves the parent on.
class ParentCueClip : public Clip {
protected:
    using Cue = std::function<void(Clip& parent)>;
    ParentCueClip(const Symbol& art, Cue cue);
};

/// Sends its parent back to rest.
class OneShotReturnClip final : public ParentCueClip {
public:
    explicit OneShotReturnClip(const Symbol& art);
};

/// Sends its parent back one frame.
class StepBackClip final : public ParentCueClip {
public:
    explicit StepBackClip(const Symbol& art);
};

/// The cast of a fishing rod: the float lands, and the rod goes `steps` frames on to wait for a bite.
class FishingCastClip final : public ParentCueClip {
public:
    FishingCastClip(const Symbol& art, int steps);
};

}  // namespace shell
