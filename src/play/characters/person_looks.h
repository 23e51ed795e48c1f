#pragma once

#include "play/characters/mood.h"
#include "play/vocabulary.h"
#include "runtime/clip.h"

namespace play {

enum class Side { Left, Right };

/// The drawn parts of a character that are not worn: its body, faces, mud and splash, and the limbs of body and
/// clothes.
class PersonLooks final : public Owner {
public:
    explicit PersonLooks(Clip& art);

    void showAnimal(int animal);
    void showClothes(int id);
    void showMood(Mood mood);
    void showMud(bool muddy) { mudView_.setVisible(muddy); }
    void hideRipple() { art_.child("waterWave").setVisible(false); }
    void splash();

    Point shoulder(Side side) const;
    /// Degrees, clockwise.
    void turnArm(Side side, double angle);
    void turnLegs(double angle);

private:
    void turn(std::string_view limb, double angle);

    Clip& art_;
    Clip& bodyView_ = art_.child("body");
    Clip& clothesView_ = art_.child("clothes");
    Clip& mudView_ = art_.child("mud");
    Clip& waveView_ = art_.child("wave");
};

}  // namespace play
