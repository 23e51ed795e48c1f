#pragma once

#include <iosfwd>

#include "sim/simulator.h"

namespace drive {

/// Carries out the commands of `script`, one a line, and answers each with a flushed line of JSON.
/// Whether all succeeded.
bool runScript(sim::Simulator& game, std::istream& script, std::ostream& answers);

}  // namespace drive
