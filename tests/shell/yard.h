#pragma once

#include "play/objects/scene_item.h"
#include "runtime/library.h"
#include "runtime/package_file.h"
#include "shell/game/game_app.h"
#include "support/beside_program.h"
#include "support/park_test.h"

namespace shell {

/// The whole app, with a bare yard in place of the ticket hall. On a 16:9 screen it opens on x 980 to 2900.
class YardTest : public support::ParkTest {
protected:
    static constexpr double WIDTH = 4793;

    explicit YardTest(sim::Setup setup = {}) : ParkTest(std::move(setup)) { enterYard(); }

    void enterYard() {
        library().add(std::make_shared<Package>(readPackageFile(besideProgram("fixtures/shell.pack")).value()));
        library().bind<Yard>("ui.stores.DaTing");
        library().bind<YardDark>("ui.stores.DaTingDark");
        openScene(1);
    }

    void comeBack() {
        reachSelector();
        game.relaunch();
        enterYard();
    }

    static GameApp& app() { return GameApp::getInstance(); }

    /// Lets a thing in the scene ask the main game screen for something.
    template <class Record, class... Payload>
    void ask(const EventType<Record>& type, Payload... payload) {
        runTurn([&] { app().bubble(type, payload...); });
    }

private:
    static constexpr play::TableRow TABLE[] = {
        {"yard.Ball", 1700, 800},
        {"yard.Block", 2100, 800},
        {"yard.Bun", 1900, 950},
        {"ui.base.Person", 2400, 900, play::Band::Normal, "Person10"},
    };

    struct Yard : play::Store {
        Yard() : Store(symbol("Yard"), {.viewWidth = WIDTH, .assetId = "store_yard", .table = TABLE}) {}
    };
    struct YardDark : play::DarkLayer {
        YardDark() : DarkLayer(symbol("YardDark")) {}
    };
};

}  // namespace shell
