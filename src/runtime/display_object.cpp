/*
 * Holds what the nodes of the tree share: place, pose, bounds, touch and listeners. Changes of
 * pose meet in changePose(), which keeps the matrix in step and tells the smoothing. Questions
 * about coordinates climb the parent pointers, while bounds and touches go down through the
 * virtual content methods.
 */
#include "runtime/display_object.h"

#include "runtime/container.h"
#include "runtime/stage.h"

namespace runtime {
namespace {

struct Ids : Service<Ids> {
    int last = 0;
};

}  // namespace

DisplayObject::DisplayObject() : id_(++Ids::getInstance().last) {}

bool DisplayObject::isWithin(const DisplayObject& other) const {
    return this == &other || (parent_ && parent_->isWithin(other));
}

bool DisplayObject::isOnStage() const {
    return isWithin(stage());
}

bool DisplayObject::isShown() const {
    // Climbs to the root, which must be the stage itself, so a visible object in a detached tree
    // is not shown.
    return visible_ && (parent_ ? parent_->isShown() : this == &stage());
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

std::vector<DisplayObject*> DisplayObject::lineage() {
    std::vector<DisplayObject*> objects;
    for (DisplayObject* object = this; object; object = object->parent_) objects.push_back(object);
    return objects;
}

void DisplayObject::announce(bool onStage) {
    // The flag remembers what was last told, so a repeated announcement of the same state reaches
    // no listener.
    if (std::exchange(announcedOnStage_, onStage) == onStage) return;
    const auto& type = onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE;
    if (findListeners(&type)) dispatch(type);
}

void DisplayObject::changePose(const Pose& pose) {
    if (pose == pose_) return;
    // Must see the old pose before it is overwritten.
    smoothing_.noteChange(pose_, pose);
    pose_ = pose;
    matrix_ = pose.matrix();
}

void DisplayObject::setPose(const Pose& pose) {
    // Set even if the pose turns out equal, so placing an object where it already is still frees
    // it from the keys.
    posedByCode_ = true;
    changePose(pose);
}

void DisplayObject::setPosition(Point position) {
    setPose({position, pose_.scaleX, pose_.scaleY, pose_.rotation, pose_.skew});
}

void DisplayObject::setScale(double scale) {
    setPose({pose_.position, scale, scale, pose_.rotation, pose_.skew});
}

void DisplayObject::setScaleX(double scale) {
    setPose({pose_.position, scale, pose_.scaleY, pose_.rotation, pose_.skew});
}

void DisplayObject::setScaleY(double scale) {
    setPose({pose_.position, pose_.scaleX, scale, pose_.rotation, pose_.skew});
}

void DisplayObject::setRotation(double degrees) {
    setPose({pose_.position, pose_.scaleX, pose_.scaleY, degrees, pose_.skew});
}

void DisplayObject::setVisible(bool visible) {
    // Otherwise it could be shown gliding from where it was when hidden.
    if (visible && !visible_) snap();
    visible_ = visible;
}

void DisplayObject::setMask(DisplayObject* mask) {
    mask_ = mask;
    if (mask) mask->isMask_ = true;
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix_ : matrix_;
}

Matrix DisplayObject::matrixTo(const DisplayObject& space) const {
    // Within one branch the way need not lead over the screen, which keeps whole numbers whole.
    Matrix matrix;
    for (const DisplayObject* object = this; object != &space; object = object->parent_) {
        // The climb passed the root without meeting `space`, so `matrix` now leads to the screen,
        // and the way goes back down from there.
        if (!object) return space.globalMatrix().inverse() * matrix;
        matrix = object->matrix_ * matrix;
    }
    return matrix;
}

Point DisplayObject::positionIn(const DisplayObject& space) const {
    // A position is in the parent's coordinates; without a parent, these are the screen's.
    return parent_ ? parent_->localTo(space, position()) : space.globalToLocal(position());
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const {
    const Rect content = contentBounds(matrix);
    if (window_) return content.intersection(matrix.apply(*window_));
    // An object without content still has a place: a box of no size at its origin.
    return content.empty() ? Rect{matrix.tx, matrix.ty, 0, 0} : content;
}

DisplayObject::Pick DisplayObject::pick(Point pointInParent) {
    // A determinant of 0, as from a scale of 0, leaves no inverse to map the point with.
    if (!visible_ || isMask_ || matrix_.determinant() == 0) return {};
    const Point point = matrix_.inverse().apply(pointInParent);
    if (window_ && !window_->contains(point)) return {};
    // Asks the mask's content directly, because pick() on a mask finds nothing.
    if (mask_ && !mask_->pickContent(localTo(*mask_, point)).drawn) return {};
    const Pick found = pickContent(point);
    // Keeps `drawn` but drops the taker, so that the parent can claim the touch if no sibling
    // does.
    return ignoresTouches_ ? Pick{found.drawn} : found;
}

void* DisplayObject::findListeners(const void* type) const {
    for (const auto& [key, signal] : listeners_) {
        if (key == type) return signal.get();
    }
    return nullptr;
}

}  // namespace runtime
