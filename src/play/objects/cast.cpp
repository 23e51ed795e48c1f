/*
 * Frees a character from its floor and parent and resets it, ready to be placed from a record.
 */
#include "play/objects/cast.h"

#include "play/objects/damage.h"

namespace play {

InteractiveObj* Cast::summon(int number) const {
    // Tested first, because isStored refuses this number too and would give the more general
    // message.
    if (number == NEVER_STORED) {
        warnDamaged("Person", "names the giraffe, who is never stored");
        return nullptr;
    }
    if (!isStored(number) || !find) {
        warnDamaged("Person", "names no character: ", number);
        return nullptr;
    }
    InteractiveObj& character = find(number);
    if (IFloor* floor = character.floor()) floor->removeItem(character);
    character.removeFromParent();
    character.comeToRest();
    character.setVisible(true);
    character.doAction(ActionInfo::NotInPanel);
    return &character;
}

}  // namespace play
