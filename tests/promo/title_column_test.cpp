#include "device/value.h"
#include "promo/cp_view.h"
#include "promo/icon_item.h"
#include "runtime/drawing.h"
#include "support/park_test.h"

namespace promo {
namespace {

/// The title screen's column of other apps, on a screen of a width, 1080 high, with the bundled list of three apps or
/// with a list of that many.
class TitleColumn : public support::ParkTest {
protected:
    explicit TitleColumn(double width, int apps = 0) : ParkTest({.width = width, .prepare = serving(apps)}) {
        await([this] {
            column_ = park::onStage<CPView>();
            return column_ && column_->isShown() && std::ranges::all_of(icons(), [](const IconItem* icon) {
                       return icon->firstChild<Bitmap>() != nullptr;
                   });
        });
    }

    Rect window() const { return column_->child("maskView").screenBounds(); }
    std::vector<IconItem*> icons() const { return park::allIn<IconItem>(*column_); }
    Rect icon(size_t index) const { return icons().at(index)->screenBounds(); }
    std::vector<double> tops() const {
        std::vector<double> found;
        for (const IconItem* item : icons()) found.push_back(item->screenBounds().top());
        return found;
    }

    /// Three icons stand wholly in the window, as far from its top as from its bottom.
    void expectToFill(size_t first) const {
        const Rect shown = window();
        const double above = icon(first).top() - shown.top();
        const double below = shown.bottom() - icon(first + 2).bottom();
        EXPECT_GE(above, 0) << "the top icon is cut off";
        EXPECT_GE(below, 0) << "the bottom icon is cut off";
        EXPECT_NEAR(above, below, shown.height * 0.02) << "the icons leave part of the banner empty";
    }

    /// A finger slides the list by `distance` pixels, and lets go.
    void slide(double distance) {
        const Point from = window().centre();
        game.drag(from, from + Point{0, distance});
        game.wait(2000);
    }

private:
    static std::function<void(sim::SimDevice&)> serving(int apps) {
        if (apps == 0) return nullptr;
        return [apps](sim::SimDevice& device) {
            device::Value::List list;
            for (int i = 0; i < apps; ++i) list.push_back(device::Value::Record{{"icon", "arvel.png"}, {"link", "a"}});
            const device::Value reply =
                device::Value::Record{{"baseUrl", "site://bundled/appresource/icons/"}, {"apps", list}};
            device.network.answer("getUnityInfo", reply.toJson());
        };
    }

    CPView* column_ = nullptr;
};

class EveryShape : public TitleColumn, public testing::WithParamInterface<double> {
protected:
    EveryShape() : TitleColumn(GetParam()) {}
};

TEST_P(EveryShape, ThreeAppsFillTheBannerAndADragLeavesThemWhereTheyWere) {
    expectToFill(0);
    const std::vector<double> resting = tops();
    for (const double distance : {-300.0, 300.0}) {
        slide(distance);
        EXPECT_THAT(tops(), testing::Pointwise(testing::DoubleNear(0.5), resting)) << "after a slide of " << distance;
    }
}

INSTANTIATE_TEST_SUITE_P(Title, EveryShape, testing::Values(1920.0, 1440.0, 2520.0));

class LongList : public TitleColumn, public testing::WithParamInterface<double> {
protected:
    LongList() : TitleColumn(GetParam(), 5) {}
};

/// At its end the last three stand where the first three stood, and no further.
TEST_P(LongList, ScrollsJustFarEnoughToShowItsLastIcons) {
    const std::vector<double> resting = tops();
    expectToFill(0);
    EXPECT_GE(icon(3).top(), window().bottom());

    slide(-500);
    slide(-500);
    expectToFill(2);
    EXPECT_NEAR(icon(4).top(), resting.at(2), 0.5);

    slide(700);
    EXPECT_THAT(tops(), testing::Pointwise(testing::DoubleNear(0.5), resting));
}

INSTANTIATE_TEST_SUITE_P(Title, LongList, testing::Values(1920.0, 1440.0, 2520.0));

class WideThenNarrow : public TitleColumn {
protected:
    WideThenNarrow() : TitleColumn(1920, 5) {}
};

/// A list scrolled to its end is still at its end when the screen changes its shape.
TEST_F(WideThenNarrow, TheListKeepsItsPlace) {
    slide(-500);
    slide(-500);
    game.resize(1440, 1080);
    expectToFill(2);
}

}  // namespace
}  // namespace promo
