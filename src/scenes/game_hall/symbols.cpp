#include "scenes/game_hall/symbols.h"

namespace game_hall {

void registerSymbols(runtime::Library&) {}

}  // namespace game_hall
