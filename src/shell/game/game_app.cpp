/*
 * Runs the main game screen as a state machine over `showing_`. A change starts in
 * beginChangeFrom(), which accepts it only from the expected state and sets Showing::Change, so
 * that further requests are dropped until a curtain or cover callback sets the next state.
 * enterScene() and back2Hall() open and close a scene. Mini-games and books only put the scene
 * aside, and show it again when they end.
 */
#include "shell/game/game_app.h"

#include "books/book.h"
#include "books/collection_page.h"
#include "core/data_manager.h"
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "minigames/mini_game.h"
#include "play/floor/reach.h"
#include "promo/cross_promo.h"
#include "promo/treasure_map.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/timers.h"
#include "scenes/common/photo_file.h"
#include "services/admob_controller.h"
#include "services/version_checker.h"
#include "shell/curtain.h"
#include "shell/design_fit.h"
#include "shell/game/fixed_buttons.h"
#include "shell/game/special_mht.h"
#include "shell/screens/book_selector.h"

namespace shell {
namespace {

using books::CollectionPage;
using services::AdmobController;

promo::CrossPromo& buttons() {
    return promo::CrossPromo::getInstance();
}

}  // namespace

GameApp::GameApp() : IClipActivity("GameApp") {
    // The page goes directly beneath the selector layer, so it covers the scene, while a book
    // opened in selectLayer_ covers the page.
    addChildAt(CollectionPage::getInstance(), childIndex(selectLayer_));
    buttons().onBack = {*this, &GameApp::back2Hall};
    // Given as a function rather than a finished list, because the boxes change with the layout
    // and with the tray.
    play::ScreenButtons::getInstance().areas = [this] { return fixedButtonAreas(gameLayer_); };
    layOut();
    ScreenSolution::getInstance().addListener({*this, &GameApp::layOut});
    // This runs whenever the screen joins the stage, so coming back from the title also makes a
    // new selector. In the other states the view is left alone.
    on(ADDED_TO_STAGE, {*this, [this] {
                            if (showing_ == Showing::Selector) showSelector();
                        }});
    on(SELECT_BOOK, {*this, &GameApp::enterScene});
    on(play::START_MINI_GAME, {*this, &GameApp::startMiniGame});
    on(minigames::GAME_BACK, {*this, &GameApp::leaveMiniGame});
    on(books::ENTER_BOOK, {*this, &GameApp::enterBook});
    on(books::BOOK_COMPLETE, {*this, &GameApp::leaveBook});
    on(play::LAMP, {host_, &SceneHost::switchLamp});
    on(SHOW_EGG, {*this, &GameApp::showEgg});
}

void GameApp::onStart() {
    IClipActivity::onStart();
    // The selector was made when the screen joined the stage, but its own start waits for this
    // call, which comes after the curtain.
    if (auto* selector = selectLayer_.firstChild<BookSelector>()) selector->onStart();
}

/// A scene fills the screen's height, and shows as much of its width as then fits.
void GameApp::layOut() {
    const auto& screen = ScreenSolution::getInstance();
    // The strip of height yPlaceHolder() at the top stays free. If what remains equals
    // DESIGN_HEIGHT, the scale is 1; if it is half of that, 0.5.
    gameLayer_.setScale((screen.curH() - screen.yPlaceHolder()) / DESIGN_HEIGHT);
    gameLayer_.setY(screen.yPlaceHolder());
    applyDesignFit(selectLayer_);
    applyDesignFit(miniGameLayer_);
    cover_.fit(screen.getViewport(*this));
    camera_.scrollBy(0);
}

bool GameApp::beginChangeFrom(Showing from) {
    if (showing_ != from) return false;
    // The state changes before the fingers are released, so anything the release sets off finds
    // Change and cannot begin a second change.
    showing_ = Showing::Change;
    stage().releaseAll();
    return true;
}

void GameApp::showSelector() {
    selectLayer_.removeChildren();
    selectLayer_.setVisible(true);
    selectLayer_.add<BookSelector>(bookId_);
}

void GameApp::enterScene(const ExEvent<int>& choice) {
    if (!beginChangeFrom(Showing::Selector)) return;
    bookId_ = choice.data;
    // create() puts nothing on the display, so after a failure it is enough to restore the state
    // and make a new selector.
    if (!host_.create(info())) {
        showing_ = Showing::Selector;
        return showSelector();  // the old one takes no more touches
    }
    camera_.frame(info().width, info().anchorX);
    // This must come before tray_.open(): a scene builds itself when it is first on the display,
    // and the tray then asks it which characters it holds.
    host_.show();
    tray_.open(info().key, *curStore());
    curStore()->bringIntoReach();
    SoundCtrller::getInstance().showMusic(info().bg);

    gameLayer_.setVisible(true);
    buttons().hideMapAndBack();
    runCurtain(choice.target(), *curStore(), {*this, &GameApp::onSceneEntered});
    AdmobController::getInstance().showInter();
}

void GameApp::onSceneEntered() {
    showing_ = Showing::Scene;
    // The selector is still part of the view while the curtain runs, so it can be removed only
    // here.
    selectLayer_.removeChildren();
    LogApp::getInstance().logEvent(concat(info().name, "进入"));
    // back2Hall() stops the timer by the same name, built from info(). bookId_ must therefore keep
    // its value for the whole visit.
    LogApp::getInstance().startTimer(concat(info().name, "时长"));
    curStore()->onStart();
    buttons().setVisible(true);
    buttons().showBack(false);
}

void GameApp::back2Hall() {
    if (!beginChangeFrom(Showing::Scene)) return;
    if (services::VersionChecker::getInstance().isAvaliable()) AdmobController::getInstance().showInter();
    buttons().showBack(true);
    LogApp::getInstance().logEvent(concat(info().name, "退出"));
    LogApp::getInstance().stopTimer(concat(info().name, "时长"));
    promo::TreasureMap::getInstance().hide();
    showSelector();
    // The scene stays open and on the display for the curtain. Saving and closing wait for
    // onSceneLeft().
    runCurtain(gameLayer_, selectLayer_, {*this, &GameApp::onSceneLeft});
}

void GameApp::onSceneLeft() {
    showing_ = Showing::Selector;
    {
        // A record names a thing that another held before, so the visit is stored as one or not at all.
        const DataManager::Unit visit;
        // The inner scope ends `visit` before removeUnnamed() runs.
        tray_.saveAndClose();
        host_.saveAndClose();
    }
    // Now that all that lives is stored, prints that nothing names any more can go: one left in the booth's slot, one
    // used up.
    common::PhotoFile::removeUnnamed();
}

void GameApp::startMiniGame(const ExEvent<std::string>& request) {
    // The state is only tested here. The change begins once the library has made the game, so an
    // unknown name leaves the scene as it was.
    if (showing_ != Showing::Scene) return;
    const auto game = library().create<minigames::MiniGame>("ui.minigames." + request.data);
    if (!game) return;
    beginChangeFrom(Showing::Scene);
    buttons().setVisible(false);
    miniGameLayer_.addChild(*game);
    // The game joins the display hidden, and is revealed in the same dark moment in which the
    // scene is taken off.
    miniGameLayer_.setVisible(false);

    const auto swap = [this] {
        miniGameLayer_.setVisible(true);
        host_.putAside();
    };
    // The lambda holds a plain reference, so the game must stay in miniGameLayer_ until the cover
    // has cleared.
    const auto start = [this, &game = *game] {
        showing_ = Showing::MiniGame;
        game.startGame();
    };
    cover_.dip({*this, swap}, {*this, start});
}

void GameApp::leaveMiniGame(Event& back) {
    // This stands before the state test, so the event goes no further up even when the change is
    // refused.
    back.stopPropagation();
    if (!beginChangeFrom(Showing::MiniGame)) return;
    AdmobController::getInstance().showInter();

    // Both steps happen while the cover is fully dark, so neither the scene's return nor the
    // game's removal is seen.
    const auto swap = [this] {
        host_.show();
        miniGameLayer_.removeChildren();
    };
    const auto resume = [this] {
        showing_ = Showing::Scene;
        // The page can be opened while a cabinet swallows its coin, and has its own back button in the same corner.
        buttons().setVisible(!CollectionPage::getInstance().coversScene());
    };
    cover_.dip({*this, swap}, {*this, resume});
}

void GameApp::enterBook(const ExEvent<int>& choice) {
    if (!beginChangeFrom(Showing::Scene)) return;
    buttons().setVisible(false);
    after(MaskDark::SLIDE, {host_, &SceneHost::putAside});  // until it is covered, it shows through the collection page
    // The book is added now, so that the curtain has something to reveal, but it starts only when
    // the curtain is done.
    const auto start = [this, &book = selectLayer_.add<books::Book>(choice.data)] {
        showing_ = Showing::Book;
        book.onStart();
        CollectionPage::getInstance().stopBookAni();
    };
    runCurtain(CollectionPage::getInstance(), selectLayer_, {*this, start});
}

void GameApp::leaveBook() {
    if (!beginChangeFrom(Showing::Book)) return;
    const auto resume = [this] {
        showing_ = Showing::Scene;
        CollectionPage::getInstance().onBack();
    };
    runCurtain(selectLayer_, CollectionPage::getInstance(), {*this, resume});
    host_.show();
    selectLayer_.removeChildren();
}

void GameApp::showEgg(const ExEvent<std::string>& egg) {
    // Other names are ignored, and so is a request that comes during a change or away from the
    // scene.
    if (egg.data != "mht" || showing_ != Showing::Scene) return;
    auto& sweet = addSymbol<SpecialMHT>(*this, "SpecialMHT");
    const Rect screen = ScreenSolution::getInstance().getViewport(*this);
    // For a viewport 800 high, the sweet appears at y 200, centred across, and is then sent 100
    // further down, to 300.
    sweet.setPosition({screen.centre().x, screen.height / 4});
    sweet.moveByAndRelease({0, 100});
}

}  // namespace shell
