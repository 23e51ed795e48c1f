#pragma once

#include <array>
#include <random>

#include "park/player.h"

namespace park {

/// A toddler with five fingers, who drags anything onto anything, and hits the back button, the tray and the phone's
/// home button at any moment, and whose phone may shut the game while it stores a scene. The same seed plays the same
/// game.
class RandomPlayer : public Player {
public:
    RandomPlayer(sim::Simulator& game, std::uint64_t seed) : Player(game), game_(game), dice_(seed) {}

    /// Plays in one scene for that much game time, in visits of random length, and ends on the selector.
    /// Throws `Stuck` if the game cannot be left or opened, or if a character is not in exactly one place.
    void play(int sceneNumber, runtime::Millis duration);

private:
    struct Finger {
        bool isDown = false;
        Point at;
        Point goal;
    };

    void visit(runtime::Millis duration);
    void act();
    void press(int finger);
    void wander(int finger);
    void liftAll();
    /// By whatever back buttons are on the screen, out of games, books and pages.
    void findTheWayBack();
    /// Leaves as `findTheWayBack` does, but the game is killed at some change to the disk, and launched again.
    void killWhileLeaving();
    void countCharacters(std::string_view when) const;

    double roll(double low, double high) { return std::uniform_real_distribution(low, high)(dice_); }
    bool oneIn(int times) { return roll(0, times) < 1; }
    Point pointIn(const runtime::Rect& area);
    /// A point on some `T` that is on the screen, else anywhere.
    template <class T>
    Point pointOnAny();

    sim::Simulator& game_;
    std::mt19937_64 dice_;
    std::array<Finger, 5> fingers_;
};

}  // namespace park
