/*
 * Sums the active lights whose areas contain a point.
 */
#include "engine/render/light_2d.h"

#include "engine/scene/world.h"

namespace orvale {

Color Light2D::At(Vector2 point) {
    // Empty means that no light reaches the point, giving white; a light of intensity 0 still
    // counts, and gives black.
    std::optional<Color> sum;
    for (const Ref<Light2D>& light : FindComponents<Light2D>()) {
        const Vector2 center = light->Owner()->WorldPosition();
        const Rect area = Rect::Between(center - light->size / 2.f, center + light->size / 2.f);
        if (light->IsActiveAndEnabled() && area.Contains(point)) {
            sum = sum.value_or(Color::Black) + light->color * (light->color.a * light->intensity);
        }
    }
    return sum.value_or(Color::White).WithAlpha(1);
}

}  // namespace orvale
