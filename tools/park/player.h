#pragma once

#include <stdexcept>

#include "play/characters/person.h"
#include "play/floor/base_floor.h"
#include "sim/simulator.h"

namespace park {

/// The player could not do what was asked.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `root` and all it holds that is a `T`, each before its own children.
template <class T = runtime::DisplayObject>
std::vector<T*> allIn(runtime::DisplayObject& root) {
    std::vector<T*> found;
    const auto visit = [&](const auto& self, runtime::DisplayObject& object) -> void {
        if (T* match = object.as<T>()) found.push_back(match);
        if (const auto* container = object.as<runtime::Container>()) {
            for (int index = 0; index < container->numChildren(); ++index) self(self, container->childAt(index));
        }
    };
    visit(visit, root);
    return found;
}

/// The first `T` on the display, or null.
template <class T>
T* onStage() {
    const auto found = allIn<T>(runtime::stage());
    return found.empty() ? nullptr : found.front();
}

/// Plays the whole app as a child would: it may look at anything, but acts only by real touches.
/// Scene points are those of the item tables. Whatever cannot be done throws `Stuck`.
class Player {
public:
    using DisplayObject = runtime::DisplayObject;
    using Point = runtime::Point;

    /// The game must have been started with `shell::start`.
    explicit Player(sim::Simulator& game) : game_(game) {}

    // Getting about. Each returns when the curtain has gone.

    /// From start-up, or from a scene, which is then saved.
    void reachSelector();
    /// From anywhere, turns the selector's ring to scene 1 to 7. Gives the point at which a tap opens it.
    Point findCover(int number);
    /// From anywhere to scene 1 to 7.
    void openScene(int number);
    void leave();
    /// Leaves, ends the launch, starts another on the same storage and opens scene `number`. All references die.
    void comeBackTo(int number);

    // Looking.

    play::Store& scene() const;
    /// Everything of that class path in the scene, in view or not, and in holders and hands too; from left to right.
    std::vector<DisplayObject*> findAll(std::string_view classPath) const;
    template <class T = runtime::Clip>
    T& find(std::string_view classPath, size_t index = 0) const {
        const auto all = findAll(classPath);
        if (T* found = index < all.size() ? all[index]->as<T>() : nullptr) return *found;
        throw Stuck(runtime::concat("the scene has no ", classPath, " number ", index, " of that kind"));
    }
    static play::Person& person(int animal) { return play::Person::getPerson(animal); }
    static bool isInTray(int animal);
    /// Where a point of `object` lies in the scene.
    Point scenePoint(const DisplayObject& object, Point local = {}) const;

    /// Slides the scene until its `x` is as near the middle of the screen as it goes.
    void look(double x);
    /// Slides the scene if `object` is not well in view.
    void bringIntoView(const DisplayObject& object);
    /// Slides along the whole scene, and joins the screens, less the buttons. The sun is shown where it is now.
    runtime::Picture panorama();

    // Touching. No time passes after a release.

    /// A point of the screen where a press goes to `object` itself or, failing that, to a part of it.
    Point touchPoint(const DisplayObject& object) const;
    /// A point of the screen where a press slides the scene.
    Point backgroundPoint() const;
    void tap(const DisplayObject& object);

    /// Opens or closes the tray, and waits until it and the scene are at rest.
    void setTrayOpen(bool open);

    /// Presses `source` until a drag starts. A character in the tray is pulled out, and the tray closed again.
    /// Gives what the finger then holds, which a dispenser has just made.
    play::InteractiveObj& pickUp(const DisplayObject& source, int finger = 0);
    /// Brings the origin of what the finger holds to a point of the scene, scrolling there at the screen's edge.
    /// It jumps, so that nothing on the way takes a bite.
    void holdAt(Point inScene, int finger = 0);
    void letGo(int finger = 0);

    /// All three in one, to a point of the scene or to a point of `target`.
    void carry(const DisplayObject& source, Point inScene);
    void carry(const DisplayObject& source, const DisplayObject& target, Point inTarget = {});

    /// Long enough for whatever was dropped to come to rest, and for what was used up to be reborn.
    void settle() { game_.wait(2000); }

private:
    static constexpr int SPARE_FINGER = 99;  // for what is done on the side

    struct Hand {
        runtime::Weak<play::InteractiveObj> thing;
        Point point;
    };

    void await(std::string_view what, const std::function<bool()>& done);
    void pressPlay();
    Point onScreen(Point inScene) const;
    /// How many pixels the scene has to move, and can, to bring its `x` to the middle of the screen.
    double wayTo(double x) const;
    Point pullFromTray(const play::Person& character, int finger);
    void moveHand(int finger, Point to);

    sim::Simulator& game_;
    std::map<int, Hand> hands_;
};

}  // namespace park
