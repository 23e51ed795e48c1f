#pragma once

#include "scenes/common/vocabulary.h"

/// The game hall speaks the words of the layers below without their prefixes.
namespace game_hall {
using namespace common;
}
