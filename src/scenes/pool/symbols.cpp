#include "scenes/pool/symbols.h"

namespace pool {

void registerSymbols(runtime::Library&) {}

}  // namespace pool
