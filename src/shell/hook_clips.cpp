/*
 * Gives clips in the art small fixed behaviours. Some settle their visibility or frame once, when
 * made, from the platform or the language; others hang an action on a frame with setHook().
 * ParentCueClip holds the shared pattern: on its last frame it stops and hands its nearest Clip
 * ancestor to the cue its subclass supplied.
 */
#include "shell/hook_clips.h"

#include "core/game_data.h"
#include "core/os_info.h"
#include "core/sound_ctrller.h"
#include "play/effects/balloon_bomb.h"

namespace shell {

HiddenOnIosClip::HiddenOnIosClip(const Symbol& art) : Clip(art) {
    setVisible(!OSInfo::isIOS());
}

LanguageFrameClip::LanguageFrameClip(const Symbol& art) : Clip(art) {
    gotoAndStop(GameData::getInstance().lang);
}

RateLabelClip::RateLabelClip(const Symbol& art) : Clip(art) {
    gotoAndStop(GameData::getInstance().lang == GameData::ENGLISH ? 2 : 1);
}

ColourFrameClip::ColourFrameClip(const Symbol& art) : Clip(art) {
    stop();
    setHook(1, {*this, &ColourFrameClip::showColour});  // not at once: its parent is still being made
}

void ColourFrameClip::showColour() {
    // colorId serves directly as the frame number. Without a Coloured ancestor the clip stays
    // where the constructor stopped it.
    if (const auto* coloured = ancestor<play::Coloured>()) gotoAndStop(coloured->colorId);
}

ParentCueClip::ParentCueClip(const Symbol& art, Cue cue) : Clip(art) {
    setHook(totalFrames(), {*this, [this, cue = std::move(cue)] {
                                stop();
                                if (Clip* holder = ancestor<Clip>()) cue(*holder);
                            }});
}

OneShotReturnClip::OneShotReturnClip(const Symbol& art)
    : ParentCueClip(art, [](Clip& holder) { holder.gotoAndStop(1); }) {}

StepBackClip::StepBackClip(const Symbol& art) : ParentCueClip(art, &Clip::prevFrame) {}

FishingCastClip::FishingCastClip(const Symbol& art, int steps)
    : ParentCueClip(art, [steps](Clip& rod) {
          showFx("audio/huwai/fishing.mp3");
          // The move is relative: a rod on frame 5 with `steps` 3 goes to frame 8.
          rod.gotoAndStop(rod.currentFrame() + steps);
      }) {}

}  // namespace shell
