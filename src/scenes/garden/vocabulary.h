#pragma once

#include "scenes/common/vocabulary.h"

/// The garden speaks the words of the layers below without their prefixes.
namespace garden {
using namespace common;
}
