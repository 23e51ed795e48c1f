#pragma once

#include <map>

#include "play/objects/scene_item.h"

namespace play {

/// Which holder keeps its contents under which key. One key belongs to one holder, and a stored row cannot steer a
/// holder to a record that the game would not give it: a scene's list, a character, a tray, or another's contents.
class HolderKeys final : public Service<HolderKeys> {
public:
    /// Gives the holder its own key, or else the one that its row stored where it may be given that. False if another
    /// holder keeps its contents under the same key: this one is a copy, to be left out.
    bool give(SceneItem& holder, IRecoverable& keeper, const std::optional<std::string>& stored = {});

private:
    std::map<std::string, Weak<SceneItem>, std::less<>> holders_;
};

}  // namespace play
