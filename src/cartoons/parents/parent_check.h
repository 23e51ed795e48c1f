#pragma once

#include "cartoons/vocabulary.h"
#include "runtime/clip.h"

namespace cartoons {

/// The parental gate: a small sum, and five answers to pick from.
class ParentCheck final : public Service<ParentCheck> {
public:
    /// The view belongs in a layer whose units are the screen's pixels.
    void init(Clip& view);

    /// Runs `guarded` a second after the right answer. Without a view nothing is asked, and nothing runs.
    void show(Callback<> guarded);
    void hide();

private:
    static constexpr int OPTIONS = 5;

    void layout();
    void ask();
    void onAnswer(int answer);
    void pass();
    void write(std::string_view field, std::string_view text) const;

    std::shared_ptr<Clip> view_;
    std::array<int, OPTIONS> answers_{};
    int sum_ = 0;
    Callback<> guarded_;
    Scope checking_;
};

}  // namespace cartoons
