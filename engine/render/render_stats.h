#pragma once

namespace orvale {

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int postPasses = 0;
    int textureUploads = 0;
    int shadersCompiled = 0;

    /// How many textures the renderer holds a copy of.
    int residentTextures = 0;
};

}  // namespace orvale
