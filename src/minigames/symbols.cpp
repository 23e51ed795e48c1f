#include "minigames/symbols.h"

namespace minigames {

void registerSymbols(runtime::Library&) {}

}  // namespace minigames
