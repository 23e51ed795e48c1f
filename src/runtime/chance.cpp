#include "runtime/chance.h"

#include <random>

#include "runtime/launch.h"

namespace runtime {
namespace {

struct Generator : Service<Generator> {
    std::mt19937_64 engine{Launch::current().seed()};
};

}  // namespace

double chance() {
    // The standard distributions differ between libraries; 53 plain bits do not.
    return static_cast<double>(Generator::getInstance().engine() >> 11) * 0x1p-53;
}

double randomBetween(double low, double high) {
    return low + chance() * (high - low);
}

int randomInt(int low, int high) {
    return low + static_cast<int>(chance() * (high - low + 1.0));
}

}  // namespace runtime
