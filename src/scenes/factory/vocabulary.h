#pragma once

#include "scenes/common/vocabulary.h"

/// The factory speaks the words of the layers below without their prefixes.
namespace factory {
using namespace common;
}
