#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace orvale {

class Graphic;

/// A graphic as its canvas shows it in this frame.
struct PlacedGraphic {
    const Graphic* graphic;

    /// From its own space to the screen.
    Matrix matrix;
    Rect localRect;

    /// What the groups and masks above it make of it.
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;

    /// The part of a rectangle of its own space that can be seen, on the screen.
    Rect VisiblePart(const Rect& rect) const;
    bool StopsPointerAt(Vector2 screenPoint) const;
};

/// Shows the graphics of its subtree, parents behind children and earlier siblings behind later ones.
/// A root canvas covers the logical screen, wherever its object stands. A canvas inside another that has a sorting
/// order of its own is sorted by that, and escapes the masks above it.
class Canvas final : public Drawable {
public:
    enum class Mode {
        Overlay,  ///< Over all that the cameras drew.
        Camera,   ///< By one camera, so under its post effects.
    };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Overlay, Camera)

    /// Only those of a root canvas count. Naming a camera is enough; the mode alone means the main camera.
    Mode mode = Mode::Overlay;
    Ref<Camera> camera;

    Ref<RectTransform> Area() const { return RectTransform::Of(Owner()); }
    bool IsRoot() const { return !Area()->Parent(); }

    /// All that the canvases show on the screen, back to front, freshly laid out.
    static std::vector<PlacedGraphic> GraphicsOnScreen();

    /// What every canvas starts as it is made, which lives above the canvases: the pointer's events. Set once, as the
    /// components are registered.
    static inline void (*startsWithCanvas)() = nullptr;

    void Draw(DrawList& list) override;
    DrawSpace Space() const override;
    const Camera* DrawingCamera() const override { return Root().camera.Get(); }

private:
    void OnCreate() override;

    const Canvas& Root() const;
    bool SortsAlone() const { return sortingOrder != 0 || IsRoot(); }
    void ListGraphics(std::vector<PlacedGraphic>& graphics) const;
    static void ListSubtree(const RectTransform& area, PlacedGraphic place, std::vector<PlacedGraphic>& graphics);

    ORVALE_FIELDS(Canvas, Drawable, mode, camera)
};

}  // namespace orvale
