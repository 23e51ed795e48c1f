#include "scenes/stage/symbols.h"

namespace stage {

void registerSymbols(runtime::Library&) {}

}  // namespace stage
