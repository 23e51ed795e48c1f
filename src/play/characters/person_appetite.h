#pragma once

#include "core/food_listener.h"
#include "play/characters/mood.h"
#include "play/objects/landing.h"

namespace play {

class EatMouth;
class Person;

/// A character's interest in food: it watches what is dragged near with an open mouth, and eats what comes close
/// enough.
class PersonAppetite final : public Owner {
public:
    explicit PersonAppetite(Person& person);

    /// From now on. The character knows which animal it is.
    void watchForFood();
    void registerMouth(EatMouth& mouth);
    /// Opens the mouth or chews, if the mood calls for it.
    void moveMouth(Mood mood);
    /// Eats a food that was let go at the mouth. False for everything else.
    bool swallow(InteractiveObj& item, const Landing& at);

private:
    void onFoodMove(const FoodMove& move);
    void bite(InteractiveObj& food);
    void chew();
    /// Turns the pupils towards a point of the screen. Without one they rest, and the face is the normal one again.
    void eyePointTo(std::optional<Point> point);
    /// Tells every character that is still waiting that the food is gone.
    void clearFood();

    Person& person_;
    Clip& eatAniView_;
    Weak<EatMouth> mouth_;
};

}  // namespace play
