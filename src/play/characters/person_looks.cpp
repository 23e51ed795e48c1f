/*
 * Shows a character by choosing frames and visibility on the clips of its art. The animal picks
 * the frame of the body parts, faces and overlays, the clothes have a frame of their own, and the
 * mood decides which face is seen. Limbs of body and clothes turn together, so that a sleeve stays
 * on its arm.
 */
#include "play/characters/person_looks.h"

namespace play {
namespace {

struct Face {
    std::string_view name;
    Mood mood;
};

constexpr Face FACES[] = {{"normal", Mood::NORMAL}, {"happy", Mood::HAPPY}, {"talk", Mood::TALK},
                          {"sad", Mood::SAD},       {"sleep", Mood::SLEEP}, {"eat", Mood::EAT}};

std::string_view armName(Side side) {
    return side == Side::Left ? "leftArm" : "rightArm";
}

void showOnEveryPart(const Clip& figure, int frame) {
    for (Clip* part : figure.children<Clip>()) part->gotoAndStop(frame);
}

}  // namespace

PersonLooks::PersonLooks(Clip& art) : art_(art) {
    showMud(false);
    waveView_.stop();
    waveView_.setVisible(false);
}

void PersonLooks::showAnimal(int animal) {
    showOnEveryPart(bodyView_, animal);
    for (const Face& face : FACES) art_.child(face.name).gotoAndStop(animal);
    for (const auto overlay : {"mud", "mianMo", "treeSkin"}) art_.child(overlay).gotoAndStop(animal);
}

void PersonLooks::showClothes(int id) {
    showOnEveryPart(clothesView_, id);
}

void PersonLooks::showMood(Mood mood) {
    // Waiting to eat has no face in the table and borrows the eating one.
    const Mood shown = mood == Mood::WAIT_EAT ? Mood::EAT : mood;
    // A mood without an entry, such as SHUI_DAI, hides all the faces, and the next line hides the
    // body with them.
    for (const Face& face : FACES) art_.child(face.name).setVisible(face.mood == shown);
    bodyView_.setVisible(mood != Mood::SHUI_DAI);
}

void PersonLooks::splash() {
    waveView_.setVisible(true);
    // The wave hides itself once it has played through.
    waveView_.playOnce({*this, [this] { waveView_.setVisible(false); }});
}

Point PersonLooks::shoulder(Side side) const {
    // The arm's place is relative to the body, so the body's own offset is added.
    return bodyView_.position() + bodyView_.child(armName(side)).position();
}

void PersonLooks::turnArm(Side side, double angle) {
    turn(armName(side), angle);
}

void PersonLooks::turnLegs(double angle) {
    turn("leftLeg", angle);
    turn("rightLeg", angle);
}

void PersonLooks::turn(std::string_view limb, double angle) {
    bodyView_.child(limb).setRotation(angle);
    clothesView_.child(limb).setRotation(angle);
}

}  // namespace play
