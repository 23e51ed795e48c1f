/*
 * Drives the game with random touches for a given time and checks that no character gets lost or
 * doubled. Visits to one scene alternate with ways of leaving it: by the back buttons, with or
 * without a relaunch, or with the disk failing midway. Within a visit, a typical turn lets one
 * finger press, move a step or lift, with its state kept in `fingers_`. The random choices draw on
 * the one seeded generator, so an added or reordered roll changes the rest of the game for a given
 * seed.
 */
#include "park/random_player.h"

#include "core/data_manager.h"
#include "core/game_data.h"
#include "play/characters/person_panel.h"
#include "play/objects/cast.h"
#include "shell/game/game_app.h"

namespace park {
namespace {

using namespace runtime;

constexpr Millis LONGEST_VISIT = 120'000;
constexpr int MOST_TAPS_TO_GET_BACK = 40;

play::Store* openStore() {
    return shell::GameApp::getInstance().curStore();
}

bool isTouchable(const DisplayObject& object) {
    // Only the middle of the bounds is tried, so a button counts as out of reach if something
    // covers just that point.
    return object.isShown() && stage().hitTest(object.screenBounds().centre()).isWithin(object);
}

/// Those that a finger can reach now.
std::vector<DisplayObject*> backButtons() {
    auto buttons = allIn(stage());
    std::erase_if(buttons, [](const DisplayObject* object) {
        const auto isNamed = [&](const char* word) { return object->name().find(word) != std::string::npos; };
        // "btnClose" passes and so does "back" itself, but "backdrop" does not. The order of the
        // display is kept, and callers tap the last of the list.
        return !(isNamed("Back") || isNamed("Close") || object->name() == "back") || !isTouchable(*object);
    });
    return buttons;
}

}  // namespace

void RandomPlayer::play(int sceneNumber, Millis duration) {
    for (Millis played = 0; played < duration;) {
        openScene(sceneNumber);
        countCharacters("on arriving");
        const Millis start = now();
        // The added millisecond keeps a visit from having no length. With 5000 left and a roll of
        // 80000 the visit is given 5001.
        visit(std::min(duration - played, roll(0, LONGEST_VISIT)) + 1);
        // Counts the visit with its closing wait, but not the time spent on opening and leaving.
        played += now() - start;
        // One visit in four ends in a kill, which relaunches by itself. Of the others one in four
        // is followed by a plain relaunch, three in sixteen overall.
        if (oneIn(4)) {
            killWhileLeaving();
        } else {
            findTheWayBack();
            if (oneIn(4)) game_.relaunch();
        }
    }
    // Opens the scene once more, so that what the last leave stored is checked too.
    openScene(sceneNumber);
    countCharacters("at the end");
    leave();
}

void RandomPlayer::visit(Millis duration) {
    // A press may close the scene in the middle of a visit. The weak reference then becomes null,
    // which ends the loop and skips the count.
    const Weak<play::Store> store = openStore();
    for (const Millis end = now() + duration; now() < end && store;) {
        act();
        game_.wait(std::floor(oneIn(60) ? roll(0, 3000) : roll(0, 40)));
    }
    // Done even if the scene has gone, so that no finger is still down when the next step begins.
    liftAll();
    if (!store) return;
    game_.wait(4000);  // for rides, drops and curtains to end
    if (store) countCharacters("after playing");
}

void RandomPlayer::act() {
    if (oneIn(1500)) {
        game_.background();
        // The fingers are forgotten, not lifted, so the next turn of each is a new press.
        fingers_ = {};
        game_.wait(std::floor(roll(0, 5000)));
        return game_.foreground();
    }
    if (oneIn(3000)) {
        const auto buttons = backButtons();
        // The number is one past the last of `fingers_`, so this tap can come while all five are
        // down.
        if (!buttons.empty()) game_.tap(buttons.back()->screenBounds().centre(), fingers_.size());
        return;
    }
    // The first fingers are the busiest, so that long, calm drags happen too.
    const int finger = static_cast<int>(std::pow(roll(0, 1), 3) * fingers_.size());
    // The cube favours low numbers: a roll of 0.5 becomes 0.125, times 5 is 0.625, which is finger
    // 0. That finger gets about 58 turns in a hundred, the last one about 7.
    fingers_[finger].isDown ? wander(finger) : press(finger);
}

void RandomPlayer::press(int finger) {
    // Of a hundred presses about 3 go to the tray's button, 22 to a character, 35 to something
    // interactive, 25 to any item and 15 anywhere. Apart from the button, one in five is a tap,
    // having its goal where it starts; most others head for something that takes drops.
    const double kind = roll(0, 100);
    Point at = pointIn(stage().screen());
    if (kind < 3) {
        at = play::PersonPanel::getInstance().child("btn").screenBounds().centre();
    } else if (kind < 25) {
        at = pointOnAny<play::Person>();
    } else if (kind < 60) {
        at = pointOnAny<play::InteractiveObj>();
    } else if (kind < 85) {
        at = pointOnAny<play::SceneItem>();
    }
    fingers_[finger] = {true, at,
                        kind < 3 || oneIn(5) ? at
                        : oneIn(5)           ? pointIn(stage().screen())
                                             : pointOnAny<play::IDropHandler>()};
    game_.down(at, finger);
}

void RandomPlayer::wander(int finger) {
    auto& [isDown, at, goal] = fingers_[finger];
    // Reached one turn after the last move, or on the first turn of a tap. The exact comparison
    // works because the final step below sets `at` to the goal itself.
    if (at == goal) {
        isDown = false;
        return game_.up(at, finger);
    }
    const double stride = roll(10, 250);
    // From (0, 0) to (300, 400) the distance is 500, so a stride of 100 leads to (60, 80).
    at = distance(at, goal) <= stride ? goal : at + (goal - at) * (stride / distance(at, goal));
    game_.move(at, finger);
}

void RandomPlayer::liftAll() {
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        if (std::exchange(fingers_[finger].isDown, false)) game_.up(fingers_[finger].at, finger);
    }
}

