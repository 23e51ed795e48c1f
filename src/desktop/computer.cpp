#include "desktop/computer.h"

#include "runtime/turn.h"

namespace desktop {

Computer::Computer(const Folders& folders)
    : capabilities_{.manufacturer = "Desktop",
                    .os = SDL_GetPlatform(),
                    .language = userLanguage(),
                    .screenDPI = 72,  // whatever the screen: a pointer hides nothing, so nothing is lifted above it
                    .supportsTouch = SDL_GetNumTouchDevices() > 0},
      bundle_(folders.bundle),
      storage_(folders.storage) {}

void Computer::deliver() {
    mixer_.deliver();
    internet_.deliver();
}

void Computer::setInForeground(bool inForeground) {
    if (std::exchange(inForeground_, inForeground) == inForeground) return;
    runtime::runTurn([&] { (inForeground ? activated : deactivated).emit(); });
}

}  // namespace desktop
