#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/private/graphics_device.h"

namespace orvale {

/// Keeps the picture of an overlay that hides everything under it, a screen over its opaque backdrop, from one frame
/// to the next, and draws again only where something changed: so a screen that stands still costs a copy of its
/// picture and the draws of what moves on it.
///
/// A batch has changed when its vertices, its clip, its texture or its material's values are not those of the frame
/// before, or when its shader reads the time (one that reads it in steps, only when the step is another) or one of its
/// textures is drawn into, as a camera's or a film's is (a film shows its next frame only as its texture is drawn).
/// Around each such batch, where it was and where it is, every batch of the list that has a triangle there is drawn
/// again, in order, over the same backdrop; so each pixel comes out as drawing the whole list would make it. While
/// much of the screen changes, as under a fade, the list is drawn straight on the target instead.
class OverlayCache {
public:
    explicit OverlayCache(GraphicsDevice& device) : _device(device) {}

    /// Before the overlay is listed: where only the time has changed what the list drawn last shows, as on a shader
    /// that reads it, draws that list again into the kept picture and hands it to the renderer, whose threads draw it
    /// while the overlay is listed and compared. `Draw` then draws again only what else changed.
    void DrawAhead(const DrawTarget& target);

    /// Draws a list that hides its target (`GraphicsDevice::Hides`). It takes the list's contents, and leaves the list
    /// drawn before in its place.
    void Draw(DrawList& list, const DrawTarget& target);

    /// Notes a frame in which the overlay did not hide the screen. What was drawn stays kept for a while, as the
    /// screen may come back in the next frame.
    void Idle();

    /// What a batch drew, told apart from what another draws without holding its textures or material.
    struct Drawn {
        struct SeenTexture {
            std::weak_ptr<Texture> texture;
            uint64_t revision = 0;
            bool repeats = false;
        };
        using Value = std::variant<float, Vector4, SeenTexture>;

        SeenTexture texture;
        std::weak_ptr<Material> material;
        Material::Keywords keywords;
        /// The material's, then the overrides', by name.
        std::vector<std::pair<std::string, Value>> values;
        std::optional<Rect> clip;
        /// The corners of its triangles, in order.
        std::vector<DrawList::ClipVertex> corners;

        /// Of a shader that reads the time in steps, the step it was drawn at.
        float timeStep = 0;

        /// The target's pixels that it can touch.
        Rect reach;
        /// It looks different from one frame to the next whatever it is given.
        bool isLive = false;
    };

    /// What a batch is in this frame beyond what it is given: whether it is live, and its shader's step of the time.
    struct Moment {
        bool isLive = false;
        /// Whether it is live as one of its textures is drawn into, not as its shader reads the time.
        bool isDrawnInto = false;
        float timeStep = 0;
    };

private:
    /// What has to be drawn again, in the target's pixels: a few rectangles, none overlapping. Fills `now` with what
    /// each batch of the list draws, taking over the records of those that draw as they did.
    std::vector<Rect> ChangedAreas(const DrawList& list, std::span<const GraphicsDevice::Reach> reaches,
                                   std::span<const Moment> moments, std::vector<Drawn>& now);
    void Drop();

    GraphicsDevice& _device;
    Asset<Texture> _picture;
    /// The batches drawn last, and where.
    std::vector<Drawn> _drawn;
    /// The list drawn last, and its batches' reaches, for `DrawAhead`; let go of with the picture.
    DrawList _list;
    std::vector<GraphicsDevice::Reach> _reaches;
    /// Of each batch of `_drawn`: whether `DrawAhead` drew it again in this frame.
    std::vector<bool> _drawnAhead;
    Rect _area;
    /// Whether `_picture` holds what `_drawn` drew.
    bool _isKept = false;
    int _idleFrames = 0;
};

}  // namespace orvale
