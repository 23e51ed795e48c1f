#pragma once

#include <list>

#include "core/auto_resize.h"
#include "promo/more_apps_page.h"
#include "runtime/clip.h"

namespace promo {

class CPView;

/// Bubbles from the overlay's home button.
inline constexpr EventType<Event> BACK_TO_MAIN{"Back2Main"};

/// The overlay above every screen: the buttons that lead out of the current place, and the column of promoted apps.
/// It is made hidden, and belongs in a layer whose units are the screen's pixels.
class CrossPromo final : public Clip, public OnePerLaunch<CrossPromo> {
public:
    CrossPromo();

    /// Shows the overlay: with the map button for the game, or with rating and promotion for the title screen.
    void setAsGame(bool inGame = true);
    /// Whether the player is back in the selector, which has the map button where a scene has the back button.
    void showBack(bool isInSelector);
    void hideBack(bool isHidden) { btnBack_.setVisible(!isHidden); }
    void hideMapAndBack();
    /// The column fills itself, so a new promotion resource changes nothing here.
    void initCrosspromos() {}

    /// What the back button does after its click. The shell sets it to leave the scene.
    Callback<> onBack;
    /// What the collection button does. Unless it is set anew, that is to show the `RewardsCollection`.
    Callback<> onCollection;

private:
    /// Holds a button at its distance from the left edge and from the line `edgeY` of the design.
    AutoResize& anchor(Clip& button, double edgeY);

    void goBack();
    void openMap();
    void openMoreApps();
    void rate();
    void openCollection();

    Clip& btnBack_ = child("btnBack");
    Clip& btnMap_ = child("btnMap");
    Clip& btnMore_ = child("btnMore");
    Clip& btnRate_ = child("btnRate");
    Clip& btnHome_ = child("btnHome");
    Clip& btnCollection_ = child("btnCollection");
    CPView& column_;
    std::list<AutoResize> anchors_;
    MoreAppsPage moreApps_;
};

}  // namespace promo
