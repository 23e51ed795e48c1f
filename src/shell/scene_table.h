#pragma once

#include <string_view>

namespace shell {

/// One of the park's scenes.
struct StoreInfo {
    std::string_view key;      ///< names its tray layout in the save store
    std::string_view def;      ///< the class path of the scene
    std::string_view darkDef;  ///< and of its night overlay
    double anchorX;            ///< the point of the floor that a visit begins with at the screen's right edge
    double width;
    std::string_view name;  ///< for analytics
    std::string_view bg;    ///< its music
};

inline constexpr int SCENE_COUNT = 7;

/// Scenes are numbered from 1, in the order of the selector's ring.
const StoreInfo& storeInfo(int number);

}  // namespace shell
