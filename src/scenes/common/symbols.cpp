#include "scenes/common/symbols.h"

namespace common {

void registerSymbols(runtime::Library&) {}

}  // namespace common
