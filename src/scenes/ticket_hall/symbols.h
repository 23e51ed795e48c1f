#pragma once

namespace runtime {
class Library;
}

namespace ticket_hall {

/// Binds this folder's class paths to its classes.
void registerSymbols(runtime::Library& library);

}  // namespace ticket_hall
