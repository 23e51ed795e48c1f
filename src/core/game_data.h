#pragma once

#include "core/food_listener.h"
#include "runtime/launch.h"

namespace runtime {
class Container;
}

namespace core {

/// An animal has stepped onto an escalator.
struct EscalatorRide {
    DisplayObject& person;
    int floor;
    int dir;
};

/// What the whole app knows about this run.
class GameData final : public Service<GameData> {
public:
    static constexpr int ENGLISH = 1;
    static constexpr int SIMPLIFIED_CHINESE = 2;
    static constexpr int TRADITIONAL_CHINESE = 3;

    /// Reads the language and counts this launch.
    void init();

    /// A coin has dropped into an arcade cabinet.
    void doTouBi();

    static bool isIOS();
    static bool isAndroid();

    int lang = ENGLISH;  ///< also the frame of a clip that is drawn per language
    int playCount = 0;   ///< launches so far, this one included
    int floor = 0;       ///< the hall floor that escalators start from

    Weak<Container> zcLayer;  ///< the topmost layer, in which the curtain is drawn

    FoodListener foodListener;
    Listener<EscalatorRide> escalatorPersonListener{"Escalator"};

private:
    int coins_ = 0;
};

}  // namespace core
