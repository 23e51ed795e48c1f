#pragma once

#include "core/ex_event.h"
#include "play/characters/person_panel_info.h"
#include "play/characters/tray_touches.h"
#include "runtime/clip.h"

namespace play {

class Person;

/// On the tray, not bubbling: -1 as it opens and 1 as it closes.
inline constexpr EventType<ExEvent<int>> PERSON_PANEL_MOVE{"PersonPanelMove"};

/// The tray at the foot of the screen, which holds the characters that are not in the scene, and owns all twenty.
class PersonPanel final : public Clip {
public:
    /// Makes the tray and its characters on first use. The package "main" must be loaded by then.
    static PersonPanel& getInstance();
    /// For the launch; everyone else uses `getInstance`.
    PersonPanel();

    /// The one character of an animal from 1 to 20, its ripple hidden.
    Person& getPerson(int animal);
    /// Every character stores its record.
    void savePerson();

    /// Refills the closed tray as `info` says, or else with everybody, but for `leftOut` and the giraffe.
    void initWithInfo(const std::optional<PersonPanelInfo>& info, const std::vector<Person*>& leftOut = {});
    /// Closes the tray, and says who is in it.
    PersonPanelInfo saveInfo();

    /// Takes a character that was let go low over the open tray, or wherever it is if `forced`.
    bool handlePerson(Person& person, bool forced = false);
    void addPerson(Person& person) { handlePerson(person, true); }

    /// It counts as closed until it has quite opened, and as open until it has quite closed.
    bool isOpen() const;
    void closePanel();
    /// Whether it has not been touched for ten seconds.
    bool isIdle() const;
    /// Where its button stands, in its parent's units, while it is closed: as it is while a scene rests.
    Rect closedButtonArea() const;

private:
    void fitToScreen();
    void layOutSoon();
    void layOut();
    void onButton();
    void openPanel();
    /// The characters pop up or duck, each in its own time.
    void bobCharacters(bool up);
    void pullOut(const TouchedPointItem& touch);

    Clip& btn_ = child("btn");
    Clip& personList_ = child("personList");
    std::vector<std::shared_ptr<Person>> personRefs_;  // by number
    TrayRow row_;
    TrayTouches touches_{*this, row_, {*this, &PersonPanel::pullOut}};
    Scope awaitingLayout_;
    int clickCount_ = 0;
    bool isCast_ = false;  // the characters have been given their animals
};

}  // namespace play
