#pragma once

#include "cartoons/app_info.h"
#include "cartoons/singleton.h"
#include "device/screen.h"
#include "runtime/clip.h"

namespace cartoons {

/// Runs the cartoon corner: builds its views, opens and closes it over the game, and announces each new cartoon once.
class MoviesController final : public Singleton<MoviesController> {
public:
    /// Fetches the interface package, once. If that fails there is no corner in this launch.
    void load(const std::string& url, Container& container, Episodes movies, MovieSetting setting);
    bool isReady() const { return isReady_; }

    const MovieSetting& getMovieSetting() const { return setting_; }
    const Episodes& getMoviesConfig() const { return movies_; }

    /// Hides and silences the game, and shows the list. It does nothing before the corner is ready or while it is open.
    void show();
    void hide();
    /// Goes from the list to the player. Episodes count from 1.
    void playVideo(int episode);

    /// The host's button that opens the corner. It is seen only when there is a corner to open.
    void bindVideoBtn(DisplayObject& button);
    void unbindVideoBtn();

    // Whether the popup may announce a new cartoon.
    void showNewVideoMessage();
    void stopShowNewVideo() { mayAnnounce_ = false; }

private:
    /// How the game was before the corner opened over it.
    struct Covered {
        device::Orientation orientation;
        std::vector<std::pair<Weak<DisplayObject>, bool>> visibilities;
    };

    void build(Clip& root);
    void announceIfNew();
    /// Whether the newest cartoon had not been announced until now.
    bool markAnnounced();

    Weak<Container> container_;
    Episodes movies_;
    MovieSetting setting_;
    bool isReady_ = false;
    bool mayAnnounce_ = false;
    std::optional<Covered> covered_;  // while the corner is open
    Weak<DisplayObject> button_;
    Scope buttonBound_;
};

}  // namespace cartoons
