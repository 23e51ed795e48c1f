#pragma once

#include "core/vocabulary.h"

/// The promotion views speak the words of the core and of the runtime.
namespace promo {
using namespace core;
}
