/*
 * Checks the bounds and tiles that `letter()` gives for short words, a Chinese character and
 * awkward input.
 */
#include <gtest/gtest.h>

#include "runtime/lettering.h"

namespace runtime {
namespace {

TEST(Lettering, WordsStandOnTheBaselineAtTheirAnchor) {
    using enum TextStyle::Anchor;
    // The anchor lies at x = 0; the 4 pixels allow for the space a letter keeps at its side.
    EXPECT_NEAR(letter({.anchor = Start}, "HOH").bounds.left(), 0, 4);
    EXPECT_NEAR(letter({.anchor = Middle}, "HOH").bounds.centre().x, 0, 1);
    EXPECT_NEAR(letter({.anchor = End}, "HOH").bounds.right(), 0, 4);
    EXPECT_NEAR(letter({}, "HOH").bounds.bottom(), 0, 1);
}

TEST(Lettering, ChineseComesFromTheFallbackFont) {
    const Rect stroke = letter({}, "一").bounds;  // one flat stroke, unlike the box of a missing letter
    EXPECT_GT(stroke.width, 4 * stroke.height);
    EXPECT_GT(stroke.height, 0);
}

TEST(Lettering, OddWordsDoNoHarm) {
    EXPECT_TRUE(letter({}, " ").tiles.empty());
    // The byte 0xff is never valid in UTF-8 and is dropped, so the bounds equal those of "ab".
    EXPECT_EQ(letter({},
                     "a\xff"
                     "b")
                  .bounds,
              letter({}, "ab").bounds);
    EXPECT_LT(letter({}, std::string(3000, 'W')).tiles.at(0).picture->width(), 5000);
}

}  // namespace
}  // namespace runtime
