/*
 * Ties symbol names of the art to the classes that play them, and gives the cast its way to look
 * characters up.
 */
#include "play/characters/symbols.h"

#include "play/characters/eat_mouth.h"
#include "play/characters/person.h"
#include "play/characters/red_eye.h"
#include "play/objects/cast.h"
#include "runtime/library.h"

namespace play {

// Stops the build if the cast's numbers drift from the animal constants.
static_assert(Cast::NEVER_STORED == A_GIRAFFE && Cast::SIZE == ANIMAL_COUNT);

void registerCharacters(Library& library) {
    library.bind<Person>("ui.base.SmallPerson");
    library.bind<EatMouth>("EatMouth");
    library.bind<RedEye>("RedEye");
    Cast::getInstance().find = Person::getPerson;
}

}  // namespace play
