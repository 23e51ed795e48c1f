#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// The yardstick: an opaque and a blended full-screen layer, and 150 blended pictures, by bare SDL calls.
void reference(benchmark::State& state);

}  // namespace bench
