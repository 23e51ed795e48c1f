#pragma once

#include <cstdint>

namespace runtime {

/// How a motion gets from its start to its end. The numbers are stored in packages.
enum class Ease : std::uint8_t {
    Linear,
    In,       ///< quadratic: starts slowly
    Out,      ///< quadratic: ends slowly
    InOut,    ///< quadratic: both
    Back,     ///< overshoots the end a little and returns
    Bounce,   ///< hits the end and bounces off it
    Hold,     ///< stays at the start, then jumps
    Elastic,  ///< springs round the end
    Last = Elastic,
};

/// How far a motion has come at time `t`; both run from 0 to 1.
double ease(Ease kind, double t);
/// `Ease::Back` with an overshoot of one's own.
double easeBack(double t, double overshoot);

}  // namespace runtime
