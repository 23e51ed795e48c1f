#include "scenes/slides/symbols.h"

namespace slides {

void registerSymbols(runtime::Library&) {}

}  // namespace slides
