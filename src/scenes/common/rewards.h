#pragma once

#include <string>

#include "runtime/chance.h"
#include "runtime/log.h"
#include "scenes/common/vocabulary.h"

namespace common {

inline constexpr int ALL_REWARDS = 14;
inline constexpr int BOXED_REWARDS = 10;  ///< the others come only out of the cannons

/// The class path of one of the first `among` little prizes, by chance.
inline std::string randomReward(int among) {
    return concat("ui.rewards.Reward", randomInt(1, among));
}

}  // namespace common
