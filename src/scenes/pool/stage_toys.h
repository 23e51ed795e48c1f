#pragma once

#include "play/objects/interactive_obj.h"
#include "play/objects/tap_items.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// A party balloon. It pops at a touch and comes back; one of them hides the pool's picture book.
class NBalloon final : public InteractiveObj {
public:
    NBalloon(const Symbol& art, int colorId) : InteractiveObj(art), colorId_(colorId) {}

private:
    void onDown(TouchEvent& press) override;

    int colorId_;
};

/// The bubble machine. It blows for as long as a finger is on it.
class PaoPaoJi final : public InteractiveObj {
public:
    explicit PaoPaoJi(const Symbol& art) : InteractiveObj(art) { stop(); }

    void doAction(ActionInfo action) override;
    void doGC() override;

private:
    void switchOff();
};

/// The stage's backdrop. A tap shows the next picture, and every picture but the first has party music.
class WuTaiPostcard final : public Click2Loop {
public:
    using Click2Loop::Click2Loop;

private:
    void handleClick() override;
};

}  // namespace pool
