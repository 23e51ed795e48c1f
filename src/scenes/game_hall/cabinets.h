#pragma once

#include "play/objects/holder.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// An arcade cabinet. It swallows a coin, gives it back to where it came from, and asks for its game.
class Cabinet : public DropContainer {
public:
    /// `game` is the class name of a mini-game.
    Cabinet(const Symbol& art, std::string game);

    void handleDrop(InteractiveObj& coin) override;

private:
    bool canAcceptItem(const Landing& at) const override;
    void startGame();

    std::string game_;
    Clip& slot_ = child("ani");
    Clip& bubbles_ = child("paopao");
    Weak<InteractiveObj> lastCoin_;
};

/// The robot that holds the flying game. Its eyes follow the two levers at its feet.
class MiniGameJumpStore final : public Cabinet {
public:
    enum Direction { LEFT = -1, RIGHT = 1 };

    explicit MiniGameJumpStore(const Symbol& art);

    /// The one built last; null once its hall has been left.
    static MiniGameJumpStore* getInstance();

    /// A lever has been pulled. Opposite pulls in quick succession make the robot dizzy.
    void doAction(Direction dir);

private:
    struct Pull {
        Direction dir;
        Millis time;
    };

    Clip& eyes_ = child("eyes");
    std::optional<Pull> lastPull_;
};

}  // namespace game_hall
