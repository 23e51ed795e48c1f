#pragma once

#include "core/vocabulary.h"

/// The cartoon corner and the parent pages speak the words of the core and of the runtime.
namespace cartoons {
using namespace core;
}
