#pragma once

#include <chrono>
#include <memory>

#include "engine/render/picture.h"
#include "engine/render/render_stats.h"

namespace orvale {

/// Draws the world's cameras and then its overlay, with the OpenGL ES 3 context that is current on this thread.
/// It owns all that lives in that context, so it must end before the context does. The game runs the same without one.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the screen, letterboxed, into the window's framebuffer, which is `windowSize` pixels large.
    void DrawFrame(Vector2Int windowSize);

    /// Draws the same into a picture; this needs no window.
    Picture Capture(Vector2Int windowSize);

    /// Draws the same to nowhere and waits until it is done: for measuring.
    void DrawUnseen(Vector2Int windowSize);

    /// Of the last frame.
    const RenderStats& Stats() const;

    /// Until that moment, readies what has not been drawn yet, so that it costs nothing extra the first time it
    /// shows: the shipped material shaders, compiled without keywords, and then the pictures that the catalogue holds
    /// and the drawables' textures ahead, uploaded. For the time that a frame leaves; the last piece begun may run
    /// over. It counts in the last frame's stats.
    void PrepareAhead(std::chrono::steady_clock::time_point until);

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace orvale
