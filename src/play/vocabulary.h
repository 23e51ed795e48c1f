#pragma once

#include "core/constant.h"
#include "core/vocabulary.h"

/// Scenes speak the words of the layers below without their prefixes.
namespace play {
using namespace core;
}
