#include "desktop/screen_painter.h"

#include <optional>

#include "desktop/gpu_painter.h"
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

}  // namespace

std::unique_ptr<ScreenPainter> ScreenPainter::create(SDL_Renderer& renderer) {
    if (GpuPainter::canUse(renderer)) return std::make_unique<GpuPainter>(renderer);
    return std::make_unique<CairoScreenPainter>(renderer);
}

}  // namespace desktop
