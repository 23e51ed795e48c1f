#pragma once

namespace runtime {
class Library;
}

namespace play {

/// Binds the characters' parts, and lets floors and holders find the characters.
void registerCharacters(runtime::Library& library);

}  // namespace play
