/*
 * Checks that control characters in logged values are written as escapes, while other text, such
 * as Chinese or a no-break space, passes unchanged.
 */
#include <gmock/gmock.h>

#include "runtime/fixture.h"

namespace runtime {
namespace {

using LogTest = RuntimeTest;

TEST_F(LogTest, NoValueCanBreakALineOrSpeakToTheTerminal) {
    const struct {
        std::string value, written;
    } cases[] = {
        {"id\n[Web] forged", "id\\n[Web] forged"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"a\tb\rc\x7f\x01", "a\\tb\\rc\\x7f\\x01"},
        {"\xc2\x9b"
         "31m\xc2\x85",
         "\\u009b31m\\u0085"},  // the controls beyond ASCII
        {"动画小剧场 café \xc2\xa0ü \\n", "动画小剧场 café \xc2\xa0ü \\n"},
    };
    for (const auto& [value, written] : cases) {
        // `log()` sets a comma before each further value, hence the ",7", while `warn()` joins its
        // pieces directly.
        log("Web", value, 7);
        warn("Web", "bad ", value);
        EXPECT_THAT(std::exchange(warnings, {}),
                    testing::ElementsAre("[Web] " + written + ",7", "[Web] bad " + written));
    }
}

}  // namespace
}  // namespace runtime
