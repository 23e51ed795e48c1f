#pragma once

#include "core/vocabulary.h"
#include "runtime/symbol.h"

namespace core {

/// Whether an instance of one of the package's symbols would have absurdly many parts. The package is in the library.
/// Its reader has seen only what is inside it, and a few bytes can use another package's symbols without end.
bool expandsAbsurdly(const Package& package);

}  // namespace core
