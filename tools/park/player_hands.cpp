/*
 * Finds things in the open scene, works out where on the screen a press would reach them, and
 * drives the simulated fingers there. Lookups work in scene points, while touches need screen
 * points, so what is out of view is first scrolled to. A drag runs through `pickUp`, `holdAt` and
 * `letGo` in that order for one finger. Between these calls `hands_` keeps what the finger holds
 * and where it last was.
 */
#include "core/mouse_touch.h"
#include "park/player.h"
#include "play/characters/person_panel.h"
#include "play/floor/day_night.h"
#include "play/floor/measures.h"
#include "shell/game/game_app.h"

// How the player finds and handles things.

namespace park {
namespace {

using namespace runtime;

constexpr double CALM_ZONE = 0.3;  // of the screen's width, either side of its middle: no edge scrolling there

/// The point of `area` nearest its middle at which a press goes to something that `suits`.
std::optional<Point> search(const Rect& area, const std::function<bool(DisplayObject&)>& suits) {
    // Gives a grid of 33 by 33 points. With an area 330 wide the step is 10, so the outermost
    // points lie 160 from the middle and 5 inside the edge.
    constexpr int RINGS = 16;
    if (area.empty()) return std::nullopt;
    const Point step = Point{area.width, area.height} / (2 * RINGS + 1);
    for (int ring = 0; ring <= RINGS; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked in full, the rows between only at their
            // two ends, so no point is tried twice. Ring 0 has only row 0, which takes the step of
            // 1; a step of `2 * ring` would be 0 there and never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point = area.centre() + Point{column * step.x, row * step.y};
                if (suits(stage().hitTest(point))) return point;
            }
        }
    }
    return std::nullopt;
}

template <class T>
T* selfOrAncestor(DisplayObject& object) {
    return object.as<T>() ? object.as<T>() : object.ancestor<T>();
}

// On a screen 1000 wide, x is calm between 200 and 800, both ends excluded.
bool isCalm(double screenX) {
    return std::abs(screenX - stage().screen().centre().x) < stage().screen().width * CALM_ZONE;
}

}  // namespace

std::vector<DisplayObject*> Player::findAll(std::string_view classPath) const {
    std::vector<DisplayObject*> found;
    for (play::SceneItem* item : scene().sceneItems()) {
        std::ranges::copy_if(allIn(*item), std::back_inserter(found),
                             [&](const DisplayObject* object) { return object->classPath() == classPath; });
    }
    // Things at the same x keep the order in which the scene lists them. An index given to `find`
    // counts in this order, so it may mean another object once things have moved.
    std::ranges::stable_sort(found, {}, [&](const DisplayObject* object) { return scenePoint(*object).x; });
    return found;
}

bool Player::isInTray(int animal) {
    return person(animal).isWithin(play::PersonPanel::getInstance());
}

Point Player::scenePoint(const DisplayObject& object, Point local) const {
    // What is out of view is the root of its own tree, and keeps its place on the floor.
    const bool isCulled = !object.isOnStage() && !object.isWithin(scene());
    return (isCulled ? object.localToGlobal(local) : object.localTo(scene(), local)) - Point{play::FLOOR_MARGIN, 0};
}

void Player::bringIntoView(const DisplayObject& object) {
    const auto* store = onStage<play::Store>();
    if (object.isOnStage() && !(store && object.isWithin(*store))) return;  // it does not move with the scene
    // An object that is culled is not on the stage, so it gets past the return above and is
    // scrolled to. The middle of its bounds decides, not its origin, which may lie elsewhere.
    const Point middle = scenePoint(object, object.bounds().centre());
    if (!isCalm(onScreen(middle).x)) look(middle.x);
}

Point Player::touchPoint(const DisplayObject& object) const {
    const Rect area = object.screenBounds().intersection(stage().screen());
    // Refuses a press that would go to another item held by `object`. If a holder has a character
    // in it, the nearest item of a hit on the character is the character, and the holder is not
    // within that. Only when no such point is found does the second search accept any part of the
    // object.
    const auto isItself = [&](DisplayObject& hit) {
        const DisplayObject* item = selfOrAncestor<play::SceneItem>(hit);
        return hit.isWithin(object) && (!item || object.isWithin(*item));
    };
    if (const auto point = search(area, isItself)) return *point;
    if (const auto point = search(area, [&](DisplayObject& hit) { return hit.isWithin(object); })) return *point;
    throw Stuck(concat("no press reaches \"", object.classPath(), "\" named \"", object.name(), "\""));
}

Point Player::backgroundPoint() const {
    const play::Store& floor = scene();
    // The hit must belong to the scene but to no item and not to the day and night switcher.
    const auto isBackground = [&](DisplayObject& hit) {
        return hit.isWithin(floor) && !selfOrAncestor<play::SceneItem>(hit) &&
               !selfOrAncestor<play::DayNightSwitcher>(hit);
    };
    if (const auto point = search(stage().screen(), isBackground)) return *point;
    throw Stuck("no background is in view");
}

void Player::tap(const DisplayObject& object) {
    // Must come first, as `touchPoint` searches only the part of the object that is on the screen.
    bringIntoView(object);
    game_.tap(touchPoint(object));
}

