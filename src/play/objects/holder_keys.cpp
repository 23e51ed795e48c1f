/*
 * Settles a holder's key and records who owns it, so that two living holders never share one
 * record.
 */
#include "play/objects/holder_keys.h"

#include "play/objects/damage.h"

namespace play {

bool HolderKeys::give(SceneItem& holder, IRecoverable& keeper, const std::optional<std::string>& stored) {
    std::string key = keeper.ownKey();
    if (stored && !stored->empty() && *stored != key) {
        // A holder with the key "a" whose row says "b" keeps "a", and the row is reported.
        if (key.empty() && keeper.mayBeGiven(*stored)) {
            key = *stored;
        } else {
            warnDamaged("Utils", "gives ", holder.classPath(), " the key \"", *stored, "\", which is not its own");
        }
    }
    keeper.setAssetId(key);
    if (key.empty()) return true;

    Weak<SceneItem>& owner = holders_[key];
    // A key is free again once its owner has ended, and its owner may ask repeatedly.
    if (owner && owner.get() != &holder) {
        warnDamaged("Utils", "holds a second ", holder.classPath(), " under the key \"", key, "\", which is left out");
        keeper.setAssetId("");  // so that it writes nothing over the first
        return false;
    }
    owner = holder;
    return true;
}

}  // namespace play
