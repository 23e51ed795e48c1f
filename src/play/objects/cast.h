#pragma once

#include <functional>

#include "play/objects/interactive_obj.h"

namespace play {

/// The way to the characters for the floors and holders, which know them only as things with a number.
class Cast : public Service<Cast> {
public:
    static constexpr int SIZE = 20;
    /// The giraffe: it never leaves the tray's keeping, so no stored number or row may name it.
    static constexpr int NEVER_STORED = 8;

    /// Whether a stored number may name that character.
    static constexpr bool isStored(int number) { return number >= 1 && number <= SIZE && number != NEVER_STORED; }

    /// Gives the one character of a number from 1 to `SIZE`. The characters' own folder sets it.
    std::function<InteractiveObj&(int)> find;

    /// Takes that character from wherever it is, at rest and shown, to be placed by a stored record.
    /// A number that names nobody who may be stored is logged, and gives null.
    InteractiveObj* summon(int number) const;
};

}  // namespace play
