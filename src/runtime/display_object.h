#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/colour.h"
#include "runtime/event.h"
#include "runtime/launch.h"
#include "runtime/signal.h"
#include "runtime/smoothing.h"

namespace runtime {

class Container;
class DrawListBuilder;

/// A node of the display tree. Make one with `make<T>()`; its parent then owns it.
class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;

    /// Stays with the object for its life.
    int id() const { return id_; }
    /// The class path of its symbol, or the class name of a screen; else empty.
    virtual std::string_view classPath() const { return {}; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The object as a `T`, or null.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }

    // Its place in the tree.

    Container* parent() const { return parent_; }
    /// The nearest ancestor that is a `T`, or null.
    template <class T>
    T* ancestor() {
        for (DisplayObject* object : lineage()) {
            if (T* found = object == this ? nullptr : object->as<T>()) return found;
        }
        return nullptr;
    }
    /// Whether this is `other` or lies anywhere inside it.
    bool isWithin(const DisplayObject& other) const;
    bool isOnStage() const;
    /// On the stage, and neither it nor an ancestor hidden.
    bool isShown() const;
    void removeFromParent();

    // Its pose in its parent. Each value reads back as it was set.

    const Pose& pose() const { return pose_; }
    Point position() const { return pose_.position; }
    double x() const { return pose_.position.x; }
    double y() const { return pose_.position.y; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    const Matrix& matrix() const { return matrix_; }

    /// From now on the keys of its parent's timeline leave the object alone.
    void setPose(const Pose& pose);
    void setPosition(Point position);
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setScale(double scale);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setRotation(double degrees);
    void setMatrix(const Matrix& matrix) { setPose(Pose::of(matrix)); }
    /// Says that the object was put where it is in this frame, so that it is not shown gliding there.
    void snap() { smoothing_.noteJump(); }

    // Coordinates. "The screen" is the root of whatever tree the object is in.

    Point localToGlobal(Point point = {}) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverse().apply(point); }
    Matrix globalMatrix() const;
    /// From this object's coordinates to those of `space`.
    Matrix matrixTo(const DisplayObject& space) const;
    Point localTo(const DisplayObject& space, Point point = {}) const { return matrixTo(space).apply(point); }
    /// Its position as `space` sees it.
    Point positionIn(const DisplayObject& space) const;

    /// In its own coordinates, hidden children included.
    Rect bounds() const { return boundsUnder({}); }
    Rect boundsIn(const DisplayObject& space) const { return boundsUnder(matrixTo(space)); }
    Rect boundsInParent() const { return boundsUnder(matrix_); }
    Rect screenBounds() const { return boundsUnder(globalMatrix()); }
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }

    // How it looks.

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    const ColourTransform& colourTransform() const { return colourTransform_; }
    void setColourTransform(const ColourTransform& transform) { colourTransform_ = transform; }
    /// Only what lies inside `window`, in its own coordinates, is seen and touched.
    void setWindow(std::optional<Rect> window) { window_ = window; }
    const std::optional<Rect>& window() const { return window_; }
    /// Only what lies under `mask` is seen and touched. The mask itself is neither.
    void setMask(DisplayObject* mask);
    /// A group is painted by itself and then laid down as one picture: it fades evenly, and erasers stay inside it.
    void setGroup(bool group) { group_ = group; }
    /// A shade is a group that darkens what lies beneath it with a fill, its first child, where its erasers leave
    /// it: a painter may then paint it in a quicker way of its own.
    void setShade(bool shade) { shade_ = group_ = shade; }
    /// An eraser rubs out what its group has painted before it.
    void setEraser(bool eraser) { eraser_ = eraser; }

    // Touch.

    /// Touches go through it, and all it holds, to what lies beneath; where no sibling takes them they are its
    /// parent's.
    void setIgnoresTouches(bool ignores) { ignoresTouches_ = ignores; }
    /// Whether it, or anything it holds, paints the point, which is in its own coordinates, as a touch would find it.
    bool drawsAt(Point point) { return pick(matrix_.apply(point)).drawn; }

    // Events.

    template <class Record>
    using Handler = std::type_identity_t<Callback<Record&>>;

    template <class Record>
    void on(const EventType<Record>& type, Handler<Record> listener) {
        listeners(type).add(std::move(listener));
    }
    template <class Record>
    void once(const EventType<Record>& type, Handler<Record> listener) {
        listeners(type).addOnce(std::move(listener));
    }
    /// For member functions. A lambda ends with its `Scope`.
    template <class Record>
    void off(const EventType<Record>& type, const Handler<Record>& listener) {
        listeners(type).remove(listener);
    }

    /// Tells this object's listeners. `payload` fills the fields of the record.
    template <class Record, class... Payload>
    void dispatch(const EventType<Record>& type, Payload&&... payload) {
        send(type, {this}, std::forward<Payload>(payload)...);
    }
    /// Tells this object's listeners, then those of each ancestor that it has now.
    template <class Record, class... Payload>
    void bubble(const EventType<Record>& type, Payload&&... payload) {
        send(type, lineage(), std::forward<Payload>(payload)...);
    }

protected:
    /// What a touch finds in a subtree: something drawn, and who answers for it, if anyone there does.
    struct Pick {
        bool drawn = false;
        DisplayObject* taker = nullptr;
    };

    DisplayObject();

    /// The upright box around what it holds, transformed.
    virtual Rect contentBounds(const Matrix& matrix) const = 0;
    /// `point` is in its own coordinates.
    virtual Pick pickContent(Point point) = 0;
    virtual void drawContent(DrawListBuilder& builder) const = 0;

private:
    friend class Clip;
    friend class Container;
    friend class DrawListBuilder;

    Rect boundsUnder(const Matrix& matrix) const;
    Pick pick(Point pointInParent);
    void changePose(const Pose& pose);
    std::vector<DisplayObject*> lineage();
    /// Tells the subtree if it has come onto the stage or left it.
    virtual void announce(bool onStage);

    void* findListeners(const void* type) const;

    template <class Record>
    Signal<Record&>& listeners(const EventType<Record>& type) {
        if (!findListeners(&type)) listeners_.emplace_back(&type, std::make_shared<Signal<Record&>>());
        return *static_cast<Signal<Record&>*>(findListeners(&type));
    }

    template <class Record, class... Payload>
    void send(const EventType<Record>& type, const std::vector<DisplayObject*>& route, Payload&&... payload) {
        Record event{Event{}, std::forward<Payload>(payload)...};
        event.target_ = this;
        for (const DisplayObject* object : route) {
            if (auto* signal = static_cast<Signal<Record&>*>(object->findListeners(&type))) {
                signal->emitUntil([&] { return event.consumed_; }, event);
            }
            if (event.stopped_) return;
        }
    }

    int id_;
    std::string name_;
    Container* parent_ = nullptr;  // which clears it when it ends
    Pose pose_;
    Matrix matrix_;
    Smoothing smoothing_;
    double alpha_ = 1;
    ColourTransform colourTransform_;
    std::optional<Rect> window_;
    Weak<DisplayObject> mask_;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> listeners_;  // a Signal for each type of event
    bool visible_ = true;
    bool group_ = false;
    bool shade_ = false;
    bool eraser_ = false;
    bool isMask_ = false;
    bool ignoresTouches_ = false;
    bool posedByCode_ = false;
    bool announcedOnStage_ = false;
};

}  // namespace runtime
