/*
 * Checks which numbers in JSON text are accepted.
 */
#include <gmock/gmock.h>

#include "device/value.h"
#include "sim/simulator.h"

namespace device {
namespace {

TEST(Values, ANumberFromAfarThatIsTooLargeForAnyUseCountsAsMissing) {
    sim::Simulator sim;
    const auto read = Value::fromJson(R"({"a":1e300,"b":[2,-1e20,9007199254740992],"c":-4.5})");
    ASSERT_TRUE(read);
    EXPECT_TRUE((*read)["a"].isNull());
    EXPECT_EQ((*read)["b"].at(0), Value(2));
    EXPECT_TRUE((*read)["b"].at(1).isNull());
    // This is 2 to the 53rd and still accepted. The refused number before it leaves a null in its
    // place, so later items keep their index.
    EXPECT_EQ((*read)["b"].at(2), Value(9007199254740992.0));
    EXPECT_EQ((*read)["c"], Value(-4.5));
    EXPECT_THAT(sim.events().take(sim::Kind::Warning), testing::SizeIs(2));
}

}  // namespace
}  // namespace device
