#pragma once

#include "scenes/common/vocabulary.h"

/// The hall speaks the words of the layers below without their prefixes.
namespace ticket_hall {
using namespace common;
}
