#pragma once

#include "core/listener.h"
#include "play/vocabulary.h"
#include "runtime/clip.h"

namespace play {

/// Whether it is day in the park. Every launch starts by day.
class DayNightListener : public Service<DayNightListener> {
public:
    struct Change {
        bool day;
    };

    bool isDay() const { return isDay_; }
    void change();
    void addListener(Callback<const Change&> callback) { channel_.addListener(std::move(callback)); }
    void removeListener(const Callback<const Change&>& callback) { channel_.removeListener(callback); }

private:
    bool isDay_ = true;
    Listener<Change> channel_{"DAYNIGHT"};
};

/// A scene's sky: the night picture fades in over the day picture.
class DayNight final : public Container {
public:
    DayNight(DisplayObject& day, DisplayObject& night);
};

/// The sun and the moon. A press on it turns day into night, and back.
class DayNightSwitcher final : public Clip {
public:
    explicit DayNightSwitcher(const Symbol& art);
};

/// The dark that lies over a scene by night. The children of its art are patches of light; those whose name begins
/// with "lamp" shine only while the lamp of that name is on.
class DarkLayer : public Clip {
public:
    DarkLayer() { setUp(); }
    explicit DarkLayer(const Symbol& art) : Clip(art) { setUp(); }

    /// Keeps the dark over the screen. Called after every move of the layer, which scrolls with the floor.
    void update();

private:
    void setUp();

    Weak<DisplayObject> band_;
};

}  // namespace play
