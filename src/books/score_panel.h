#pragma once

#include <span>

#include "books/vocabulary.h"
#include "runtime/clip.h"

namespace books {

/// The end of follow-read: the panel drops in, counts up to the score and shows the stars that it has earned.
class ScorePanel final : public Clip {
public:
    explicit ScorePanel(const Symbol& art);

    /// The score is the mean of the ratings in hundredths. `then` follows on the last frame.
    void present(std::span<const double> ratings, Callback<> then);
    void halt() { stepping_.cancel(); }

private:
    void step();
    /// Whether the number shown has reached the score.
    bool countUp();
    void stepStars();

    int score_ = 0;
    int shown_ = 0;
    Callback<> then_;
    Scope stepping_;
};

}  // namespace books
