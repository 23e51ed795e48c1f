#include "bench/screen.h"

#include "desktop/screen_painter.h"

namespace bench {

using desktop::SdlError;

Screen::Video::Video() {
    if (SDL_VideoInit("offscreen") != 0) throw SdlError("cannot start the offscreen driver");
    desktop::ScreenPainter::leaveOutDepth();  // as the game's window does
}

Screen::Screen()
    : window_(SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, 0)), renderer_(SDL_CreateRenderer(window_.get(), -1, 0)) {
    if (!renderer_) throw SdlError("cannot paint offscreen");
}

void Screen::finishFrame() const {
    // Drawing calls are only queued, and nobody waits for an offscreen frame. Reading a pixel back does.
    constexpr SDL_Rect CORNER{0, 0, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(renderer_.get(), &CORNER, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0) {
        throw SdlError("cannot finish a frame");
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace bench
