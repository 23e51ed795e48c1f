#pragma once

#include "desktop/sdl.h"

namespace bench {

/// A full-HD window on SDL's offscreen driver.
class Screen {
public:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    Screen();

    SDL_Renderer& renderer() const { return *renderer_; }
    /// Presents the frame, and returns only once its pixels exist.
    void finishFrame() const;

private:
    struct Video {
        Video();
        ~Video() { SDL_VideoQuit(); }
    };

    Video video_;
    desktop::Handle<SDL_Window, SDL_DestroyWindow> window_;
    desktop::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace bench
