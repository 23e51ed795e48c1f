/*
 * Ties the game hall's symbol names to their classes. registerSymbols binds the store itself and
 * then calls a helper each for games, furniture and foods. Arguments after a name go on to the
 * constructor, which is how a single class covers several cabinets, levers, stools or fruits.
 */
#include "scenes/game_hall/symbols.h"

#include "runtime/library.h"
#include "runtime/log.h"
#include "scenes/game_hall/basket_machine.h"
#include "scenes/game_hall/bench.h"
#include "scenes/game_hall/cabinets.h"
#include "scenes/game_hall/food_counter.h"
#include "scenes/game_hall/game_store.h"
#include "scenes/game_hall/juice_bar.h"
#include "scenes/game_hall/levers.h"
#include "scenes/game_hall/popcorn_machine.h"

namespace game_hall {
namespace {

void registerGames(Library& library) {
    library.bind<BasketMachine>("ui.youxiting.BasketMachine");
    library.bind<MiniGameJumpStore>("ui.youxiting.MiniGameJumpStore");
    // The second string is the game that startGame asks for; the robot above passes its own from
    // its constructor.
    library.bind<Cabinet>("ui.youxiting.MiniGameLianLianKanStore", "GameLianLianKan");
    library.bind<Cabinet>("ui.youxiting.MiniGamePickUpStore", "GamePickEggs");
    library.bind<YaoGan>("ui.youxiting.YaoGan");
    // The direction is where the robot will look, and the text is the event name that each pull
    // logs.
    library.bind<SteeringLever>("ui.youxiting.YaoGan1", MiniGameJumpStore::LEFT, "红色拉杆");
    library.bind<SteeringLever>("ui.youxiting.YaoGan2", MiniGameJumpStore::RIGHT, "黄色拉杆");
}

void registerFurniture(Library& library) {
    library.bind<ChangDeng>("ui.youxiting.ChangDeng");
    library.bind<FoodMachine>("ui.youxiting.FoodMachine");
    library.bind<ServiceStation>("ui.youxiting.ServiceStation");
    library.bind<JuiceMachine>("ui.youxiting.JuiceMachine");
    library.bind<PopCornMachine>("ui.youxiting.PopCornMachine");
    // Each stool needs its own key to keep its record apart; the second one also starts out with a
    // tub on it.
    library.bind<PopCornDeng>("ui.youxiting.PopCornDeng1", "youxiting_popcorn_deng1");
    library.bind<PopCornDeng>("ui.youxiting.PopCornDeng2", "youxiting_popcorn_deng2",
                              ChildRows{{POPCORN_TUB, -1, -104.7}});
}

void registerFoods(Library& library) {
    for (const auto* sweet : {"Icecream1", "Icecream2", "Icecream3", "Donut1", "Donut2", "Cake1", "Cake2", "Cake3"}) {
        library.bind<FoodItem>(concat("ui.youxiting.", sweet), Traits{.bottomOffset = -20});
    }
    // Bound outside the loop because its bottom offset is -30 instead of -20.
    library.bind<FoodItem>("ui.youxiting.Cake4", Traits{.bottomOffset = -30});
    library.bind<CantRebornFood>(POPCORN_TUB);
    // Has to match JUICE_CUP in juice_bar.cpp, the name under which the bar creates its cups.
    library.bind<JuiceCup>("ui.youxiting.JuiceCup");
    // The kind given here is also the frame that the blender and the cup show, so a wrong one
    // would pour the wrong juice.
    library.bind<Fruit>("ui.youxiting.Apple", Fruit::APPLE);
    library.bind<Fruit>("ui.youxiting.Orange", Fruit::ORANGE);
    library.bind<Fruit>("ui.youxiting.Strawberry", Fruit::STRAWBERRY);
    library.bind<Fruit>("ui.youxiting.Bananer", Fruit::BANANA);
    library.bind<Fruit>("ui.youxiting.Grape", Fruit::GRAPE);
}

}  // namespace

void registerSymbols(Library& library) {
    library.bind<GameStore>("ui.stores.GameStore");
    registerGames(library);
    registerFurniture(library);
    registerFoods(library);
}

}  // namespace game_hall
