#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace orvale {

/// How a mesh is to be drawn.
struct Paint {
    /// Else the material's main texture, else plain white.
    Asset<Texture> texture = nullptr;

    /// Without one, the texture times the vertices' colour.
    Asset<Material> material = nullptr;

    /// Values that hold over the material's; copied by `Add`.
    const PropertyBlock* overrides = nullptr;

    /// Multiplies the vertices' colour.
    Color tint = Color::White;

    /// Nothing is drawn outside this, which is in the list's space, not the mesh's.
    std::optional<Rect> clip = std::nullopt;
};

/// What one camera, or the overlay, draws in a frame, back to front. Meshes that follow each other with the same
/// texture, material, overrides and clip form one batch, which is one draw call; those out of view are dropped. A
/// mesh also joins an earlier batch of its kind when nothing listed since lies under it, so that no pixel comes out
/// differently: a row of buttons, each a frame and an icon, is two draw calls and not one for each picture.
/// It is plain data, so a test can read it without a context.
class DrawList {
public:
    struct ClipVertex {
        Vector4 position;
        Vector2 uv;
        Color color;
    };

    struct Batch {
        Asset<Texture> texture;
        Asset<Material> material;
        PropertyBlock overrides;

        /// In fractions of the target.
        std::optional<Rect> clip;
        size_t firstIndex = 0;
        size_t indexCount = 0;

        /// The lowest and highest vertex that its indices name, and how many vertices its meshes have: where a batch
        /// joined an earlier one, other batches' vertices lie between.
        uint32_t lowestVertex = UINT32_MAX;
        uint32_t highestVertex = 0;
        size_t vertexCount = 0;

        /// Whether every vertex is fully opaque.
        bool isOpaque = true;

        /// The most of the texture's area that any of the meshes would squeeze into the target's whole area.
        float textureDensity = 0;

        /// The share of the target's area that its triangles cover, where they can be seen; where they overlap, the
        /// area counts once for each.
        float coverage = 0;

        /// Whether one of its meshes is an upright rectangle over the whole target, so that, drawn opaque, it hides
        /// everything drawn before it.
        bool coversTarget = false;

        /// In fractions of the target, within the clip: the largest upright rectangle that one of its meshes fills
        /// wholly, or an empty one.
        Rect filled;
    };

    /// Beyond this many texels to a pixel, plain filtering begins to skip some, so a batch is drawn from mipmaps.
    static constexpr float MipmapDensity = 4.5f;

    /// Whether a batch of `textureDensity`, of a texture of `texels`, is drawn from mipmaps on `pixels`.
    static bool DrawsShrunk(float textureDensity, Vector2 texels, Vector2 pixels);

    /// Maps what is added from now on to clip space. A list starts out in screen points.
    void SetSpace(const Matrix& toClip) { _toClip = toClip; }
    static Matrix ScreenSpace();

    /// `placement` takes the mesh into the list's space.
    void Add(const Mesh& mesh, const Matrix& placement, const Paint& paint);

    const std::vector<ClipVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    void Clear();

    /// The pixels that the list will be drawn on, for what wants to fit itself to them.
    Vector2Int targetSize{1920, 1080};

private:
    /// Where a batch's meshes lie, in fractions of the target, each a little larger than it is.
    struct Footprint {
        Rect all;
        std::vector<Rect> meshes;

        bool Overlaps(const Rect& area) const;
        void Add(const Rect& area);
    };

    /// What a mesh is to be drawn with and where, for finding the batch that takes it.
    struct Newcomer {
        Asset<Texture> texture;
        const PropertyBlock& overrides;
        const std::optional<Rect>& clip;
        Rect bounds;
        bool isOpaque;
        float textureDensity;
    };

    size_t BatchFor(const Paint& paint, const Newcomer& mesh);
    bool CanJoinEarlier(const Batch& batch, const Newcomer& mesh) const;
    Rect Bounds(std::span<const ClipVertex> vertices, const Rect& view) const;
    Rect ToTarget(const Rect& rect) const;

    Matrix _toClip = ScreenSpace();
    std::vector<ClipVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    /// One for each batch.
    std::vector<Footprint> _footprints;
};

}  // namespace orvale
