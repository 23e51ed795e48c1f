#include "scenes/garden/symbols.h"

namespace garden {

void registerSymbols(runtime::Library&) {}

}  // namespace garden