void Player::setTrayOpen(bool open) {
    const auto& tray = play::PersonPanel::getInstance();
    if (tray.isOpen() == open) return;
    // `pickUp` closes the tray while its own finger still holds the character, so the button needs
    // a finger of its own.
    game_.tap(touchPoint(tray.child("btn")), SPARE_FINGER);
    game_.wait(500);
    if (tray.isOpen() != open) throw Stuck("the tray's button does not answer");
}

/// Gives where the finger then is.
Point Player::pullFromTray(const play::Person& character, int finger) {
    constexpr Millis SHUFFLE = 1500;  // the tray takes no touches while its row moves by itself
    const Rect screen = stage().screen();
    setTrayOpen(true);
    game_.wait(SHUFFLE);
    // Only x matters here: the screen is narrowed by a twentieth on either side and made very much
    // taller. On a screen 1200 wide the character's origin has to lie between 60 and 1140.
    for (int slides = 0; !screen.inflated(-screen.width / 20, 1e4).contains(character.localToGlobal()); ++slides) {
        if (slides == play::ANIMAL_COUNT) throw Stuck("the tray does not slide");
        const Point from{screen.centre().x, screen.height - 10};
        // Positive when the character is left of the middle, so that the row is dragged to the
        // right. On a screen 1200 wide, a character at 1500 would need -900, which is cut to -400
        // so that the finger stays on the screen; further slides do the rest.
        const double dx = std::clamp(from.x - character.localToGlobal().x, -screen.width / 3, screen.width / 3);
        game_.down(from, finger);
        game_.slide(from, from + Point{dx, 0}, 200, finger);
        game_.up(from + Point{dx, 0}, finger);
        game_.wait(SHUFFLE);
    }
    // Takes hold 120 of the character's own units above its origin, then pulls upwards by a
    // quarter of the screen.
    const Point from{character.localToGlobal().x, character.localToGlobal({0, -120}).y};
    game_.down(from, finger);
    game_.slide(from, from - Point{0, screen.height / 4}, 100, finger);
    const Point to = screen.centre();  // where it neither covers the tray's button nor scrolls the scene
    game_.move(to, finger);
    if (core::MouseTouch::isNative()) setTrayOpen(false);  // a mouse has no second finger
    return to;
}

play::InteractiveObj& Player::pickUp(const DisplayObject& source, int finger) {
    const Container& carried = shell::GameApp::getInstance().dragLayer();
    // A drag shows itself by a new child in the drag layer. The layer's last child is then what
    // the finger holds, which need not be `source`.
    const int before = carried.numChildren();
    const std::string what = concat("\"", source.classPath(), "\" named \"", source.name(), "\"");

    Point point;
    if (const auto* character = source.as<play::Person>(); character && isInTray(character->skin())) {
        point = pullFromTray(*character, finger);
    } else {
        bringIntoView(source);
        game_.down(point = touchPoint(source), finger);
    }
    game_.wait(550);  // a thing that is dropped twice within half a second passes every holder by
    if (carried.numChildren() == before) {
        // Lifts the finger before throwing, so that it is not left down. `hands_` gets no entry in
        // this case.
        game_.up(point, finger);
        throw Stuck("a press on " + what + " starts no drag");
    }
    hands_[finger] = {carried.children<play::InteractiveObj>().back(), point};
    return *hands_[finger].thing;
}

void Player::moveHand(int finger, Point to) {
    // The stored point must follow each move, since `holdAt` reckons the grip from it and `letGo`
    // releases there. A finger without an entry makes `at` throw.
    game_.move(hands_.at(finger).point = to, finger);
}

void Player::holdAt(Point inScene, int finger) {
    const Hand& hand = hands_.at(finger);
    if (!hand.thing) throw Stuck("the finger holds nothing any more");
    // The finger rarely sits on the thing's origin, and this offset is kept throughout. With the
    // finger at (500, 300) and the origin at (480, 340) it is (20, -40), so to bring the origin to
    // (600, 400) the finger goes to (620, 360).
    const Point grip = hand.point - hand.thing->localToGlobal();
    const auto goal = [&] { return onScreen(inScene) + grip; };
    // Worked out afresh at each call, since the goal shifts on the screen as the scene scrolls.
    // Near the ends of the scene the goal may never become calm, so it is also enough that the
    // scene can move no further.
    const auto isInReach = [&] { return isCalm(goal().x) || std::abs(wayTo(inScene.x)) < 1; };

    if (!isInReach()) {
        // Waits at the left edge if the scene has to move right, else at the right edge, until the
        // goal is in reach.
        moveHand(finger, {wayTo(inScene.x) > 0 ? 0 : stage().screen().right(), 0});
        await("the scene to scroll", isInReach);
    }
    moveHand(finger, goal());
}

void Player::letGo(int finger) {
    game_.up(hands_.at(finger).point, finger);
    hands_.erase(finger);
}

void Player::carry(const DisplayObject& source, Point inScene) {
    pickUp(source);
    holdAt(inScene);
    letGo();
}

void Player::carry(const DisplayObject& source, const DisplayObject& target, Point inTarget) {
    pickUp(source);
    // Time passes during the pick-up, so the target's place is read only after it.
    holdAt(scenePoint(target, inTarget));
    letGo();
}

}  // namespace park
