#pragma once

#include <gmock/gmock.h>

#include "play/characters/person.h"
#include "play/finger_drag.h"
#include "play/floor/base_floor.h"
#include "sim/simulator.h"

namespace play {

/// A small scene. The camera starts at the left end of the play zone, so a table's x is the screen's.
class TestFloor : public testing::Test, public Owner {
protected:
    /// Opens the scene from its save, or else from these rows.
    void open(std::vector<TableRow> rows);
    /// Leaves the scene, ends the launch, and opens it again in a new one.
    void relaunch();
    void lookAt(double left);

    /// The things of a class path on the display, back to front.
    std::vector<InteractiveObj*> all(std::string_view path) const;
    InteractiveObj& the(std::string_view path) const { return *all(path).at(0); }
    /// Drags a thing by real touches until its origin is at `to`, and lets everything settle.
    void carry(InteractiveObj& thing, Point to);
    /// Its origin on the screen, in whole pixels.
    static Point placeOf(const DisplayObject& object);
    std::vector<std::string> warnings() { return sim.events().take(sim::Kind::Warning); }

    sim::Simulator sim{{.start = start}};
    BaseFloor* floor = nullptr;

private:
    static void start();

    std::vector<TableRow> table_;
    std::optional<FingerDrag> drag_;
};

}  // namespace play

namespace runtime {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace runtime
