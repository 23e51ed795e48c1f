#pragma once

#include "promo/vocabulary.h"
#include "runtime/container.h"
#include "runtime/picture.h"

namespace promo {

/// The badge that lies over every promoted app's icon. All badges share one picture, which may come later than they do.
class MoreIcon final : public Container {
public:
    MoreIcon();

    static void onIconLoaded(std::shared_ptr<Picture> picture);
};

/// One promoted app in the column. It fetches its icon when it comes near the screen.
class IconItem final : public Container {
public:
    /// With an empty link it is an empty slot.
    IconItem(std::string iconUrl, std::string link);

    /// `viewport` is the screen, as the list sees it.
    void updateView(const Rect& viewport);
    void handleClick() const;

private:
    void onIconLoaded(std::shared_ptr<Picture> picture);

    std::string iconUrl_;
    std::string link_;
    bool isWaiting_ = false;  // for its turn to load
    Weak<Clip> indicator_;
    Weak<MoreIcon> badge_;
};

}  // namespace promo
