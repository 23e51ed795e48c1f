#include "books/symbols.h"

namespace books {

void registerSymbols(runtime::Library&) {}

}  // namespace books
