/*
 * Binds the class paths of the mini-games and their parts to the C++ classes that stand for them
 * in the library.
 */
#include "minigames/symbols.h"

#include "minigames/game_flying.h"
#include "minigames/game_lian_lian_kan.h"
#include "minigames/game_pick_eggs.h"

namespace minigames {

void registerSymbols(runtime::Library& library) {
    library.bind<GameStatusBar>(GameStatusBar::CLASS_PATH);

    library.bind<GameLianLianKan>(GameLianLianKan::CLASS_PATH);
    library.bind<LianLianKanCard>(LianLianKanCard::CLASS_PATH);

    library.bind<GameFlying>(GameFlying::CLASS_PATH);
    // One class serves both paths, and the flag tells the two apart; the eggs and bombs below work
    // likewise.
    library.bind<FlyingBlock>(FlyingBlock::RISING, true);
    library.bind<FlyingBlock>(FlyingBlock::HANGING, false);

    library.bind<GamePickEggs>(GamePickEggs::CLASS_PATH);
    library.bind<EggOrBomb>(EggOrBomb::EGG, false);
    library.bind<EggOrBomb>(EggOrBomb::BOMB, true);
}

}  // namespace minigames
