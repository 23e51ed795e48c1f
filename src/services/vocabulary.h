#pragma once

#include "core/vocabulary.h"

/// The services speak the words of the core and of the runtime.
namespace services {
using namespace core;
}
