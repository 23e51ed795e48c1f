/*
 * Times a fixed picture painted with plain SDL calls, for comparison with the game's frames. The
 * textures are made once, and then each iteration copies them and waits for the frame to finish.
 */
#include "bench/reference.h"

#include <vector>

#include "bench/screen.h"

namespace bench {
namespace {

using Texture = desktop::Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr int PICTURES = 150;
constexpr int PICTURE_SIZE = 180;

Texture makeTexture(const Screen& screen, int width, int height, Uint32 colour, SDL_BlendMode mode) {
    Texture texture(
        SDL_CreateTexture(&screen.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw desktop::SdlError("cannot make a texture");
    const std::vector<Uint32> pixels(static_cast<size_t>(width) * height, colour);
    // The pitch is in bytes, four for each ARGB8888 pixel.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), mode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void reference(benchmark::State& state) {
    // Declared before the textures so that it is destroyed after them, as they belong to its
    // renderer.
    const Screen screen;
    const Texture sky = makeTexture(screen, Screen::WIDTH, Screen::HEIGHT, 0xff5b9fe3, SDL_BLENDMODE_NONE);
    const Texture room = makeTexture(screen, Screen::WIDTH, Screen::HEIGHT, 0xc0fff8f0, SDL_BLENDMODE_BLEND);
    const Texture thing = makeTexture(screen, PICTURE_SIZE, PICTURE_SIZE, 0xc0f2606b, SDL_BLENDMODE_BLEND);

    const auto paint = [&] {
        SDL_RenderCopy(&screen.renderer(), sky.get(), nullptr, nullptr);
        SDL_RenderCopy(&screen.renderer(), room.get(), nullptr, nullptr);
        for (int number = 0; number < PICTURES; ++number) {
            // Scatters the pictures the same way in every frame, wholly on the screen. Number 5
            // lies at 1985 % 1740 = 245 and 1055 % 900 = 155.
            const SDL_Rect place{number * 397 % (Screen::WIDTH - PICTURE_SIZE),
                                 number * 211 % (Screen::HEIGHT - PICTURE_SIZE), PICTURE_SIZE, PICTURE_SIZE};
            SDL_RenderCopy(&screen.renderer(), thing.get(), nullptr, &place);
        }
        screen.finishFrame();
    };
    paint();  // the first frame compiles shaders
    for (auto _ : state) paint();
}

}  // namespace bench
