/*
 * Answers which thing types are food and gives out the one channel on which moving items are
 * announced.
 */
#include "core/constant.h"

#include "runtime/launch.h"

namespace core {
namespace {

// This list decides, not the enum's group of foods: TYPE_CUP is in it though declared apart from
// them, while TYPE_FRUIT is not and so is refused.
constexpr std::array EATABLE{TYPE_CUP,
                             TYPE_ICECREAM,
                             TYPE_CAKE1,
                             TYPE_CAKE2,
                             TYPE_CAKE3,
                             TYPE_CAKE4,
                             TYPE_BAI_LUO_BO,
                             TYPE_YANG_CONG,
                             TYPE_SHENG_CAI,
                             TYPE_ORANGE,
                             TYPE_APPLE,
                             TYPE_LEMON,
                             TYPE_JUICE_BOTTLE,
                             TYPE_COOKED_FOOD,
                             TYPE_BREAD,
                             TYPE_HAMBURGER,
                             TYPE_KE_LE,
                             TYPE_SHU_TIAO,
                             TYPE_CAI_DAN_ICECREAM,
                             TYPE_CAI_DAN_BANG_BANG_TANG,
                             TYPE_CAI_DAN_TOY_CAKE,
                             TYPE_APPLE_WITH_CROWN};

struct MoveChannel : OnePerLaunch<MoveChannel> {
    Listener<MoveCheck> listener{"MOVE_CHECK"};
};

}  // namespace

bool Constant::isEatable(ThingType type) {
    return std::ranges::find(EATABLE, type) != EATABLE.end();
}

// Those who listen and those who broadcast must both come through here, since they meet only on
// this one object.
Listener<MoveCheck>& Constant::moveListener() {
    return MoveChannel::getInstance().listener;
}

}  // namespace core
