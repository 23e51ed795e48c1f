#pragma once

#include <filesystem>
#include <optional>

#include "desktop/screen_painter.h"
#include "desktop/sdl.h"

namespace desktop {

/// The game's one window. It paints a picture only if it is not showing it already.
class Window {
public:
    explicit Window(const std::filesystem::path& icon);

    /// In the mouse's units.
    SDL_Point size() const;
    SDL_Point sizeInPixels() const;
    double refreshPeriod() const;

    /// Whether that took painting.
    bool show(runtime::DrawList picture);
    /// Notices when the window has lost its picture, or the renderer its textures.
    void handle(const SDL_Event& event);

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unique_ptr<ScreenPainter> painter_;
    std::optional<runtime::DrawList> shown_;
};

}  // namespace desktop
