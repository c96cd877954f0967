#pragma once

#include "engine/render/quad_renderer.h"
#include "engine/render/sprite.h"

namespace orvale {

/// Draws a sprite at its own size, in the light of its room.
class SpriteRenderer : public QuadRenderer {
public:
    SpriteRenderer() { isLit = true; }

    void Draw(DrawList& list) override;

    /// The upright rectangle of the world that holds the sprite; empty without one.
    Rect WorldBounds() const;

    Asset<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;

    ORVALE_FIELDS(SpriteRenderer, QuadRenderer, sprite, flipX, flipY)

private:
    Rect FlippedBounds() const;
};

}  // namespace orvale
