/*
 * Brings up the core singletons in a fixed order, either directly or through a deferred start
 * function that first loads the "main" package and registers symbols.
 */
#include "sim/start.h"

#include "core/assets_manager.h"
#include "core/data_manager.h"
#include "core/game_data.h"
#include "core/log_app.h"
#include "core/mouse_touch.h"
#include "core/screen_solution.h"
#include "core/ticker.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace sim {

using namespace core;

void startCore() {
    MouseTouch::init();
    GameData::getInstance().init();
    LogApp::getInstance().init();
    Ticker::getInstance().init();

    // Called once by hand, because the resize listener only covers later changes of the screen
    // size.
    const auto fit = [] { ScreenSolution::getInstance().update(stage().screen().width, stage().screen().height); };
    ScreenSolution::getInstance().init();
    fit();
    stage().on(STAGE_RESIZE, {stage(), fit});

    AssetsManager::getInstance().init();
    DataManager::getInstance().init();
}

std::function<void()> bareStage(std::vector<void (*)(Library&)> folders) {
    // Nothing loads until the returned function is called, so it owns its list of folders.
    return [folders = std::move(folders)] {
        loadPackageForGood("main");
        for (const auto registerSymbols : folders) registerSymbols(library());
        startCore();
    };
}

}  // namespace sim
