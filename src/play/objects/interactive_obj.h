#pragma once

#include "play/objects/grip.h"
#include "play/objects/motion.h"
#include "play/objects/scene_item.h"

namespace play {

/// What tells one kind of movable thing from another. Most need no more than a row in their folder's table:
/// `library.bind<FoodItem>("ui.youxiting.Cake1", Traits{.bottomOffset = -20});`
struct Traits {
    ThingType type = TYPE_NONE;
    double bottomOffset = 0;       ///< from its bottom edge to the foot on which surfaces stand it
    bool canReborn = true;         ///< if not, it is gone for good when used up
    double inHandLimit = 50;       ///< the widest it stays in a character's hand
    double inHandRotation = 0;     ///< in the left hand; the right one mirrors it
    int gravity = 1;               ///< -1 for a thing that floats
    bool destroyable = true;       ///< whether a bin takes it
    double selectedScale = 1.2;    ///< under a finger
    std::optional<Rect> areaRect;  ///< takes the place of its bounds, for touching and for placing
};

/// Anything that a child can pick up.
class InteractiveObj : public SceneItem, public Traits {
public:
    explicit InteractiveObj(const Symbol& art, const Traits& traits = {});

    bool isPerson() const { return type == TYPE_PERSON; }
    bool isFloating() const { return type == TYPE_BUBBLE || type == TYPE_BING_FANG_BALLOON; }
    /// A character's animal number; 0 for every other thing.
    virtual int skin() const { return 0; }

    /// The box by which it is placed, as `container` sees it. Its own scale and rotation play no part.
    Rect getValidRect(const DisplayObject& container) const;
    /// Its position as `container` sees it, also if either is culled.
    Point getPointIn(const DisplayObject& container) const;
    /// Goes on top in `container`, and stays where it is on the screen.
    void moveInto(Container& container);

    // Under a finger.

    virtual void doAction(ActionInfo action);
    /// The main game screen ends the drag of a thing that says yes.
    virtual bool isFrozed() const { return false; }
    /// Whether a finger is on it, deciding or dragging.
    bool isHeld() const { return grip_.isHeld(); }
    /// Starts a drag at once, for a thing that was just made under the finger.
    void prepare4Drag(TouchEvent& press, std::optional<Point> screenPoint = {});
    /// Hands it to the main game screen, silently, to be dragged by that finger.
    void startDrag(int finger, Point screenPoint);

    // Travelling by itself, in its parent's coordinates.

    /// `then` replaces any earlier one. It runs when the motion is over, also if it was stopped. A finger that comes
    /// down on the thing puts both off: a tap lets them go on, a drag forgets them.
    void moveTo(Point target, Callback<> then = {});
    void moveBy(Point offset, Callback<> then = {}) { moveTo(position() + offset, std::move(then)); }
    void stopMove() { motion_.clear(); }
    bool isMoving() const { return !motion_.isOver(); }
    /// Forgets its motion and what was to follow it, and stands upright at its natural size.
    void comeToRest();

    /// Has the scene drop it again where it is, anywhere but into `handler`.
    virtual void releaseSelf(const IDropHandler* handler = nullptr);
    void moveToAndRelease(Point target, const IDropHandler* handler = nullptr);
    /// The usual way for a holder to throw a thing off.
    virtual void moveByAndRelease(Point offset, const IDropHandler* handler = nullptr);

    // Being used up.

    /// Remembers where it lies now as its place of birth, unless it has one.
    void createBornInfo();
    /// Vanishes, and a second later falls back onto its place of birth. Without one it is gone for good.
    virtual void reborn();
    /// The first half of that: it waits there unseen, and is saved there, until `reborn`. False if it is gone for good.
    bool hideAtBirthplace();
    /// Removes it for good.
    virtual void destroyCompletlly();
    /// Stops taking touches.
    virtual void destroy();
    void doGC() override;

    // Gifts.

    /// A gift box takes its place and holds it. A packer of the gift box's own kind does nothing.
    void doPack(int packerType);
    /// Plays the wrapping animation over it.
    void giftIn();

protected:
    virtual void onDown(TouchEvent& press);
    virtual void handleAsClick();
    virtual void handleAsDrag();
    /// Runs at the start of a rebirth.
    virtual void reset() {}

    /// The box by which it is placed, in its own coordinates.
    virtual Rect validRect() const { return areaRect.value_or(bounds()); }
    /// The box that takes touches besides its pixels. It is asked for when the thing is first shown.
    virtual Rect touchShape() const { return areaRect.value_or(bounds()); }
    /// Asks for the touch shape again.
    void drawShape() { touchShape_ = touchShape(); }
    Pick pickContent(Point point) override;

private:
    struct BornInfo {
        Weak<Container> parent;
        Point position;
        double rotation = 0;
    };

    /// The rest of a journey that a finger has put off.
    struct Journey {
        Motion motion;
        Callback<> then;
    };

    void handleEnterFrame();
    void holdUp();
    void onTap();
    void forgetJourney();
    void followWater();
    /// It is on its way from where it lay, so it splashes if it comes into the water.
    void setOut() { wasInWater_ = false; }
    void doReborn();
    void leaveFloor();

    Motion motion_;
    Callback<> moveCompleteCallback_;
    std::optional<Journey> heldUp_;
    std::optional<Millis> thrownOffAt_;  ///< while it is on its way to be released
    Millis lastStamp_ = now();
    Grip grip_;
    TouchedPointItem unhandledTouch_;
    Rect touchShape_;
    std::string clickSound_;
    std::optional<BornInfo> bornInfo_;
    Weak<DisplayObject> waterWaveView_;
    std::optional<bool> wasInWater_;  ///< unknown until it is first seen or sets out
    Scope touchable_;
    Scope stepping_;
    Scope awaitingRebirth_;
};

}  // namespace play
