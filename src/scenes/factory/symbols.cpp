#include "scenes/factory/symbols.h"

namespace factory {

void registerSymbols(runtime::Library&) {}

}  // namespace factory
