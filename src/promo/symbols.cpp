#include "promo/symbols.h"

namespace promo {

void registerSymbols(runtime::Library&) {}

}  // namespace promo
