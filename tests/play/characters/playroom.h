#pragma once

#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "play/characters/person.h"
#include "play/characters/person_panel.h"
#include "play/finger_drag.h"
#include "play/objects/food_item.h"
#include "play/objects/wearables.h"
#include "play/symbols.h"
#include "runtime/library.h"
#include "sim/simulator.h"

namespace play {

/// A bare stage with the real characters, on which whatever is let go stays where it is.
class Playroom : public ::testing::Test, public Owner {
protected:
    static constexpr Point SPOT{900, 700};

    Playroom() { furnish(); }

    void relaunch() {
        sim.relaunch();
        furnish();
    }

    /// That animal, standing on the spot.
    Person& stand(int animal, Point place = SPOT) {
        Person& person = Person::getPerson(animal);
        room->addChild(person);
        person.setPosition(place);
        return person;
    }

    /// A thing that looks like glasses, with the middle of its box at `centre` from the spot.
    template <class T = InteractiveObj>
    T& thing(Point centre, const Traits& traits = {}) {
        return centred(room->add<T>(symbol("ui.glasses.Glass1"), traits), centre);
    }

    template <class T>
    T& centred(T& item, Point centre) {
        item.setPosition(item.position() + SPOT + centre - item.getValidRect(*room).centre());
        return item;
    }

    static bool drop(InteractiveObj& item, Person& person) {
        IDropHandler* handler = person.findHandler(item, nullptr);
        if (handler) handler->handleDrop(item);
        return handler;
    }

    InteractiveObj* dragged() const { return drag_->thing(); }
    /// The class paths of what has been given back to the scene since the last time.
    std::vector<std::string> givenBack() { return std::exchange(givenBack_, {}); }
    std::vector<std::string> sounds() { return sim.events().take(sim::Kind::Sound); }

    sim::Simulator sim{{.start = sim::bareStage({registerSymbols})}};
    Container* room = nullptr;

private:
    void furnish() {
        room = &stage().add();
        drag_.emplace(*room, [this](InteractiveObj& item, const IDropHandler* holder, Millis) {
            if (holder) givenBack_.emplace_back(item.classPath());
            item.moveInto(*room);
        });
    }

    std::optional<FingerDrag> drag_;
    std::vector<std::string> givenBack_;
};

}  // namespace play
