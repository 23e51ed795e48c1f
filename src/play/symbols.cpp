#include "play/symbols.h"

namespace play {

void registerSymbols(runtime::Library&) {}

}  // namespace play
