/*
 * Opens each page in two steps: the simulator runs until what the page needs is there, and then
 * the page's own controller is called inside a turn. All four ways in go through await, which on
 * the first call also starts the services that the pages rely on.
 */
#include "park/host_app.h"

#include "cartoons/corner/movies_controller.h"
#include "cartoons/external_res_manager.h"
#include "cartoons/network_status.h"
#include "cartoons/parents/game_center.h"
#include "cartoons/parents/parent_center.h"
#include "cartoons/parents/parent_check.h"
#include "cartoons/web_art.h"
#include "park/player.h"
#include "runtime/turn.h"

namespace park {

using namespace cartoons;

void HostApp::openCartoons(sim::Simulator& game) {
    awaitCorner(game);
    runTurn([] { MoviesController::getInstance().show(); });
}

void HostApp::announceCartoon(sim::Simulator& game) {
    awaitCorner(game);
    runTurn([] { MoviesController::getInstance().showNewVideoMessage(); });
}

void HostApp::openParentCenter(sim::Simulator& game) {
    preparePages(game);
    runTurn([] { ExternalResManager::getInstance().showParentCenter(); });
}

void HostApp::openMoreApps(sim::Simulator& game) {
    preparePages(game);
    runTurn([] { ExternalResManager::getInstance().showMoreApps(); });
}

void HostApp::await(sim::Simulator& game, std::string_view what, const std::function<bool()>& hasArrived) {
    // The views need the language and the screen's fit, which the app has by the time its clock ticks.
    bool hasTicked = std::exchange(hasStarted_, true);
    // The exchange gives the old value: false on the first call, which goes through the start, and
    // true on later ones, which skip it.
    if (!hasTicked) {
        // The listener is tied to this scope. It writes to a local variable, so it must not
        // outlive the call.
        Scope listening;
        Ticker::getInstance().addListener({listening, [&] { hasTicked = true; }});
        if (!game.waitUntil([&] { return hasTicked; })) throw Stuck("the app does not start");
        // Comes before the first look at hasArrived, which asks about things that these services
        // bring.
        runTurn([] {
            NetworkStatus::getInstance().init();
            ExternalResManager::getInstance().init(runtime::stage());
        });
    }
    if (!game.waitUntil(hasArrived)) throw Stuck(concat(what, " does not arrive"));
}

void HostApp::awaitCorner(sim::Simulator& game) {
    await(game, "the cartoon corner", [] { return MoviesController::getInstance().isReady(); });
}

void HostApp::preparePages(sim::Simulator& game) {
    const ExternalResManager& server = ExternalResManager::getInstance();
    await(game, "the promotion resource", [&] { return server.isResReady(); });
    runTurn([&] {
        // The pages are set up on the first call only; later ones find them in pages_.
        if (pages_.empty()) {
            // Generic because the three pages are of unrelated types. The view is kept in pages_
            // so that it can be put on the stage again.
            const auto take = [&](auto& page, std::string_view name) {
                Clip& view = server.resource()->child(name);
                page.init(view);
                pages_.push_back(hold(view));
            };
            take(ParentCenter::getInstance(), "parentCenter");
            take(GameCenter::getInstance(), "gameCenter");
            take(ParentCheck::getInstance(), "parentCheck");
        }
        // Done on every call, not just the first, and in the order in which the pages were taken,
        // with the check last.
        for (const auto& page : pages_) runtime::stage().addChild(*page);
    });
}

}  // namespace park
