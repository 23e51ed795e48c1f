/*
 * Checks on each tick whether every bound view is on the screen, and starts or stops its loop in
 * the sound controller when that changes. An item and its effect share one key, by which both are
 * removed.
 */
#include "core/view_and_sound.h"

#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "core/ticker.h"

namespace core {
namespace {

constexpr double DUCKED_BG_MULTI = 0.1;

}  // namespace

ViewAndSound::ViewAndSound() {
    Ticker::getInstance().addListener({*this, &ViewAndSound::onTick});
}

void ViewAndSound::addItem(DisplayObject& view, std::string_view sound, std::string_view key, bool duck) {
    const std::string idx(key.empty() ? sound : key);
    items_[idx] = {.view = view, .sound = std::string(sound), .idx = idx, .muteBg = duck};
    SoundCtrller::getInstance().showFxWithId(idx, sound, SoundCtrller::ENDLESS);
}

void ViewAndSound::removeItem(std::string_view key) {
    stopFx(key);
    items_.erase(std::string(key));
}

void ViewAndSound::removeItemById(std::string_view key) {
    // For an item already out of view this does nothing, as its loop has stopped and the music was
    // given back then.
    if (auto bound = items_.extract(std::string(key))) bound.mapped().turn(false);
}

void ViewAndSound::onTick() {
    for (auto& [key, item] : items_) item.turn(item.isInView());
}

// A view that is gone counts as out of view: its loop stops, but the item stays until it is
// removed.
bool ViewAndSound::Item::isInView() const {
    return view && view->isOnStage() && ScreenSolution::getInstance().getViewport(*view).intersects(view->bounds());
}

void ViewAndSound::Item::turn(bool on) {
    // Without this the loop would start over on every tick.
    if (std::exchange(soundOn, on) == on) return;
    SoundCtrller& sounds = SoundCtrller::getInstance();
    if (muteBg) sounds.changeBgMulti(on ? DUCKED_BG_MULTI : SoundCtrller::NORMAL_BG_MULTI);
    if (on) {
        sounds.showFxWithId(idx, sound, SoundCtrller::ENDLESS);
    } else {
        sounds.stopFx(idx);
    }
}

}  // namespace core
