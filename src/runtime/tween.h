#pragma once

#include <optional>

#include "runtime/clock.h"
#include "runtime/ease.h"

namespace runtime {

class DisplayObject;

/// Where a tween ends. What is left out is left alone.
struct Goal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< both axes
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

inline constexpr int FOREVER = -1;

struct Timing {
    Ease ease = Ease::Out;
    Millis delay = 0;
    int repeat = 0;     ///< further runs after the first, or `FOREVER`
    bool yoyo = false;  ///< every second run goes backwards
    Callback<> onUpdate;
    Callback<> then;  ///< at the end; not if the tween is stopped
};

/// A set of the properties that tweens move.
enum class Tweened : unsigned {
    X = 1,
    Y = 2,
    ScaleX = 4,
    ScaleY = 8,
    Rotation = 16,
    Alpha = 32,
    Position = X | Y,
    Scale = ScaleX | ScaleY,
    All = Position | Scale | Rotation | Alpha,
};

/// Moves `object` from where it is when the delay has passed: `tween(lid, 200, {.rotation = -80}, {.then = ...})`.
/// On starting, it takes its properties away from the object's running tweens. It ends with the object.
void tween(DisplayObject& object, Millis duration, const Goal& goal, Timing timing = {});

/// Moves a plain number. It ends with the owner of `set`.
void tweenValue(Millis duration, double from, double to, Callback<double> set, Timing timing = {});

/// Leaves these properties where they are. A tween that has none left is over.
void stopTweens(const DisplayObject& object, Tweened properties = Tweened::All);

/// Ends every tween that moves one of these properties at its goal, now, and calls its `then`.
void completeTweens(const DisplayObject& object, Tweened properties = Tweened::All);

bool isTweening(const DisplayObject& object, Tweened properties = Tweened::All);

/// The running tweens, which the clock steps.
class Tweens : public Service<Tweens> {
public:
    struct Tween;

    Millis nextDue() const;
    void step(Millis time);

    std::vector<std::shared_ptr<Tween>> all;
};

}  // namespace runtime
