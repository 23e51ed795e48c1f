/*
 * Decides what may be put down at the cableway's entrance and which level it comes to rest on:
 * desk, platform, one of two steps or the ground. Left of the desk, settle() tries the levels from
 * the top down, so each test can assume that the higher ones have been missed.
 */
#include "scenes/slides/cableway.h"

namespace slides {
namespace {

// Where things come to rest.
constexpr double PLATFORM = 75;
constexpr double DESK = 105;
constexpr double UPPER_STEP = 284;
constexpr double LOWER_STEP = 358;
constexpr double GROUND = 425;

constexpr double DESK_LEFT = 151;
constexpr double DESK_FRONT = 140;
constexpr double PLATFORM_FRONT = 226;
constexpr double UPPER_STEP_LEFT = -193;
constexpr double UPPER_STEP_FRONT = 340;
constexpr double LOWER_STEP_LEFT = -100;
constexpr double LOWER_STEP_RIGHT = 113;
constexpr double LOWER_STEP_FRONT = 400;

}  // namespace

SuoDaoRuKou::SuoDaoRuKou(const Symbol& art)
    : Surface(art, {.key = "huatipanpa_suodaorukou",
                    .placeArea = Rect{-780, -535, 1320, 970},
                    .layer = "things",  // just below the roof
                    .defaults = {{"ui.base.Person", 111.75, 136.75, "Person3"}}}) {}

bool SuoDaoRuKou::accepts(const Landing& at) const {
    if (at.isPerson && at.point.y < 0) return false;
    return at.left > -306 && at.right < 260 && at.bottom < GROUND;
}

double SuoDaoRuKou::settle(const Landing& at) const {
    const double toGround = GROUND - at.foot;
    // A right edge at x 151 is enough for the desk; a bottom at 120 lands on it, while 150 is past
    // its front and goes to the ground.
    if (at.right >= DESK_LEFT) return at.bottom > DESK_FRONT ? toGround : at.fallTo(DESK);

    if (at.foot < PLATFORM || at.bottom <= PLATFORM_FRONT) return at.fallTo(PLATFORM);
    if (at.right < UPPER_STEP_LEFT) return at.fallTo(GROUND);
    // With a right edge at 0, a foot and bottom at 250 rest here at 284, while a foot at 300 with
    // a bottom at 350 goes on to the lower step.
    if (at.foot < UPPER_STEP || at.bottom <= UPPER_STEP_FRONT) return at.fallTo(UPPER_STEP);
    const bool missesLowerStep =
        at.bottom > LOWER_STEP_FRONT || at.right < LOWER_STEP_LEFT || at.left > LOWER_STEP_RIGHT;
    return missesLowerStep ? toGround : at.fallTo(LOWER_STEP);
}

}  // namespace slides
