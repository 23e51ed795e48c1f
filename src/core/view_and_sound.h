#pragma once

#include <map>
#include <string>

#include "core/vocabulary.h"
#include "runtime/display_object.h"

namespace core {

/// Binds endless effects to views, so that each is heard only while its view is on the screen.
class ViewAndSound final : public Service<ViewAndSound> {
public:
    ViewAndSound();

    /// Starts the loop at once, under `key` or else the sound's id. One that ducks turns the music down whenever it
    /// comes back into view.
    void addItem(DisplayObject& view, std::string_view sound, std::string_view key = {}, bool duck = false);
    /// Stops the loop and forgets it. The music stays as it is.
    void removeItem(std::string_view key);
    /// The same, but a loop that ducks gives the music back.
    void removeItemById(std::string_view key);

private:
    struct Item {
        Weak<DisplayObject> view;
        std::string sound;
        std::string idx;  ///< its key
        bool muteBg = false;
        bool soundOn = true;

        bool isInView() const;
        void turn(bool on);
    };

    void onTick();

    std::map<std::string, Item> items_;
};

}  // namespace core
