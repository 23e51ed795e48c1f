#pragma once

#include "play/vocabulary.h"

/// The theatre speaks the words of the layers below without their prefixes.
namespace stage {
using namespace play;
}
