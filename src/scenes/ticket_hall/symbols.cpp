#include "scenes/ticket_hall/symbols.h"

namespace ticket_hall {

void registerSymbols(runtime::Library&) {}

}  // namespace ticket_hall
