#pragma once

#include <string>

#include "core/mouse_click.h"
#include "play/objects/scene_item.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// Where the stores show an app.
struct StoreLinks {
    std::string ios_link;  ///< for every device but Android ones
    std::string android_link;

    /// Of the maker's app in that slot of the hub map.
    static StoreLinks ofFamilyApp(int slot);

    /// Leaves the game for this device's store.
    void open() const;
};

/// A poster of another of the maker's apps: a tap opens its store page.
class DownloadApp final : public NormalSceneItem {
public:
    /// Without an `eventName`, analytics hear nothing of a tap.
    DownloadApp(const Symbol& art, StoreLinks links, std::string eventName = "");

private:
    void onClick();

    StoreLinks links_;
    std::string eventName_;
    MouseClick click_{*this, {*this, &DownloadApp::onClick}};
};

}  // namespace common
