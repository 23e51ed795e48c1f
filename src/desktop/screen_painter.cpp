#include "desktop/screen_painter.h"

#include <optional>

#include <malloc.h>

#include "desktop/gpu_painter.h"
#include "desktop/texture_uploads.h"
#include "runtime/bitmap_painter.h"

namespace desktop {
namespace {

using namespace runtime;

/// Paints the whole frame with Cairo, and has the renderer show it.
class CairoScreenPainter final : public ScreenPainter {
public:
    explicit CairoScreenPainter(SDL_Renderer& renderer) : renderer_(renderer) {}

    void paint(const DrawList& list, Colour background) override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
        if (!frame_ || frame_->width() != size.x || frame_->height() != size.y) {
            frame_.emplace(size.x, size.y);
            texture_ = makeTexture(renderer_, size.x, size.y, SDL_TEXTUREACCESS_STREAMING);
        }
        runtime::paint({draw::Fill{.rect = frame_->core(), .colour = background}}, *frame_);
        runtime::paint(list, *frame_);
        upload(*frame_, texture_.get());
        SDL_RenderCopy(&renderer_, texture_.get(), nullptr, nullptr);
    }

    void forget() override {
        frame_.reset();
        texture_.reset();
    }

private:
    SDL_Renderer& renderer_;
    std::optional<Picture> frame_;
    Texture texture_;
};

/// A driver that paints in software takes a megabyte or two of the heap for each frame and gives it back. Were that
/// returned to the system, the next frame would fault on each of its pages again.
void keepFreedHeap() {
#ifdef __GLIBC__
    constexpr int KEPT = 16 << 20;
    // Larger blocks keep pages of their own, so that their coming and going leaves no holes. Setting the one
    // threshold stops the C library moving the other, so both are set.
    constexpr int OWN_PAGES = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, KEPT);
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES);
#endif
}

}  // namespace

std::unique_ptr<ScreenPainter> ScreenPainter::create(SDL_Renderer& renderer) {
    keepFreedHeap();
    if (GpuPainter::canUse(renderer)) return std::make_unique<GpuPainter>(renderer);
    return std::make_unique<CairoScreenPainter>(renderer);
}

void ScreenPainter::leaveOutDepth() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace desktop