void RandomPlayer::findTheWayBack() {
    // Leaving is over when no scene is open and the layer is empty too. Once the scene has gone,
    // the rounds only wait for the layer. Forty rounds of 3.5 seconds are the limit.
    for (int taps = 0; openStore() || core::GameData::getInstance().zcLayer->numChildren() > 0; ++taps) {
        if (taps == MOST_TAPS_TO_GET_BACK) throw Stuck("there is no way back to the selector");
        const auto buttons = backButtons();
        if (openStore())
            game_.tap(buttons.empty() ? pointIn(stage().screen()) : buttons.back()->screenBounds().centre());
        game_.wait(3500);
    }
}

// Leaves with a disk that stops taking changes at a random moment, then relaunches and compares
// the records. Those written while leaving must all have their old values or all their new ones.
void RandomPlayer::killWhileLeaving() {
    using Step = sim::Disk::Step;
    core::DataManager& store = core::DataManager::getInstance();
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& key : store.keys()) before[key] = store.readData(key);

    // The store traces each key and value that it is given.
    std::map<std::string, std::string> after;
    Scope tracing;
    logLines().add({tracing, [&](Severity severity, std::string_view line) {
                        constexpr std::string_view SUBJECT = "[DataManager] ";
                        // The first comma ends the key, and the value may hold more:
                        // "[DataManager] a,1,2" gives key "a" and value "1,2". If a key is written
                        // twice, the last value counts.
                        const size_t comma = line.find(',');
                        if (severity != Severity::Trace || !line.starts_with(SUBJECT) || comma == line.npos) return;
                        const std::string key(line.substr(SUBJECT.size(), comma - SUBJECT.size()));
                        // A game's best score is stored by itself, when the game ends.
                        if (!key.ends_with("_score")) after[key] = line.substr(comma + 1);
                    }});

    // A leave of a few records makes a handful of changes, the first leave of a scene some forty.
    game_.device().disk.fails = [changes = std::floor(roll(0, 8))](Step step, std::string_view) mutable {
        // Reads go on working, so the game can carry on leaving. Only renames and removals use up
        // the count, but once it is 0 every other step fails too. With a count of 2 the second
        // rename still succeeds and nothing after it does.
        if (step == Step::Read) return false;
        if (changes <= 0) return true;
        changes -= step == Step::Rename || step == Step::Remove;
        return false;
    };
    sim::EventRecord& events = game_.events();
    // Earlier warnings are set aside so that the filter below drops only those of this leave. They
    // go back in first, which keeps the order.
    const std::vector<std::string> earlier = events.take(sim::Kind::Warning);
    findTheWayBack();
    tracing.cancel();
    // Quits while the disk still fails, so that shutting down cannot complete the save. The
    // failures end before the relaunch, which needs a working disk.
    game_.quit();
    game_.device().disk.fails = {};

    // A killed game says nothing of the writes that it did not make.
    std::vector<std::string> warnings = events.take(sim::Kind::Warning);
    std::erase_if(warnings, [](const std::string& line) { return line.starts_with("[Files] can't"); });
    for (const auto& line : earlier) events.add(sim::Kind::Warning, line);
    for (const auto& line : warnings) events.add(sim::Kind::Warning, line);

    game_.relaunch();
    if (!game_.waitUntil([] { return core::DataManager::getInstance().isReady(); })) throw Stuck("no save store");
    // For a key that did not exist before, `before` gives an empty optional, so the record must
    // still be absent.
    const auto isAsItWas = [&](const auto& write) { return core::readData(write.first) == before[write.first]; };
    const auto isAsItBecame = [&](const auto& write) { return core::readData(write.first) == write.second; };
    // If nothing was written, both tests hold and nothing is thrown. A record whose new value
    // equals its old one fits either side.
    if (!std::ranges::all_of(after, isAsItWas) && !std::ranges::all_of(after, isAsItBecame)) {
        throw Stuck("a kill while leaving has left some records as they were and others as they became");
    }
}

void RandomPlayer::countCharacters(std::string_view when) const {
    for (int animal = 1; animal <= play::Cast::SIZE; ++animal) {
        if (animal == play::A_GIRAFFE) continue;
        const play::Person& character = person(animal);
        int places = isInTray(animal);
        for (play::SceneItem* item : scene().sceneItems()) {
            for (const auto* part : allIn<play::SceneItem>(*item)) {
                // A holder counts only if it keeps a character that is not inside it as an object.
                // A character sitting in its holder is found as itself, and the holder adds
                // nothing, so the sum stays 1.
                places += part == &character || (part->keepsCharacter(animal) && !character.isWithin(*part));
            }
        }
        if (places != 1) throw Stuck(concat(when, ", character ", animal, " is in ", places, " places"));
    }
}

Point RandomPlayer::pointIn(const Rect& area) {
    return {roll(area.left(), area.right()), roll(area.top(), area.bottom())};
}

template <class T>
Point RandomPlayer::pointOnAny() {
    std::vector<const DisplayObject*> candidates;
    for (const DisplayObject* object : allIn<play::SceneItem>(stage())) {
        if (object->as<T>()) candidates.push_back(object);
    }
    if (candidates.empty()) return pointIn(stage().screen());
    // The choice includes items out of view. For those the intersection is empty and any point of
    // the screen is taken instead.
    const Rect seen = candidates[dice_() % candidates.size()]->screenBounds().intersection(stage().screen());
    return pointIn(seen.empty() ? stage().screen() : seen);
}

}  // namespace park
