/*
 * Opens scene 2 on construction, so that a test starts inside it, and looks its objects up anew at
 * each call, so that the lookups still work after the scene is reopened. A subclass can pass a
 * setup, such as another screen width.
 */
#pragma once

#include "core/data_manager.h"
#include "support/park_test.h"

namespace play {

using testing::Contains;
using testing::Not;

/// The trampoline factory at the first visit.
class FactoryTest : public support::ParkTest {
protected:
    static constexpr int FACTORY = 2;

    explicit FactoryTest(sim::Setup setup = {}) : ParkTest(std::move(setup)) { openScene(FACTORY); }

    static Person& fox() { return person(A_FOX); }
    InteractiveObj& block(int number) const { return find<InteractiveObj>(concat("ui.bcgc.JiMu", number)); }
    InteractiveObj& ball() const { return find<InteractiveObj>("ui.bcgc.Basketball1"); }
};

}  // namespace play
