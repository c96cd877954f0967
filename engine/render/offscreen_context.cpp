/*
 * Opens a hidden window on SDL's offscreen driver and gives it an OpenGL ES 3.0 context. Each step
 * needs the one before, so a single check at the end catches any failure.
 */
#include "engine/render/offscreen_context.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace orvale {

OffscreenContext::OffscreenContext() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied before Close, whose SDL calls may change the error. Close is called here because
        // a constructor that throws never runs its destructor.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("There is no offscreen OpenGL ES 3 context: " + reason);
    }
}

OffscreenContext::~OffscreenContext() {
    Close();
}

void OffscreenContext::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace orvale
