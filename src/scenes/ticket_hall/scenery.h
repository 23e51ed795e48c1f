#pragma once

#include "core/mouse_click.h"
#include "core/sound_ctrller.h"
#include "play/objects/scene_item.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The signpost. A tap switches its lantern, which lights nothing else.
class LuBiao final : public NormalSceneItem {
public:
    explicit LuBiao(const Symbol& art) : NormalSceneItem(art, Rect{-176, -275, 353, 550}) { lamp_.stop(); }

private:
    void toggle() { lamp_.gotoAndStop(lamp_.currentFrame() == 1 ? 2 : 1); }

    Clip& lamp_ = child("lamp");
    MouseClick click_{lamp_, {*this, &LuBiao::toggle}};
};

/// The chest on the beach. Its art stops shut and open, so a tap has only to play it on.
class TreasureBox final : public Clip {
public:
    explicit TreasureBox(const Symbol& art) : Clip(art) {
        setHook(OPENING, {*this, [] { showFx("audio/huati/coins.mp3"); }});
        setHook(OPEN, {*this, [this] { child("c.lights").setIgnoresTouches(true); }});
    }

private:
    static constexpr int OPENING = 2;
    static constexpr int OPEN = 17;

    MouseClick click_{*this, {*this, &Clip::play}};
};

}  // namespace ticket_hall
