/*
 * Gives a screen its art package, either at once from the assets already held or after a request,
 * and ties the package's release to the screen's removal from the stage. A missing package and one
 * that the screen rejects end in the same failure callback.
 */
#include "shell/screens/screen_package.h"

#include <cstdlib>

#include "core/assets_manager.h"
#include "device/device.h"
#include "device/lifecycle.h"
#include "runtime/log.h"
#include "runtime/turn.h"

namespace shell {
namespace {

void exitForLackOf(std::string_view id) {
    warn("Frolvane", "cannot go on: ", packageFile(id), " is missing or damaged");
    device::current().lifecycle().exit(EXIT_FAILURE);
}

}  // namespace

void loadScreenPackage(Container& screen, std::string_view id, Callback<Clip&> onLoaded, Callback<> onFailed) {
    // The callbacks keep id as a view, so its characters must outlive them.
    screen.once(REMOVED_FROM_STAGE, {screen, [&screen, id] {
                                         AssetsManager::getInstance().releaseAsset(id);
                                         screen.removeChildren();
                                     }});
    if (!onFailed) onFailed = {screen, [id] { exitForLackOf(id); }};

    const auto show = [&screen, id, onLoaded, onFailed](Clip& view) {
        try {
            onLoaded(view);
        } catch (const ArtError& error) {
            warn("Frolvane", "can't use ", packageFile(id), ": ", error.what());
            // Clears what onLoaded may have added before it threw, so that onFailed starts with an
            // empty screen.
            screen.removeChildren();
            onFailed();
        }
    };
    auto& assets = AssetsManager::getInstance();
    // Here onLoaded runs before this function returns, which may be inside the screen's
    // constructor.
    if (Clip* held = assets.getAsset(id)) return show(*held);
    assets.requestAssets(id, {screen, show}, onFailed);
}

}  // namespace shell
