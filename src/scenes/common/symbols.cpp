#include "scenes/common/symbols.h"

#include "runtime/library.h"
#include "scenes/common/fruit.h"

namespace common {

void registerSymbols(Library& library) {
    library.bind<Fruit>("Fruit");
    library.bind<InteractiveObj>("Basketball", Traits{.type = TYPE_BASKET_BALL});
    library.bind<InteractiveObj>("ui.youxiting.Coin", Traits{.type = TYPE_COIN});
}

}  // namespace common
