/*
 * Wraps game code in a turn: the code runs first, then the due hooks, then the sweep.
 */
#include "runtime/turn.h"

#include "runtime/launch.h"
#include "runtime/log.h"
#include "runtime/timelines.h"

namespace runtime {
namespace {

struct Turns : Service<Turns> {
    bool running = false;
};

}  // namespace

void reportArtErrors(const std::function<void()>& gameCode) {
    try {
        gameCode();
    } catch (const ArtError& error) {
        warn("Library", error.what());
    }
}

void runTurn(const std::function<void()>& gameCode) {
    bool& running = Turns::getInstance().running;
    // An `ArtError` from here is left to the outer call.
    if (running) return gameCode();  // part of the turn in progress

    running = true;
    reportArtErrors(gameCode);
    // Caught apart from the game code, so the hooks still run when that fails.
    reportArtErrors([] { Timelines::getInstance().runHooks(); });
    running = false;
    Launch::current().sweep();
}

}  // namespace runtime
