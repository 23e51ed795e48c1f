#pragma once

#include "play/vocabulary.h"

/// What scenes share speaks the words of the layers below without their prefixes.
namespace common {
using namespace play;
}
