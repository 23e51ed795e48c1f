#pragma once

#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "play/characters/person.h"
#include "play/characters/person_panel.h"
#include "play/objects/food_item.h"
#include "play/objects/wearables.h"
#include "play/symbols.h"
#include "runtime/library.h"
#include "sim/simulator.h"

namespace play {

/// A bare stage with the real characters, and the least of a game screen: one drag, and a floor that keeps all.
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

    /// The class paths of what has been given back to the scene since the last time.
    std::vector<std::string> givenBack() { return std::exchange(givenBack_, {}); }
    std::vector<std::string> sounds() { return sim.events().take(sim::Kind::Sound); }

    sim::Simulator sim{{.start = sim::bareStage({registerSymbols})}};
    Container* room = nullptr;
    Weak<InteractiveObj> dragged;

private:
    void furnish() {
        room = &stage().add();
        stage().on(DRAG_START, {*this, [this](DragEvent& drag) {
                                    dragged = drag.touchedPointItem.view;
                                    dragged->moveInto(*room);
                                    grip_ = dragged->position() - drag.touchedPointItem.curPoint;
                                    dragged->doAction(ActionInfo::DragStart);
                                }});
        stage().on(TOUCH_MOVE, {*this, [this](TouchEvent& move) {
                                    if (!dragged) return;
                                    dragged->setPosition(move.point + grip_);
                                    dragged->doAction(ActionInfo::DragMove);
                                }});
        stage().on(TOUCH_UP, {*this, [this] {
                                  if (const auto item = std::exchange(dragged, {}))
                                      item->doAction(ActionInfo::DragStop);
                              }});
        stage().on(DRAG_DROP, {*this, [this](DragEvent& drag) {
                                   givenBack_.emplace_back(drag.touchedPointItem.view->classPath());
                                   drag.touchedPointItem.view->moveInto(*room);
                               }});
    }

    Point grip_;
    std::vector<std::string> givenBack_;
};

}  // namespace play
