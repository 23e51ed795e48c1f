/*
 * Lets the child draw on the slate and wipe it, one finger at a time. A press on a tool opens a
 * stroke, moves of that finger paint segments into the picture, and lifting it sends the tool
 * home. stroke_ tells whether a tool is in use, and the touch handlers test it first.
 */
#include "scenes/garden/paint_wall.h"

#include "core/log_app.h"
#include "runtime/bitmap_painter.h"
#include "runtime/drawing.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace garden {
namespace {

constexpr Colour CHALK = Colour::rgb(0xC4A899);
constexpr double PIXELS_PER_UNIT = 1.5;
constexpr Millis TOOL_TIME = 300;

int pixelsFor(double units) {
    return static_cast<int>(units * PIXELS_PER_UNIT);
}

}  // namespace

PaintWall::PaintWall(const Symbol& art) : NormalSceneItem(art, Rect{-560, -250, 1119, 500}) {
    const Rect slate = child("maskView").boundsInParent();
    drawing_ = std::make_shared<Picture>(pixelsFor(slate.width), pixelsFor(slate.height));
    auto& layer = add<Bitmap>(drawing_, PIXELS_PER_UNIT);
    layer.setPosition(slate.topLeft());
    setChildIndex(layer, 1);
    // Takes off the layer's offset, then scales: a point 10 right of and 20 below the slate's top
    // left falls on pixel (15, 30).
    toPixels_ = Matrix::scaling(PIXELS_PER_UNIT, PIXELS_PER_UNIT) * layer.matrix().inverse();

    for (const Tool* tool : {&pen_, &eraser_}) {
        tool->view.on(TOUCH_DOWN, {*this, [this, tool](TouchEvent& press) { begin(*tool, press); }});
    }
    stage().on(TOUCH_MOVE, {*this, &PaintWall::follow});
    stage().on(TOUCH_UP, {*this, &PaintWall::end});
}

void PaintWall::begin(const Tool& tool, TouchEvent& press) {
    if (stroke_) return;
    press.consume();
    // The tool may still be sliding home from its last stroke, and that tween would pull it away
    // from the finger.
    stopTweens(tool.view);
    tween(tool.view, TOOL_TIME, {.rotation = tool.rotation});
    stroke_.emplace(tool, press.id, hold(tool, press));
    if (&tool == &pen_) LogApp::getInstance().logEvent("刻字");
}

void PaintWall::follow(const TouchEvent& touch) {
    if (!stroke_ || touch.id != stroke_->finger || !isOnStage()) return;
    const Tool& tool = stroke_->tool;
    // The old tip comes out as the new one goes in, so each segment starts where the last one
    // ended.
    const Point from = std::exchange(stroke_->tip, hold(tool, touch));
    paint({draw::Stroke{{from, stroke_->tip}, tool.lineWidth, toPixels_, CHALK, tool.blend}}, *drawing_);
}

void PaintWall::end(const TouchEvent& release) {
    if (!stroke_ || release.id != stroke_->finger) return;
    const Tool& tool = stroke_->tool;
    tween(tool.view, TOOL_TIME, {.x = tool.home.x, .y = tool.home.y, .rotation = 0}, {.ease = Ease::Linear});
    stroke_.reset();
}

Point PaintWall::hold(const Tool& tool, const TouchEvent& touch) {
    const Point finger = globalToLocal(touch.point);
    // With the finger at y 100, the pen sits at -50 and its line runs at 10.
    tool.view.setPosition({finger.x, finger.y - tool.lift});
    return {finger.x, finger.y - tool.tipLift};
}

}  // namespace garden
