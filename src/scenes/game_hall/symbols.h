#pragma once

namespace runtime {
class Library;
}

namespace game_hall {

/// Binds this folder's class paths to its classes.
void registerSymbols(runtime::Library& library);

}  // namespace game_hall
