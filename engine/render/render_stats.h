#pragma once

namespace orvale {

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int postPasses = 0;

    /// The pixels that draw calls blended with what lay under them, counted once for each draw that covers them;
    /// full-screen passes and opaque draws replace what lies under them, and are not counted.
    double pixelsBlended = 0;
    int textureUploads = 0;
    int shadersCompiled = 0;

    /// How many textures the renderer holds a copy of.
    int residentTextures = 0;
};

}  // namespace orvale
