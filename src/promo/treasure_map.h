#pragma once

#include "promo/vocabulary.h"
#include "runtime/clip.h"

namespace promo {

struct AnimationRequest : Event {
    std::string_view animation;
    Point pt;  ///< on the screen
};

inline constexpr EventType<AnimationRequest> PLAY_ANIMATION{"PlayAnimation"};

/// A map that grows out of its button into the middle of the screen, and goes at a touch.
class TreasureMap final : public Clip, public OnePerLaunch<TreasureMap> {
public:
    TreasureMap();

    /// Grows from that point of the screen. The map must lie in a container already.
    void show(Point from);
    void hide();
};

/// A small treasure map, which hides and asks for the big one when it is touched.
class TreasureMapButton final : public Clip {
public:
    explicit TreasureMapButton(const Symbol& art);

    /// The latest button, or null.
    static TreasureMapButton* instance();

private:
    void onPress(TouchEvent& touch);
};

}  // namespace promo
