#pragma once

#include "minigames/vocabulary.h"
#include "runtime/clip.h"
#include "runtime/shape.h"

namespace minigames {

/// What a run ends on: the game dimmed, and over it a panel with the score, the best score and two buttons.
class GameResultPage final : public Container {
public:
    /// The two buttons. Neither bubbles.
    static constexpr EventType<Event> BACK{"Back"};
    static constexpr EventType<Event> RESTART{"Restart"};

    std::string_view classPath() const override { return "GameResultPage"; }

    /// Dims the whole playfield, and so keeps all touches from what lies beneath.
    void doLayout(const Rect& viewport);
    /// `best` is the best score from before this run.
    void showResult(int score, int best);

private:
    std::shared_ptr<Clip> makePanel(std::string_view classPath);

    Shape& dimmer_ = add<Shape>();
    Container& holder_ = add();
    std::shared_ptr<Clip> bestPanel_;
    std::shared_ptr<Clip> resultPanel_;
};

}  // namespace minigames
