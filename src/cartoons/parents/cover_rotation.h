#pragma once

#include "cartoons/app_info.h"
#include "core/ticker.h"
#include "runtime/clip.h"

namespace cartoons {

/// Shows the covers of the more-apps page by turns: each stands a while and fades out, and the next fades in.
class CoverRotation final : public Owner {
public:
    /// A cover whose frame the clip lacks is left out. Without any, the clip is hidden.
    CoverRotation(Clip& view, const std::vector<Cover>& covers);

    bool isEmpty() const { return covers_.empty(); }
    /// Of the cover that is shown.
    std::string link() const { return isEmpty() ? "" : covers_[current_].link; }

    // It keeps its place while it is stopped.
    void start();
    void stop();

private:
    static constexpr Millis STANDING_TIME = 5000;

    enum class Step { Wait, FadeOut, FadeIn };

    struct Shown {
        int frame;
        std::string link;
    };

    void onTick(const TickInfo& tick);

    const std::shared_ptr<Clip> view_;
    std::vector<Shown> covers_;
    size_t current_ = 0;
    Step step_ = Step::Wait;
    Millis waitLeft_ = STANDING_TIME;
};

}  // namespace cartoons
