#pragma once

#include "scenes/common/vocabulary.h"

/// The slides area speaks the words of the layers below without their prefixes.
namespace slides {
using namespace common;
}
