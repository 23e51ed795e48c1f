/*
 * Adds a clip to a parent, places it and plays it once, with its own removal as the ending.
 */
#include "play/effects/one_shot.h"

#include "runtime/library.h"

namespace play {

Clip& playOneShot(Container& parent, std::string_view path, Point at) {
    Clip& clip = addSymbol(parent, path);
    clip.setPosition(at);
    clip.setIgnoresTouches(true);
    clip.playOnce({clip, &Clip::removeFromParent});
    return clip;
}

}  // namespace play
