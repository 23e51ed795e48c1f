#pragma once

#include "core/ticker.h"
#include "promo/cp_manager.h"
#include "runtime/clip.h"

namespace promo {

/// The scrolling column of promoted apps at the right edge of the title screen.
class CPView final : public Clip {
public:
    explicit CPView(const Symbol& art);

    /// It shows while it is wanted and has something to show.
    void setWanted(bool isWanted);

private:
    struct Press {
        int finger = MOUSE_ID;
        Millis time = 0;
        Point start;
        Point last;
        Weak<IconItem> icon;
    };

    void start();
    void layOut();
    void fill(const CPManager::Icons& icons);
    void placeIcons();
    void scrollTo(double y);
    /// The list's y when it rests at its end.
    double minY() const;

    void onPress(const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);
    void springBack(const TickInfo& tick);

    Clip& maskView_ = child("maskView");
    Container& list_ = add();
    bool isWanted_ = true;
    double stretch_ = 1;  // of the banner's heights, to fit the screen's shape
    Press press_;
    Scope motion_;  // following a finger, or springing back
};

}  // namespace promo
