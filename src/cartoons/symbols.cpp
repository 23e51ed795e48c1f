/*
 * Registers nothing: the library passed in is left as it is.
 */
#include "cartoons/symbols.h"

namespace cartoons {

void registerSymbols(runtime::Library&) {}

}  // namespace cartoons
