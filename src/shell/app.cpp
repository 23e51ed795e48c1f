/*
 * Brings the app up in a fixed order. The main package is loaded first, then the modules register
 * their symbols in the runtime library, and last the application object is put on the stage and
 * started. If the package does not load, the launch exits with a failure code before anything is
 * registered.
 */
#include "shell/app.h"

#include <cstdlib>

#include "books/symbols.h"
#include "cartoons/symbols.h"
#include "core/assets_manager.h"
#include "device/device.h"
#include "device/lifecycle.h"
#include "minigames/symbols.h"
#include "play/symbols.h"
#include "promo/symbols.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "scenes/common/symbols.h"
#include "scenes/factory/symbols.h"
#include "scenes/game_hall/symbols.h"
#include "scenes/garden/symbols.h"
#include "scenes/pool/symbols.h"
#include "scenes/slides/symbols.h"
#include "scenes/stage/symbols.h"
#include "scenes/ticket_hall/symbols.h"
#include "shell/main_application.h"
#include "shell/symbols.h"

namespace shell {
namespace {

// A new module with symbols of its own needs a line here, as start registers nothing else.
void registerAllSymbols(runtime::Library& library) {
    promo::registerSymbols(library);
    play::registerSymbols(library);
    books::registerSymbols(library);
    minigames::registerSymbols(library);
    cartoons::registerSymbols(library);
    common::registerSymbols(library);
    ticket_hall::registerSymbols(library);
    factory::registerSymbols(library);
    game_hall::registerSymbols(library);
    garden::registerSymbols(library);
    slides::registerSymbols(library);
    ::stage::registerSymbols(library);
    pool::registerSymbols(library);
    shell::registerSymbols(library);
}

}  // namespace

void start() {
    if (!core::loadPackageForGood("main")) return device::current().lifecycle().exit(EXIT_FAILURE);
    registerAllSymbols(runtime::library());
    runtime::stage().add<MainApplication>().start();
}

}  // namespace shell
