#pragma once

#include "scenes/common/vocabulary.h"

/// The pool speaks the words of the layers below without their prefixes.
namespace pool {
using namespace common;
}
