#pragma once

namespace runtime {
class Library;
}

namespace slides {

/// Binds this folder's class paths to its classes.
void registerSymbols(runtime::Library& library);

}  // namespace slides
