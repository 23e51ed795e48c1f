#pragma once

#include <array>

#include "play/vocabulary.h"
#include "runtime/geometry.h"

namespace play {

/// The animals' numbers, which are also their frames in the art and the ids of their own clothes.
enum Animal : int {
    A_RABBIT = 1,
    A_DOG,
    A_CAT,
    A_MONEKY,
    A_BIRD,
    A_FOX,
    A_DEER,
    A_GIRAFFE,
    A_MOUSE,
    A_PIG,
    A_ELEPHANT,
    A_LION,
    A_HIPPO,
    A_LEOPARD,
    A_WOLF,
    A_COW,
    A_HORSE,
    A_SHEEP,
    A_RACOON,
    A_BAT,
};

inline constexpr int ANIMAL_COUNT = A_BAT;

constexpr bool isAnimal(int number) {
    return number >= 1 && number <= ANIMAL_COUNT;
}

/// What an animal wears at first (0 for nothing), and where things sit on its head.
struct AnimalBuild {
    int firstHat;
    int firstGlasses;
    Point headPoint;
    Point glassesPlace;
    Pose hatPlace;
    Point hatNudge;  ///< of the picture within its place, so that the brim clears this animal's eyes
};

inline constexpr std::array<AnimalBuild, ANIMAL_COUNT> ANIMAL_BUILDS{{
    {1, 0, {1, -222}, {-15, -162}, {{-13, -176}}},                               // rabbit
    {2, 0, {1, -222}, {-15, -168}, {{-13, -176}}},                               // dog
    {5, 1, {1, -222}, {-15, -170}, {{-13, -176}}},                               // cat
    {4, 0, {1, -222}, {-15, -170}, {{-13, -176}}},                               // monkey
    {3, 0, {1, -210}, {-15, -155}, {{-20, -158}}, {6, -6}},                      // bird
    {0, 2, {-3, -160}, {-24, -145}, {{-5.5, -132}, 0.77, 0.77, 32}, {-9, -42}},  // fox: it wears its hat over one ear
    {0, 3, {-3, -220}, {-13, -170}, {{-12, -176}, 0.87, 0.87}},                  // deer
    {0, 0, {0, -349}, {-14, -310}, {{-12, -304}, 0.87, 0.87}},                   // giraffe
    {6, 0, {-2, -177}, {-17, -145}, {{-17, -130}}, {2, -6}},                     // mouse
    {7, 0, {-4, -210}, {-14, -160}, {{-10, -162}}},                              // pig
    {0, 4, {-4, -210}, {-20, -155}, {{-10, -162}}},                              // elephant
    {0, 0, {-4, -210}, {-17, -164}, {{-13, -170}}},                              // lion
    {0, 0, {-4, -210}, {-17, -203}, {{-22, -180}}, {8, -14}},                    // hippo
    {9, 0, {1, -221}, {-18, -167}, {{-13, -158}}, {0, -10}},                     // leopard
    {0, 0, {1, -221}, {-18, -160}, {{-13, -158}}, {0, -8}},                      // wolf
    {0, 5, {1, -221}, {-18, -180}, {{-13, -158}}, {0, -19}},                     // cow
    {0, 0, {1, -221}, {-20, -180}, {{-13, -158}}, {0, -19}},                     // horse
    {13, 0, {1, -221}, {-20, -161}, {{-13, -158}}, {0, -8}},                     // sheep
    {14, 0, {1, -198}, {-20, -151}, {{-21, -149}}, {7, 0}},                      // raccoon
    {15, 0, {1, -190}, {-20, -151}, {{-13, -134}}, {0, -8}},                     // bat
}};

constexpr const AnimalBuild& buildOf(int animal) {
    return ANIMAL_BUILDS.at(animal - 1);
}

}  // namespace play
