#pragma once

#include "core/activity.h"
#include "shell/game/camera.h"
#include "shell/game/drag_router.h"
#include "shell/game/effect_layer.h"
#include "shell/game/fade_cover.h"
#include "shell/game/scene_host.h"
#include "shell/game/tray_dock.h"

namespace shell {

/// The main game screen. It leads from the selector into a scene and back, and from a scene to a mini-game or a picture
/// book and back, one change at a time.
class GameApp final : public IClipActivity, public OnePerLaunch<GameApp> {
public:
    GameApp();

    void onStart() override;
    /// Leaves the open scene for the selector, and saves it.
    void back2Hall();

    /// The open scene, or null.
    play::Store* curStore() const { return host_.curStore(); }
    /// Holds what fingers are carrying.
    Container& dragLayer() const { return dragLayer_; }

private:
    enum class Showing { Selector, Scene, MiniGame, Book, Change };

    const StoreInfo& info() const { return storeInfo(bookId_); }
    void layOut();
    /// Starts a change if `from` is showing. Whatever fingers hold is let go first, so that it lands in the scene.
    bool beginChangeFrom(Showing from);

    void showSelector();
    void enterScene(const ExEvent<int>& choice);
    void onSceneEntered();
    void onSceneLeft();

    void startMiniGame(const ExEvent<std::string>& request);
    void leaveMiniGame(Event& back);

    void enterBook(const ExEvent<int>& choice);
    void leaveBook();

    void showEgg(const ExEvent<std::string>& egg);

    // The layers, back to front.
    Container& gameLayer_ = add();
    Container& storeLayer_ = gameLayer_.add();
    Container& dragLayer_ = gameLayer_.add();
    Container& overlayLayer_ = gameLayer_.add();
    EffectLayer& effectLayer_ = gameLayer_.add<EffectLayer>(*this);
    Container& selectLayer_ = add();
    Container& miniGameLayer_ = add();
    FadeCover& cover_ = add<FadeCover>();

    SceneHost host_{storeLayer_, overlayLayer_};
    Camera camera_{gameLayer_, {host_, &SceneHost::moveTo}};
    TrayDock tray_{storeLayer_};
    DragRouter drags_{*this, dragLayer_, host_, camera_};

    Showing showing_ = Showing::Selector;
    int bookId_ = 1;  // the scene chosen last
};

}  // namespace shell
