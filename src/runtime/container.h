#pragma once

#include "runtime/display_object.h"

namespace runtime {

class Clip;

/// A display object that holds others, back to front.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& childAt(int index) const { return *children_.at(index); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;

    /// The children that are `T`s, back to front. The tree may be changed while the list is walked.
    template <class T = DisplayObject>
    std::vector<T*> children() const {
        std::vector<T*> found;
        for (const auto& child : children_) {
            if (T* match = child->template as<T>()) found.push_back(match);
        }
        return found;
    }

    /// The hindmost child that is a `T`, or null.
    template <class T = DisplayObject>
    T* firstChild() const {
        for (const auto& child : children_) {
            if (T* match = child->template as<T>()) return match;
        }
        return nullptr;
    }

    /// The child of that name, or null. "body.leftArm" names a child's child.
    template <class T = Clip>
    T* findChild(std::string_view path) const {
        return dynamic_cast<T*>(lookUp(path));
    }

    /// A child that the art must have; an `ArtError` otherwise.
    template <class T = Clip>
    T& child(std::string_view path) const {
        if (T* found = findChild<T>(path)) return *found;
        throwMissing(path);
    }

    /// Takes `child` from its parent, if it has one, and puts it on top.
    void addChild(DisplayObject& child) { addChildAt(child, numChildren()); }
    void addChildAt(DisplayObject& child, int index);
    /// Like `addChild`, but the child's origin stays where it is on the screen.
    void adopt(DisplayObject& child);

    /// Makes a `T` and puts it on top.
    template <class T = Container, class... Args>
    T& add(Args&&... args) {
        const auto child = make<T>(std::forward<Args>(args)...);
        addChild(*child);
        return *child;
    }

    /// Changes the order only: the child does not leave the display.
    void setChildIndex(DisplayObject& child, int index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// Touches on its children are its own: they never hear of them.
    void setTakesChildrensTouches(bool takes) { takesChildrensTouches_ = takes; }

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    Pick pickContent(Point point) override;
    void drawContent(DrawListBuilder& builder) const override;

private:
    void announce(bool onStage) override;
    DisplayObject* lookUp(std::string_view path) const;
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool takesChildrensTouches_ = false;
};

}  // namespace runtime
