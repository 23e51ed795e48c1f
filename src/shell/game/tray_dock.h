#pragma once

#include "core/ticker.h"
#include "play/characters/person_panel.h"
#include "play/floor/base_floor.h"
#include "shell/events.h"

namespace shell {

/// Serves each scene its tray of characters, lifts the scene while the tray is open, and closes a tray that is left
/// alone.
class TrayDock final : public Owner {
public:
    /// The tray goes just above `storeLayer`, which is what it lifts.
    explicit TrayDock(Container& storeLayer);

    /// Shows the tray, with everybody in it whom `scene` does not hold, in the order saved for `sceneKey`.
    void open(std::string_view sceneKey, const play::BaseFloor& scene);
    /// Stores the tray's layout and every character, and takes the tray away.
    void saveAndClose();

private:
    void onPanelMove(const ExEvent<int>& move);
    void lift(const TickInfo& info);
    void closeIfIdle();

    Container& storeLayer_;
    play::PersonPanel& personPanel_ = play::PersonPanel::getInstance();
    std::string layoutKey_;
    double targetLift_ = 0;
};

}  // namespace shell
