#pragma once

struct SDL_Window;

namespace orvale {

/// An OpenGL ES 3 context that needs no display, current on this thread for as long as it lives.
/// Throws `std::runtime_error` when the machine cannot give one.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace orvale
