/*
 * Plays short-lived effects on request. Two listeners on the screen receive an effect's place in
 * global coordinates, turn it into this layer's own units, and add a clip there together with a
 * sound.
 */
#include "shell/game/effect_layer.h"

#include "core/sound_ctrller.h"
#include "play/effects/balloon_bomb.h"
#include "play/effects/one_shot.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "runtime/log.h"

namespace shell {

EffectLayer::EffectLayer(DisplayObject& screen) {
    // The layer is added in front of the scene, so without this it could take touches meant for
    // what lies behind it.
    setIgnoresTouches(true);
    screen.on(play::SHOW_SMOKE, {*this, &EffectLayer::showSmoke});
    screen.on(play::BALLOON_BOMBED, {*this, &EffectLayer::showBurst});
}

void EffectLayer::showSmoke(const ExEvent<Point>& smoke) {
    showFx("audio/youxiting/bomb.mp3");
    play::playOneShot(*this, "BombSmoke", globalToLocal(smoke.data)).setScale(0.65);
}

void EffectLayer::showBurst(const ExEvent<play::BalloonBurst>& burst) {
    showFx(concat("FX_BALLOON_BOMB_", randomInt(1, 2)));
    auto& bomb = addSymbol<play::BalloonBomb>(*this, "BalloonBomb");
    bomb.setPosition(globalToLocal(burst.data.pt));
    bomb.colorId = burst.data.colorId;
    bomb.once(play::BOMB_COMPLETE, {bomb, &DisplayObject::removeFromParent});
}

}  // namespace shell
