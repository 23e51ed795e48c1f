#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace desktop {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns what a C library made: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

/// The game cannot go on, for the reason that SDL gave last.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

}  // namespace desktop
