#pragma once

#include "cartoons/parents/scrolling_page.h"

namespace cartoons {

/// The page of messages for parents, whose parts open the web pages that the configuration names.
class ParentCenter final : public Service<ParentCenter> {
public:
    /// After the configuration has arrived. The view belongs in a layer whose units are the screen's pixels.
    void init(Clip& view);
    void show();

private:
    void layout();

    std::optional<ScrollingPage> page_;
};

}  // namespace cartoons
