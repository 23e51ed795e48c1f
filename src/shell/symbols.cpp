#include "shell/symbols.h"

namespace shell {

void registerSymbols(runtime::Library&) {}

}  // namespace shell
