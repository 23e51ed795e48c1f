#pragma once

#include "core/sound_ctrller.h"
#include "play/objects/tap_items.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// The touch-shy plant. A tap makes it fold its leaves, and after a while it dares to open them again.
class NHanXiuCao final : public Click2Play {
public:
    explicit NHanXiuCao(const Symbol& art) : Click2Play(art) {
        setHook(FOLDING, {*this, [] { showFx("audio/bengchuang/hxc_close.mp3"); }});
        setHook(OPENING, {*this, [] { showFx("audio/bengchuang/hxc_open.mp3"); }});
    }

private:
    static constexpr int FOLDING = 2;
    static constexpr int OPENING = 36;

    void handleClick() override { play(); }
};

}  // namespace factory
