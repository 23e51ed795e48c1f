#pragma once

#include "core/activity.h"
#include "shell/events.h"

namespace shell {

/// The root of the app. It takes start-up through its gates, then keeps one screen in view: loading, title, intro,
/// game.
class MainApplication final : public Container {
public:
    std::string_view classPath() const override { return "MainApplication"; }

    /// Begins start-up. It must be on the stage.
    void start();

private:
    // The steps of start-up, in order. Each is called when the gate before it opens.
    void onNetworkFound();
    void onConsentAnswered();
    void showLoading();
    void onArrival(bool& what);
    void showTitle();

    void onStartComplete();
    void switchToGame();
    void showGame();
    void back2Main();
    /// Puts `next` under the screen in view and runs the curtain. Then only `next` is left, and is started.
    void switchTo(IClipActivity& next, Callback<> beforeItStarts = {});

    void onDeactivate();
    void onActivate();

    Container& container_ = add();
    Weak<IClipActivity> curActivity_;
    bool isLoadingComplete_ = false;
    bool isSdLoaded_ = false;
};

}  // namespace shell
