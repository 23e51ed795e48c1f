#pragma once

#include "play/floor/base_floor.h"
#include "play/floor/day_night.h"
#include "play/scene_events.h"
#include "shell/events.h"
#include "shell/scene_table.h"

namespace shell {

/// Keeps the open scene and its night overlay, each in its own layer, and moves them as one.
class SceneHost final : public Owner {
public:
    SceneHost(Container& storeLayer, Container& overlayLayer);

    /// The open scene, or null.
    play::Store* curStore() const { return store_.get(); }

    /// Makes the scene and its overlay, without showing them. False, with a warning, if the library cannot.
    bool create(const StoreInfo& info);
    /// Puts both on the display. A scene builds itself when it is first there.
    void show();
    /// Takes the scene off the display. It stays open, and just as it is.
    void putAside();
    void saveAndClose();

    void moveTo(double x);
    void switchLamp(const ExEvent<play::LampSwitch>& lamp);

private:
    Container& storeLayer_;
    Container& overlayLayer_;
    std::shared_ptr<play::Store> store_;
    std::shared_ptr<play::DarkLayer> dark_;
};

}  // namespace shell
