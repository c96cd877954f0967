#pragma once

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

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace orvale
