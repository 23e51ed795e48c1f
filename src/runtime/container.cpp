/*
 * Keeps the tree's two sides in agreement: the parent's owning list and each child's plain pointer
 * back. Adding and removing finish both sides before the child's listeners are told, since these
 * may change the tree again. Lookup, bounds and touches then walk the list, touches from the front
 * and the rest from the back.
 */
#include "runtime/container.h"

#include <stdexcept>

#include "runtime/clip.h"
#include "runtime/draw_list_builder.h"
#include "runtime/log.h"
#include "runtime/symbol.h"
#include "runtime/turn.h"

namespace runtime {

// A child may outlive its parent through another owner, so its pointer back must not dangle.
Container::~Container() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
    if (child.parent_ != this) return -1;
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](auto& each) { return each.get() == &child; });
    return static_cast<int>(found - children_.begin());
}

void Container::addChildAt(DisplayObject& child, int index) {
    if (child.parent_ == this) return setChildIndex(child, index);
    if (isWithin(child)) throw std::logic_error("a container cannot hold itself");

    // Holds the child alive while its old parent lets go of it.
    const auto owned = child.shared_from_this();
    while (child.parent_) child.removeFromParent();  // a listener may have put it somewhere else
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), owned);
    child.parent_ = this;
    child.snap();
    if (isOnStage()) child.announce(true);
}

void Container::adopt(DisplayObject& child) {
    // Must precede addChild(), as the position is worked out through the old parent. Scale and
    // rotation are not converted.
    child.setPosition(child.positionIn(*this));
    addChild(child);
}

void Container::setChildIndex(DisplayObject& child, int index) {
    if (child.parent_ != this) return;
    const auto from = children_.begin() + childIndex(child);
    // The index is the child's final place: in A B C D, moving A to 2 gives B C A D.
    const auto to = children_.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    const auto place = children_.begin() + childIndex(child);
    // The index is looked up while parent_ is still set, and ownership is handed on before the
    // slot is erased.
    Launch::current().retire(std::move(*place));  // so that it can still be added somewhere else
    children_.erase(place);
    child.parent_ = nullptr;
    if (child.announcedOnStage_) child.announce(false);
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

void Container::announce(bool onStage) {
    DisplayObject::announce(onStage);
    // A listener may move any of them, so each is told what holds when its turn comes.
    for (DisplayObject* child : children()) {
        if (child->parent_ == this) child->announce(announcedOnStage_);
    }
}

DisplayObject* Container::lookUp(std::string_view path) const {
    const size_t dot = path.find('.');
    for (const auto& child : children_) {
        // The first child with a matching name settles the search: if it lacks the rest of the
        // path, a later namesake is not tried. Children of groups in step are found as if they
        // were this container's own, but after its direct children.
        if (child->name() != path.substr(0, dot)) continue;
        if (dot == std::string_view::npos) return child.get();
        const auto* inner = child->as<Container>();
        return inner ? inner->lookUp(path.substr(dot + 1)) : nullptr;
    }
    for (const Clip* group : children<Clip>()) {
        if (DisplayObject* found = group->art().inStep ? group->lookUp(path) : nullptr) return found;
    }
    return nullptr;
}

void Container::throwMissing(std::string_view path) const {
    std::string where(path);
    const Container* holder = this;
    // Climbs to the nearest holder with a class path: a missing "hand" in a plain container "arm"
    // is reported as "arm.hand" of the symbol around it.
    for (; holder->classPath().empty() && holder->parent_; holder = holder->parent_) {
        where = concat(holder->name(), ".", where);
    }
    throw ArtError(
        concat("the symbol \"", holder->classPath(), "\" has no child \"", where, "\" of the kind asked for"));
}

Rect Container::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const auto& child : children_) all = all.united(child->boundsUnder(matrix * child->matrix_));
    return all;
}

DisplayObject::Pick Container::pickContent(Point point) {
    bool drawn = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const Pick found = (*child)->pick(point);
        // A taker that is no container, such as a drawing, passes the touch to this container. A
        // child drawn there without a taker lets the search go on to those beneath; failing them,
        // this container answers.
        if (found.taker) return {true, takesChildrensTouches_ || !found.taker->as<Container>() ? this : found.taker};
        drawn |= found.drawn;
    }
    return {drawn, drawn ? this : nullptr};
}

void Container::drawContent(DrawListBuilder& builder) const {
    for (const auto& child : children_) builder.addChild(*child);
}

}  // namespace runtime
