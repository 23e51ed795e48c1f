#pragma once

namespace play {

/// On each side of a scene's play zone. It is seen only while the child pulls the scene past its end.
inline constexpr double FLOOR_MARGIN = 400;
inline constexpr double FLOOR_HEIGHT = 1080;

}  // namespace play
