#include "scenes/factory/symbols.h"

#include "runtime/library.h"
#include "scenes/factory/photo_booth.h"

namespace factory {

void registerSymbols(Library& library) {
    library.bind<PaiZhaoTing>("ui.bcgc.PaiZhaoTing");
}

}  // namespace factory
