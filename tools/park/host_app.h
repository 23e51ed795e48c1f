#pragma once

#include "runtime/launch.h"
#include "sim/simulator.h"

namespace park {

/// Does what a host app would to reach the pages that the game has no button for. They open over the whole stage.
/// Each call first waits for what its page needs from the server, and throws `Stuck` if that does not come.
class HostApp final : public runtime::Service<HostApp> {
public:
    void openCartoons(sim::Simulator& game);
    /// Allows the popup, which shows if the newest cartoon has not been announced yet.
    void announceCartoon(sim::Simulator& game);
    // Both open the gate.
    void openParentCenter(sim::Simulator& game);
    void openMoreApps(sim::Simulator& game);

private:
    void await(sim::Simulator& game, std::string_view what, const std::function<bool()>& hasArrived);
    void awaitCorner(sim::Simulator& game);
    void preparePages(sim::Simulator& game);

    bool hasStarted_ = false;
    std::vector<std::shared_ptr<runtime::DisplayObject>> pages_;
};

}  // namespace park
