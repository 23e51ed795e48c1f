#pragma once

namespace runtime {
class Library;
}

namespace common {

/// Binds this folder's class paths to its classes.
void registerSymbols(runtime::Library& library);

}  // namespace common
