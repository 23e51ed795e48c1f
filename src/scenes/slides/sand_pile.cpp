/*
 * A touch starts the digging animation with its endless sound. When the animation is over,
 * uncover() stops the sound and lays the book in the hole, unless the player already has it.
 */
#include "scenes/slides/sand_pile.h"

#include "books/collection_page.h"
#include "core/sound_ctrller.h"
#include "runtime/library.h"

namespace slides {
namespace {

constexpr auto DIGGING = "audio/huati/washa.mp3";
constexpr int HIDDEN_BOOK = 6;
constexpr Point IN_THE_HOLE{12.5, 55.4};

}  // namespace

ShaBao::ShaBao(const Symbol& art) : NormalSceneItem(art, Rect{-256, -166, 513, 333}) {
    stop();
    // Listening just once keeps a second touch from starting the animation again.
    once(TOUCH_DOWN, {*this, &ShaBao::dig});
}

void ShaBao::dig(TouchEvent& press) {
    press.stopPropagation();
    showFx(DIGGING, SoundCtrller::ENDLESS);
    playOnce({*this, &ShaBao::uncover});
}

void ShaBao::uncover() {
    stopFx(DIGGING);
    if (books::CollectionPage::getInstance().isBookGot(HIDDEN_BOOK)) return;
    addSymbol(*this, "ui.collects.CollectedBook6").setPosition(IN_THE_HOLE);
}

void ShaBao::doGC() {
    // If this comes in mid-dig, uncover() has not yet stopped the endless sound.
    stopFx(DIGGING);
}

}  // namespace slides
