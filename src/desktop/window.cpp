/*
 * Opens the game's window and paints draw lists in it. The window stays hidden until the renderer,
 * painter and icon are ready. show() compares each list with the last one painted, and handle()
 * empties that memory when the screen's content is lost, which forces the next show() to paint.
 * Video is the first member, so SDL's video part starts before the window is made and ends after
 * it is destroyed.
 */
#include "desktop/window.h"

#include <algorithm>

#include <SDL_image.h>

namespace desktop {
namespace {

constexpr const char* TITLE = "Frolvane";
constexpr SDL_Point LARGEST_FIRST_SIZE{1920, 1080};
constexpr SDL_Point SMALLEST_SIZE{480, 270};
constexpr int USUAL_REFRESH_RATE = 60;

/// The design's shape, as large as leaves some of the desktop around it.
SDL_Point firstSize() {
    SDL_Rect desktop{0, 0, LARGEST_FIRST_SIZE.x, LARGEST_FIRST_SIZE.y};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // On a usable area of 1920 by 1040 the limits are 1920, 1600 and 1539, so the window becomes
    // 1539 by 865.
    const int width = std::min({LARGEST_FIRST_SIZE.x, desktop.w * 5 / 6, desktop.h * 5 / 6 * 16 / 9});
    return {width, width * 9 / 16};
}

SDL_Window* openWindow() {
    const SDL_Point size = firstSize();
    SDL_Window* window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw SdlError("cannot open a window");
    return window;
}

}  // namespace

Window::Video::Video() {
    // SDL reads hints such as these while it starts, so they are set before the video part is
    // initialised.
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // a child's first click counts too
    // Otherwise a touch would also arrive as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot reach the display");
    // Finding no display, SDL would go on with a window that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("there is no display");
    }
    SDL_StopTextInput();  // or an on-screen keyboard may come up
    ScreenPainter::leaveOutDepth();
}

Window::Window(const std::filesystem::path& icon)
    : window_(openWindow()), renderer_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) throw SdlError("cannot paint in the window");
    painter_ = ScreenPainter::create(*renderer_);

    // A missing or unreadable icon is no error; the window then keeps the system's own.
    if (const Handle<SDL_Surface, SDL_FreeSurface> picture{IMG_Load(icon.c_str())}) {
        SDL_SetWindowIcon(window_.get(), picture.get());
    }
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_ShowWindow(window_.get());
}

SDL_Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
    return size;
}

double Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // In milliseconds: 60 Hz gives about 16.7. Some displays report a rate of 0, which must not
    // become a divisor.
    return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE);
}

bool Window::show(runtime::DrawList picture) {
    // An empty shown_ equals no list, so the first picture is always painted.
    if (picture == shown_) return false;
    shown_ = std::move(picture);
    painter_->paint(*shown_);
    SDL_RenderPresent(renderer_.get());
    return true;
}

void Window::handle(const SDL_Event& event) {
    const bool reset = event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET;
    const bool uncovered = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    // A reset can destroy textures, so the painter must let go of its own before it paints again.
    if (reset) painter_->forget();
    if (reset || uncovered) shown_.reset();
}

}  // namespace desktop
