#pragma once

#include "play/vocabulary.h"

/// The books speak the words of the layers below without their prefixes.
namespace books {
using namespace play;
}
