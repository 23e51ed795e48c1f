#pragma once

#include "support/park_test.h"

namespace support {

/// One scene, just opened for the first time.
class SceneTest : public ParkTest {
protected:
    explicit SceneTest(int number, sim::Setup setup = {}) : ParkTest(std::move(setup)) { openScene(number); }

    /// Carries it to a point of `target`, and waits until all is at rest.
    void put(const DisplayObject& source, const DisplayObject& target, Point inTarget = {}) {
        carry(source, target, inTarget);
        settle();
    }
};

}  // namespace support
