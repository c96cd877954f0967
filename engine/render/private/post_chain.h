#pragma once

#include <span>
#include <vector>

#include "engine/render/post_effect.h"
#include "engine/render/private/graphics_device.h"

namespace orvale {

/// Draws post effects in as few passes as they allow, and keeps the textures that lie between the passes.
///
/// Effects that read their source at one place each are fused into the pass before them. One that gathers from several
/// places starts a new pass, as it would otherwise run everything before it that many times.
class PostChain {
public:
    explicit PostChain(GraphicsDevice& device) : _device(device) {}

    /// A texture that nobody else holds, free again once the result is dropped.
    Asset<Texture> Borrow(Vector2Int size);

    void Apply(std::span<const PostEffect* const> effects, Asset<Texture> source, const DrawTarget& target);

    /// Notes the passes that `Apply` would draw for a picture of this size, where the picture is hidden and not drawn,
    /// so that `ReadyOneAhead` can make them before they first show.
    void NoteHidden(std::span<const PostEffect* const> effects, Vector2Int size);

    /// Makes the code of one of those passes that has not been drawn yet, drawing nowhere; false when none is left.
    bool ReadyOneAhead();

    /// Frees the textures that have not been borrowed for a few frames.
    void EndFrame();

private:
    struct Pass {
        std::vector<PassEffect> effects;
        PropertyBlock properties;
    };

    struct Spare {
        Asset<Texture> texture;
        int idleFrames = 0;
    };

    std::vector<Pass> Plan(std::span<const PostEffect* const> effects);

    GraphicsDevice& _device;
    std::vector<Spare> _spares;
    std::vector<Pass> _hidden;
    Vector2Int _hiddenSize{};
};

}  // namespace orvale
