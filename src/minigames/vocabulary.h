#pragma once

#include "core/vocabulary.h"

/// The mini-games speak the words of the runtime and of the core services.
namespace minigames {
using namespace core;
}
