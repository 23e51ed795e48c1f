/*
 * Moves display objects and plain numbers over time. New tweens go onto one shared list, which
 * step() walks: each waits for its start time, then shows eased moments until finish() shows the
 * last one and calls `then`. A tween that is over stays on the list until the end of a step, so
 * whatever walks the list has to reckon with such tweens.
 */
#include "runtime/tween.h"

#include <limits>

#include "runtime/display_object.h"

namespace runtime {
namespace {

constexpr Millis NEVER = std::numeric_limits<Millis>::infinity();

// Ties a bit of `Tweened` to its getter and setter, so that tracks handle every property alike.
struct Property {
    Tweened bit;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property X{Tweened::X, &DisplayObject::x, &DisplayObject::setX};
constexpr Property Y{Tweened::Y, &DisplayObject::y, &DisplayObject::setY};
constexpr Property SCALE_X{Tweened::ScaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX};
constexpr Property SCALE_Y{Tweened::ScaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY};
constexpr Property ROTATION{Tweened::Rotation, &DisplayObject::rotation, &DisplayObject::setRotation};
constexpr Property ALPHA{Tweened::Alpha, &DisplayObject::alpha, &DisplayObject::setAlpha};

bool overlap(Tweened a, Tweened b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

}  // namespace

/// Moves either the tracks of an object or a plain value.
struct Tweens::Tween {
    struct Track {
        Property property;
        double to;
        double from = 0;
    };

    struct Value {
        Callback<double> set;
        double from = 0;
        double to = 0;
    };

    // The length is raised to at least 1, as step() divides by it.
    Tween(Millis length, Timing how)
        : timing(std::move(how)), duration(std::max(length, 1.0)), startTime(now() + std::round(timing.delay)) {}

    // The delay counts once, before the first run: a duration of 200 with `repeat` 2 ends 600 ms
    // after the start.
    Millis endTime() const {
        return timing.repeat == FOREVER ? NEVER : startTime + std::ceil(duration * (timing.repeat + 1));
    }
    // Without finish(), a tween is also over when its object has gone, its last track was given up
    // or its value callback no longer holds.
    bool isOver() const { return ended || !(value.set || (object && !tracks.empty())); }

    bool moves(const DisplayObject& target, Tweened properties) const {
        return !ended && object == &target &&
               std::ranges::any_of(tracks, [&](const Track& track) { return overlap(track.property.bit, properties); });
    }

    void giveUp(Tweened properties) {
        std::erase_if(tracks, [&](const Track& track) { return overlap(track.property.bit, properties); });
    }

    // Reads the starting values only now, so movement during the delay counts. `started` is still
    // false in the loop, which keeps the tween from taking its own tracks away.
    void start() {
        for (Track& track : tracks) {
            for (const auto& other : Tweens::getInstance().all) {
                if (other->started && other->object == object.get()) other->giveUp(track.property.bit);
            }
            track.from = (*object.*track.property.get)();
        }
        started = true;
    }

    /// Shows the moment `t` (0 to 1) of the run numbered `run`.
    void show(long run, double t) {
        // finish() can come during the delay, before the starting values were read.
        if (!started) start();
        // With `yoyo`, run 1 at `t` 0.25 is eased as 0.75, on the way back.
        const double progress = ease(timing.ease, timing.yoyo && run % 2 == 1 ? 1 - t : t);
        for (const Track& track : tracks) (*object.*track.property.set)(std::lerp(track.from, track.to, progress));
        value.set(std::lerp(value.from, value.to, progress));
        timing.onUpdate();
    }

    void finish() {
        // Set before the callbacks run, so that completeTweens() called from one of them does not
        // finish this tween again.
        ended = true;
        // Runs count from 0, so `repeat` is the number of the last; `FOREVER` is negative and
        // becomes 0. With `yoyo` and `repeat` 1, the last moment is back at the start.
        show(std::max(timing.repeat, 0), 1);
        timing.then();
    }

    void step(Millis time) {
        if (isOver() || time < startTime) return;
        if (time >= endTime()) return finish();
        // 500 ms after the start, a duration of 200 gives 2.5: run 2 at its middle.
        const double runs = (time - startTime) / duration;
        show(static_cast<long>(runs), runs - std::floor(runs));
    }

    Timing timing;
    Millis duration;
    Millis startTime;
    Weak<DisplayObject> object;
    std::vector<Track> tracks;
    Value value;
    bool started = false;
    bool ended = false;
};

void tween(DisplayObject& object, Millis duration, const Goal& goal, Timing timing) {
    auto tween = std::make_shared<Tweens::Tween>(duration, std::move(timing));
    tween->object = object;
    const auto track = [&](Property property, std::optional<double> to) {
        if (to) tween->tracks.push_back({property, *to});
    };
    track(X, goal.x);
    track(Y, goal.y);
    // An axis with a goal of its own ignores the common `scale`.
    track(SCALE_X, goal.scaleX ? goal.scaleX : goal.scale);
    track(SCALE_Y, goal.scaleY ? goal.scaleY : goal.scale);
    track(ROTATION, goal.rotation);
    track(ALPHA, goal.alpha);
    // Without a delay, older tweens lose these properties at once, not at the next step.
    if (tween->startTime <= now()) tween->start();
    Tweens::getInstance().all.push_back(std::move(tween));
}

void tweenValue(Millis duration, double from, double to, Callback<double> set, Timing timing) {
    auto tween = std::make_shared<Tweens::Tween>(duration, std::move(timing));
    tween->value = {std::move(set), from, to};
    Tweens::getInstance().all.push_back(std::move(tween));
}

// Reaches tweens that still wait for their delay too. One left without tracks is skipped by
// step(), so its `then` is not called.
void stopTweens(const DisplayObject& object, Tweened properties) {
    for (const auto& tween : Tweens::getInstance().all) {
        if (tween->object == &object) tween->giveUp(properties);
    }
}

void completeTweens(const DisplayObject& object, Tweened properties) {
    // Walks a copy, because callbacks may add to the list. moves() is asked anew each time, so a
    // tween that an earlier callback ended is passed over.
    for (const auto& tween : std::vector(Tweens::getInstance().all)) {
        if (tween->moves(object, properties)) tween->finish();
    }
}

// True during the delay as well.
bool isTweening(const DisplayObject& object, Tweened properties) {
    return std::ranges::any_of(Tweens::getInstance().all,
                               [&](const auto& tween) { return tween->moves(object, properties); });
}

// A waiting tween is due at its start, a started one at its end; the moments between are not
// reported. Infinity means that no start or end lies ahead.
Millis Tweens::nextDue() const {
    Millis due = NEVER;
    for (const auto& tween : all) {
        if (!tween->isOver()) due = std::min(due, tween->started ? tween->endTime() : tween->startTime);
    }
    return due;
}

void Tweens::step(Millis time) {
    // Callbacks may add tweens; none leaves the list before the walk is done.
    for (size_t index = 0, count = all.size(); index < count; ++index) all[index]->step(time);
    std::erase_if(all, [](const auto& tween) { return tween->isOver(); });
}

}  // namespace runtime
