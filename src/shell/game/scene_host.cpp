/*
 * Makes, shows, moves and closes a scene together with its night overlay. After create() succeeds,
 * both pointers stay set until saveAndClose(). show(), putAside() and saveAndClose() use them
 * unchecked and belong in that span, while moveTo() and switchLamp() do nothing when no scene is
 * open.
 */
#include "shell/game/scene_host.h"

#include "runtime/library.h"

namespace shell {

SceneHost::SceneHost(Container& storeLayer, Container& overlayLayer)
    : storeLayer_(storeLayer), overlayLayer_(overlayLayer) {
    overlayLayer.setIgnoresTouches(true);
}

bool SceneHost::create(const StoreInfo& info) {
    store_ = library().create<play::Store>(info.def);
    if (!store_) return false;
    dark_ = library().create<play::DarkLayer>(info.darkDef);
    if (!dark_) dark_ = make<play::DarkLayer>();  // a night without lamps
    return true;
}

void SceneHost::show() {
    // putAside() leaves the overlay where it is, so a later show() finds it already in place.
    if (!dark_->parent()) overlayLayer_.addChild(*dark_);
    storeLayer_.addChild(*store_);
    moveTo(store_->x());
}

void SceneHost::putAside() {
    store_->removeFromParent();
}

void SceneHost::saveAndClose() {
    store_->destroyAndSave();
    // The exchange empties the member first, so curStore() is already null while the scene leaves
    // the display.
    std::exchange(store_, nullptr)->removeFromParent();
    std::exchange(dark_, nullptr)->removeFromParent();
}

void SceneHost::moveTo(double x) {
    if (!store_) return;
    store_->setX(x);
    dark_->setX(x);
    store_->update();
    dark_->update();
}

void SceneHost::switchLamp(const ExEvent<play::LampSwitch>& lamp) {
    if (auto* patch = dark_ ? dark_->findChild<DisplayObject>(lamp.data.str) : nullptr) {
        patch->setVisible(lamp.data.visible);
    }
}

}  // namespace shell
