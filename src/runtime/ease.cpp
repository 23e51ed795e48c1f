/*
 * Maps the time of a motion to its progress. `ease` settles both ends before it chooses a curve,
 * so the curves only have to be right in between.
 */
#include "runtime/ease.h"

#include <cmath>
#include <numbers>

namespace runtime {
namespace {

constexpr double USUAL_OVERSHOOT = 1.70158;  // peaks a tenth beyond the end

/// One fall and three hops, each a quarter as high as the one before.
double bounce(double t) {
    // On this scale the fall lasts 1 and the hops 1, 0.5 and 0.25. Neighbouring parabolas meet at
    // 1, the end: at time 2, 0.5 squared plus 0.75.
    const double time = t * 2.75;
    const auto hop = [time](double peakTime, double peak) { return (time - peakTime) * (time - peakTime) + peak; };
    if (time < 1) return hop(0, 0);
    if (time < 2) return hop(1.5, 0.75);
    if (time < 2.5) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

}  // namespace

double easeBack(double t, double overshoot) {
    const double left = t - 1;
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

double ease(Ease kind, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (kind) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Back: return easeBack(t, USUAL_OVERSHOOT);
    case Ease::Bounce: return bounce(t);
    // The jump to 1 comes from the check for `t >= 1` above.
    case Ease::Hold: return 0;
    case Ease::Elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / 0.3);
    }
    // A value outside the enumeration moves linearly.
    return t;
}

}  // namespace runtime
