/*
 * Binds symbol names to the classes that are created for them in the library.
 */
#include "promo/symbols.h"

#include "promo/cp_view.h"
#include "promo/treasure_map.h"
#include "runtime/library.h"

namespace promo {

void registerSymbols(runtime::Library& library) {
    library.bind<CPView>("ui.CPView");
    library.bind<TreasureMapButton>("ui.TreasureMapButton");
}

}  // namespace promo
